// The public displays on a station with the operator's screen alone, judged as
// the X server stacks them under a real window manager (openbox, started by
// con_openbox.sh with the screen's size): the program's own maximised main
// window, each board in it, the display opened by a click on the board's
// button, then a click in the board and one in the main window.

#include "../app/apoyo_Estacion.h"
#include "EscritorioX.h"
#include "VentanasPrograma.h"
#include "apoyo/DosPantallas.h"
#include "app/AbridoresVentanas.h"
#include "app/EntornoVentanas.h"
#include "app/mdimenu.h"
#include "brackets/frmllave.h"
#include "combat/frmcomcom.h"
#include "forms/frmforcom.h"
#include "schema/TablaAreas.h"
#include "ui/BotonColor.h"
#include "ui/VentanaPantalla.h"
#include "ui/ZonaCubrible.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QStatusBar>

#include <memory>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

constexpr int kEspera = 5000; // milliseconds the window manager is given

QRect EnPantalla(const QWidget* control)
{
    return {control->mapToGlobal(QPoint(0, 0)), control->size()};
}

bool EsOrden(const QWidget* control)
{
    return qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QComboBox*>(control)
           || qobject_cast<const QLineEdit*>(control);
}

// A point of the board, on the screen, where neither a command nor the display is.
QPoint PuntoLibre(QWidget* tablero, const QRect& pantalla)
{
    for (int y = 8; y < tablero->height(); y += 9)
        for (int x = 8; x < tablero->width(); x += 9) {
            const QWidget* bajo = tablero->childAt(x, y);
            const QPoint punto = tablero->mapToGlobal(QPoint(x, y));
            if ((!bajo || (!EsOrden(bajo) && !qobject_cast<const QLabel*>(bajo))) && !pantalla.contains(punto))
                return punto;
        }
    return {};
}

} // namespace

