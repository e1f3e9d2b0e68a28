#include "apoyo/BaseDePrueba.h"
#include "apoyo/PrincipalDePrueba.h"
#include "apoyo_TextosDePrueba.h"
#include "apoyo_VentanaDemostracion.h"
#include "schema/Creacion.h"
#include "schema/TablasEstacion.h"
#include "ui/VentanaPrincipal.h"

#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace zeplar;
using pruebas::BaseDePrueba;
using pruebas::FrmDemostracion;
using pruebas::PrincipalDePrueba;

namespace {

// A station with its geometry tables, a session and texts in two languages.
struct Escritorio {
    explicit Escritorio(BaseDePrueba& prueba, bool conTablas = true)
        : textos(sesion), contexto(prueba.base(), sesion, textos)
    {
        sesion.IdiomaActual = QStringLiteral("Español");
        if (conTablas) {
            Creacion creacion(prueba.base(), textos, sesion);
            CrearTablaMaefrm(creacion);
            CrearTablaMaegrd(creacion);
        }
        for (const auto& [idioma, titulo, nombre, aceptar, ayuda] :
             {std::tuple{"Español", "Demostración", "Nombre:", "Aceptar", "Graba los datos"},
              std::tuple{"English", "Demonstration", "Name:", "OK", "Saves the data"}}) {
            const QString i = QString::fromUtf8(idioma);
            textos.Poner(i, "frmdemo", "Caption", QString::fromUtf8(titulo));
            textos.Poner(i, "frmdemo", "lblNombre", QString::fromUtf8(nombre));
            textos.Poner(i, "frmdemo", "cmdAceptar", QString::fromUtf8(aceptar));
            textos.Poner(i, "frmdemo", "cmdAceptar_tt", QString::fromUtf8(ayuda));
        }
    }

    FrmDemostracion* Abrir() { return contexto.Mostrar<FrmDemostracion>(); }

    Sesion sesion;
    pruebas::TextosDePrueba textos;
    ContextoVentanas contexto;
};

// A point of the demonstration window that no control covers.
const QPoint kFondo(TwipsAPixeles(3000), TwipsAPixeles(4050));

// A right click through the window system, as the mouse gives it: the press
// brings the context menu event.
void ClicDerecho(QWidget* control, const QPoint& punto)
{
    QWidget* ventana = control->window();
    QTest::mouseClick(ventana->windowHandle(), Qt::RightButton, {}, control->mapTo(ventana, punto));
}

// Closes a window and lets it be deleted, as the event loop would.
void Cerrar(QWidget* ventana)
{
    QPointer<QWidget> guardia(ventana);
    Ventana::De(ventana)->Marco()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guardia.isNull());
}

QStringList FilaMaefrm(BaseDatos& base)
{
    QSqlQuery fila = base.Ejecutar(QStringLiteral("select alto, ancho, arriba, izquierda from maefrm "
                                                  "where usuario = ? and formulario = ?"),
                                   {1, QStringLiteral("frmdemo")});
    QStringList valores;
    if (fila.next())
        for (int i = 0; i < 4; ++i)
            valores << fila.value(i).toString();
    return valores;
}

QPoint CentroDePantalla(const QSize& tamano)
{
    const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
    return pantalla.topLeft() + QPoint((pantalla.width() - tamano.width()) / 2,
                                       (pantalla.height() - tamano.height()) / 2);
}

// Where the window layer puts a top-level window: its frame's corner and its size.
QRect Lugar(const QWidget* ventana) { return QRect(ventana->pos(), ventana->size()); }

const QSize kDiseno(TwipsAPixeles(FrmDemostracion::AnchoDiseno), TwipsAPixeles(FrmDemostracion::AltoDiseno));

} // namespace