class PruebaPantallasEncima : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(x_.Abierto() && x_.HayGestor(), "no window manager: run through con_openbox.sh");
        QCOMPARE(QGuiApplication::screens().size(), 1);
        RegistrarVentanasPrograma();
        estacion_ = std::make_unique<Estacion>(QStringLiteral("Access"), QFINDTESTDATA("../../data/Languages"));
        QCOMPARE(estacion_->inicio.Activar(estacion_->campos), InicioSesion::Activacion::Lista);
        QCOMPARE(estacion_->inicio.Ingresar(estacion_->campos), InicioSesion::Ingreso::Aceptado);
        BaseDatos& base = estacion_->base();
        // Bracket 1 of the sparring scoreboard: 32 entrants in its first column.
        base.Ejecutar(QStringLiteral("INSERT INTO maecdc (cdccod, cdcnom, cdcsum, cdcgrp) VALUES (1, 'INFANTIL', 0, 0)"));
        for (int i = 1; i <= 32; ++i)
            base.Ejecutar(QStringLiteral("INSERT INTO movdll (dlltco, dllnum, dllgrp, dllord, dllsoc, dllnom, dllins, "
                                         "dlltip, dlltpa) VALUES ('C', 1, 1, ?, 0, ?, 1, 1, 1)"),
                          {i, QStringLiteral("COMPETIDOR NUMERO %1").arg(i, 2, 10, QLatin1Char('0'))});
        principal_ = mdimenu::Mostrar(estacion_->programa);
        QVERIFY(QTest::qWaitForWindowExposed(principal_));
        QTRY_VERIFY_WITH_TIMEOUT(x_.Pila().contains(principal_->winId()), kEspera);
    }

    void cleanupTestCase()
    {
        if (principal_)
            principal_->Descargar(mdimenu::kSalidaSesion);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The next row opens its display where it would open first.
    void cleanup()
    {
        for (QWidget* ventana : QApplication::topLevelWidgets())
            if (ventana != principal_ && ventana->isVisible())
                ventana->close();
        if (principal_)
            principal_->AreaHijas()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        estacion_->base().Ejecutar(QStringLiteral("DELETE FROM maefrm WHERE formulario LIKE '% junto'"));
    }

    // The display the operator opens shows above the maximised main window,
    // the window manager told so (its owner) before it mapped, without taking
    // the keyboard, no smaller than its smallest size, on no command of the
    // board nor past the main window's work area; it stays above after a
    // click in the board and one in the main window.
    void encima_data()
    {
        QTest::addColumn<QString>("tablero");
        QTest::addColumn<int>("jueces");
        QTest::newRow("sparring display") << QStringLiteral("lucha") << 0;
        QTest::newRow("forms display, three judges") << QStringLiteral("formas") << 3;
        QTest::newRow("forms display, five judges") << QStringLiteral("formas") << 5;
        QTest::newRow("bracket board's display, 32 entrants") << QStringLiteral("llave") << 0;
    }
    void encima()
    {
        QFETCH(QString, tablero);
        QFETCH(int, jueces);

        QWidget* ventana = AbrirTablero(tablero, jueces);
        QVERIFY(ventana);
        BotonColor* boton = BotonDePantalla(ventana);
        QVERIFY(boton && boton->isVisible());
        x_.Clic(EnPantalla(boton).center());
        const QString nombre = tablero == QLatin1String("lucha")    ? QStringLiteral("frmcomcom2")
                               : tablero == QLatin1String("formas") ? QStringLiteral("frmforcom2")
                                                                    : QStringLiteral("frmllave2");
        const auto abierta = [&] {
            return qobject_cast<VentanaPantalla*>(
                estacion_->programa.contexto().registro.Abierta(ClaseDePantalla(nombre)));
        };
        QTRY_VERIFY_WITH_TIMEOUT(abierta() && abierta()->isVisible(), kEspera);
        QWidget* marco = MarcoDe(abierta());
        const quint64 principal = principal_->winId();
        const quint64 suya = marco->winId();
        const auto encima = [&] {
            const QList<quint64> pila = x_.Pila();
            return pila.indexOf(principal) >= 0 && pila.indexOf(suya) > pila.indexOf(principal);
        };
        QTRY_VERIFY_WITH_TIMEOUT(encima(), kEspera);
        QCOMPARE(x_.TransitoriaDe(suya), principal);
        QTRY_COMPARE_WITH_TIMEOUT(x_.Activa(), principal, kEspera);

        // Its frame, once the window manager has put it around, on nothing it must not cover.
        QTRY_VERIFY_WITH_TIMEOUT(marco->frameGeometry() != marco->geometry(), kEspera);
        QCoreApplication::processEvents();
        const QRect lugar = marco->frameGeometry();
        const QMdiArea* area = principal_->AreaHijas();
        QVERIFY2(EnPantalla(area->viewport()).contains(lugar), qPrintable(Texto(lugar)));
        const QSize minimo = abierta()->TamanoMinimo();
        QVERIFY(marco->width() >= minimo.width() && marco->height() >= minimo.height());
        for (const QWidget* control : ventana->findChildren<QWidget*>())
            if (control->isVisible() && EsOrden(control))
                QVERIFY2(!lugar.intersects(EnPantalla(control)), qPrintable(control->objectName()));
        if (tablero == QLatin1String("llave"))
            for (const QRect& control : LugaresDeControles(ventana))
                QVERIFY2(!lugar.intersects(control.translated(ventana->mapToGlobal(QPoint(0, 0)))),
                         qPrintable(Texto(control)));

        const QPoint enTablero = PuntoLibre(ventana, lugar);
        QVERIFY(!enTablero.isNull());
        x_.Clic(enTablero);
        QTRY_COMPARE_WITH_TIMEOUT(x_.Activa(), principal, kEspera);
        QTest::qWait(200);
        QVERIFY2(encima(), "after a click in the board");

        const QPoint enPrincipal = EnPantalla(principal_->statusBar()).center();
        QVERIFY(!lugar.contains(enPrincipal));
        x_.Clic(enPrincipal);
        QTest::qWait(200);
        QVERIFY2(encima(), "after a click in the main window");
        QVERIFY(abierta() && abierta()->isVisible());
        QCOMPARE(x_.TransitoriaDe(suya), principal);
    }

private:
    static QString Texto(const QRect& r)
    {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }

    // The board of the row, open in the main window as the operator opens it.
    QWidget* AbrirTablero(const QString& tablero, int jueces)
    {
        ContextoVentanas& contexto = estacion_->programa.contexto();
        const EntornoVentanas entorno = EntornoDe(estacion_->programa);
        if (tablero == QLatin1String("formas")) {
            BaseDatos& base = estacion_->base();
            const qint16 estacion = estacion_->programa.sesion().UsuarioActual;
            if (!LeerOCrearArea(base, estacion_->programa.textos(), 1, estacion))
                return nullptr;
            base.Ejecutar(QStringLiteral("UPDATE maeare SET arekjf = ? WHERE arenum = 1"), {jueces});
            AbridorDe(QStringLiteral("m0402"))(entorno);
            return Esperar(contexto, frmforcom::staticMetaObject.className());
        }
        AbridorDe(QStringLiteral("m0401"))(entorno);
        auto* lucha = qobject_cast<frmcomcom*>(Esperar(contexto, frmcomcom::staticMetaObject.className()));
        if (!lucha || tablero == QLatin1String("lucha"))
            return lucha;
        // Its "Llaves" opens the bracket board of its bracket and group.
        x_.Clic(EnPantalla(lucha->Boton[4]).center());
        return Esperar(contexto, frmllave::staticMetaObject.className());
    }

    static QWidget* Esperar(ContextoVentanas& contexto, const char* clase)
    {
        QWidget* ventana = nullptr;
        (void)QTest::qWaitFor([&] {
            ventana = contexto.registro.Abierta(QLatin1String(clase));
            return ventana && ventana->isVisible();
        }, kEspera);
        QTest::qWait(100); // laid out and drawn
        return ventana;
    }

    static BotonColor* BotonDePantalla(QWidget* ventana)
    {
        if (auto* v = qobject_cast<frmcomcom*>(ventana))
            return v->Extended;
        if (auto* v = qobject_cast<frmforcom*>(ventana))
            return v->Extended;
        if (auto* v = qobject_cast<frmllave*>(ventana))
            return v->Extended;
        return nullptr;
    }

    EscritorioX x_;
    std::unique_ptr<Estacion> estacion_;
    QPointer<mdimenu> principal_;
};

QTEST_MAIN(PruebaPantallasEncima)
#include "xvfb_pantallas_encima.moc"