class PruebaVentana : public QObject {
    Q_OBJECT

private slots:
    void traduceAlCargar_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<bool>("captura");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("ayuda");
        QTest::newRow("Spanish") << "Español" << false << "Demostración" << "Nombre:" << "Aceptar"
                                 << "Graba los datos";
        QTest::newRow("English") << "English" << false << "Demonstration" << "Name:" << "OK" << "Saves the data";
        QTest::newRow("harvest mode keeps the design texts, not the title")
            << "English" << true << "Demonstration" << "Nombre" << "Aceptar" << "Graba los datos";
    }
    void traduceAlCargar()
    {
        QFETCH(QString, idioma);
        QFETCH(bool, captura);
        BaseDePrueba prueba(QStringLiteral("Access"));
        Escritorio escritorio(prueba);
        escritorio.sesion.IdiomaActual = idioma;
        escritorio.sesion.ModoCaptura = captura;

        FrmDemostracion* ventana = escritorio.Abrir();
        QTEST(ventana->windowTitle(), "titulo");
        QTEST(ventana->lblNombre->text(), "etiqueta");
        QTEST(ventana->cmdAceptar->text(), "boton");
        QTEST(ventana->cmdAceptar->toolTip(), "ayuda");
        QCOMPARE(ventana->grilla->TextMatrix(0, 1), QStringLiteral("Nombre")); // grids are not translated
        Cerrar(ventana);
    }

    // Closed where the user left it, a window opens there again with its
    // columns, at every opening: its inside's place is what is kept, since a
    // window's frame is not known before it shows.
    void reabreDondeQuedo_data() { pruebas::AgregarMotores(); }
    void reabreDondeQuedo()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        FrmDemostracion* ventana = escritorio.Abrir();
        QCOMPARE(Lugar(ventana), QRect(CentroDePantalla(kDiseno), kDiseno));

        ventana->move(100, 80);
        ventana->resize(500, 350);
        ventana->grilla->setColWidth(1, 2400);
        ventana->grilla->setColWidth(2, 0);
        const QRect interior = ventana->geometry();
        Cerrar(ventana);
        QCOMPARE(FilaMaefrm(prueba.base()), (QStringList{"5250", "7500", QString::number(PixelesATwips(interior.y())),
                                                          QString::number(PixelesATwips(interior.x()))}));

        for (int vez = 0; vez < 3; ++vez) {
            ventana = escritorio.Abrir();
            QCOMPARE(Lugar(ventana), QRect(100, 80, 500, 350));
            QCOMPARE(ventana->geometry(), interior);
            QCOMPARE(ventana->grilla->ColWidth(1), 2400);
            QCOMPARE(ventana->grilla->ColWidth(2), 0);
            QVERIFY(ventana->grilla->ColWidth(0) > 0);
            Cerrar(ventana);
        }
    }

    // F10 forgets the place, skips the save of the closing window, and opens a new
    // window centred at its design size; the grid keeps its widths.
    void f10Reinicia_data() { pruebas::AgregarMotores(); }
    void f10Reinicia()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        FrmDemostracion* ventana = escritorio.Abrir();
        ventana->move(100, 80);
        ventana->grilla->setColWidth(1, 2400);
        Cerrar(ventana);
        ventana = escritorio.Abrir();

        QPointer<FrmDemostracion> anterior(ventana);
        QTest::keyClick(ventana->txtNombre, Qt::Key_F10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(anterior.isNull());
        QVERIFY(FilaMaefrm(prueba.base()).isEmpty());

        ventana = qobject_cast<FrmDemostracion*>(escritorio.contexto.registro.Abierta("zeplar::pruebas::FrmDemostracion"));
        QVERIFY(ventana && ventana->isVisible());
        QCOMPARE(Lugar(ventana), QRect(CentroDePantalla(kDiseno), kDiseno));
        QCOMPARE(ventana->grilla->ColWidth(1), 2400);
        Cerrar(ventana);
        QCOMPARE(FilaMaefrm(prueba.base()).size(), 4); // the next close saves again
    }

    // While the context asks to skip the reset, F10 only clears that request.
    void f10SinReinicio()
    {
        BaseDePrueba prueba(QStringLiteral("Access"));
        Escritorio escritorio(prueba);
        FrmDemostracion* ventana = escritorio.Abrir();
        ventana->move(30, 40);
        escritorio.contexto.OmitirReinicio = true;
        QTest::keyClick(ventana, Qt::Key_F10);
        QVERIFY(!escritorio.contexto.OmitirReinicio);
        QCOMPARE(escritorio.Abrir(), ventana);
        QCOMPARE(ventana->pos(), QPoint(30, 40));
        Cerrar(ventana);
    }

    // Esc reaching the window closes it (and saves its place); a second request
    // for an open window gives the same window, restored from minimised.
    void escYUnaInstancia()
    {
        BaseDePrueba prueba(QStringLiteral("Access"));
        Escritorio escritorio(prueba);
        FrmDemostracion* ventana = escritorio.Abrir();
        ventana->showMinimized();
        QCOMPARE(escritorio.Abrir(), ventana);
        QVERIFY(!ventana->isMinimized());

        QPointer<FrmDemostracion> guardia(ventana);
        QTest::keyClick(ventana->txtNombre, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guardia.isNull());
        QCOMPARE(FilaMaefrm(prueba.base()).size(), 4);
        QVERIFY(escritorio.Abrir() != nullptr);
    }

    // A saved geometry that cannot be reached gives the design size, centred.
    void geometriaFueraDeAlcance_data()
    {
        QTest::addColumn<QVariantList>("fila");
        QTest::newRow("far right of every screen") << QVariantList{4500, 6000, 1500, 300000};
        QTest::newRow("above every screen") << QVariantList{4500, 6000, -90000, 1500};
        QTest::newRow("no size") << QVariantList{0, 0, 1500, 1500};
        QTest::newRow("null values") << QVariantList{QVariant(), QVariant(), QVariant(), QVariant()};
    }
    void geometriaFueraDeAlcance()
    {
        QFETCH(QVariantList, fila);
        BaseDePrueba prueba(QStringLiteral("Access"));
        Escritorio escritorio(prueba);
        prueba.base().Ejecutar(QStringLiteral("insert into maefrm (usuario, formulario, alto, ancho, arriba, izquierda) "
                                              "values (1, 'frmdemo', ?, ?, ?, ?)"),
                               fila);
        FrmDemostracion* ventana = escritorio.Abrir();
        QCOMPARE(Lugar(ventana), QRect(CentroDePantalla(kDiseno), kDiseno));
        Cerrar(ventana);
    }

    // Without the geometry tables the window still opens, and the operator is told.
    void sinTablas()
    {
        BaseDePrueba prueba(QStringLiteral("Access"));
        Escritorio escritorio(prueba, false);
        FrmDemostracion* ventana = escritorio.Abrir();
        QCOMPARE(Lugar(ventana), QRect(CentroDePantalla(kDiseno), kDiseno));
        QVERIFY(!prueba.mensajero().mostrados.isEmpty());
        Cerrar(ventana);
    }

    // Under the main window: a child in its client area whose inside is the
    // design size (the frame goes around it), centred beside the side bar,
    // opened once; a right click shows the restore popup on it; it saves the
    // frame's place and size.
    // The restore popup opens on a right press on the bare window only: a
    // control keeps the press, whatever it does with it.
    void menuDeLaVentana_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("menus");
        QTest::newRow("bare window") << QString() << QStringList{"zpopRfo"};
        QTest::newRow("plain holder of controls") << "holder" << QStringList{"zpopRfo"};
        QTest::newRow("caption") << "lblNombre" << QStringList();
        QTest::newRow("caption inside a holder") << "holderLabel" << QStringList();
        QTest::newRow("button") << "cmdAceptar" << QStringList();
        QTest::newRow("grid") << "Grilla" << QStringList();
    }
    void menuDeLaVentana()
    {
        QFETCH(QString, control);
        BaseDePrueba prueba(QStringLiteral("Access"));
        Escritorio escritorio(prueba);
        PrincipalDePrueba principal;
        escritorio.contexto.principal = &principal;
        FrmDemostracion* ventana = escritorio.Abrir();
        auto* holder = new QWidget(ventana);
        holder->setObjectName(QStringLiteral("holder"));
        holder->setGeometry(QRect(kFondo, QSize(60, 20)));
        auto* holderLabel = new QLabel(QStringLiteral("x"), holder);
        holderLabel->setObjectName(QStringLiteral("holderLabel"));
        holderLabel->setGeometry(30, 0, 30, 20);
        holder->show();
        QVERIFY(QTest::qWaitForWindowExposed(ventana->window()));

        QWidget* objetivo = control.isEmpty() ? ventana : ventana->findChild<QWidget*>(control);
        QVERIFY(objetivo);
        const QPoint punto = control.isEmpty() ? kFondo + QPoint(100, 0)
                             : objetivo == holder ? QPoint(10, 10)
                                                  : objetivo->rect().center();
        ClicDerecho(objetivo, punto);
        QTEST(principal.menus, "menus");
        // The next click goes to its control.
        QSignalSpy pulsado(ventana->cmdAceptar, &QPushButton::clicked);
        QTest::mouseClick(ventana->cmdAceptar, Qt::LeftButton);
        QCOMPARE(pulsado.size(), 1);
    }

    void hijaDeLaPrincipal()
    {
        BaseDePrueba prueba(QStringLiteral("Access"));
        Escritorio escritorio(prueba);
        PrincipalDePrueba principal;
        escritorio.contexto.principal = &principal;

        FrmDemostracion* ventana = escritorio.Abrir();
        auto* sub = qobject_cast<QMdiSubWindow*>(ventana->parentWidget());
        QVERIFY(sub);
        QCOMPARE(principal.area->subWindowList().size(), 1);
        QCOMPARE(ventana->size(), kDiseno);
        const QSize marco = sub->size();
        QVERIFY(marco.width() > kDiseno.width() && marco.height() > kDiseno.height());
        // Without a frame: (15000 - 1335 - 6000 - 90) / 2 = 3787.5 twips, (9000 - 4500) / 2 = 2250 twips.
        QVERIFY(qAbs(sub->x() - (253 - (marco.width() - kDiseno.width()) / 2)) <= 1);
        QVERIFY(qAbs(sub->y() - (150 - (marco.height() - kDiseno.height()) / 2)) <= 1);
        QCOMPARE(escritorio.Abrir(), ventana);
        QCOMPARE(principal.area->subWindowList().size(), 1);

        ClicDerecho(ventana, kFondo);
        QCOMPARE(principal.menus, QStringList{"zpopRfo"});
        QCOMPARE(escritorio.contexto.FormularioPopup.data(), ventana);

        sub->move(40, 30);
        Cerrar(ventana);
        QCOMPARE(FilaMaefrm(prueba.base()), (QStringList{QString::number(PixelesATwips(marco.height())),
                                                          QString::number(PixelesATwips(marco.width())), "450", "600"}));
    }
};

QTEST_MAIN(PruebaVentana)
#include "tst_ventana.moc"
