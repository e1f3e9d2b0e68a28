#include "apoyo/DosPantallas.h"
#include "apoyo/PrincipalDePrueba.h"
#include "apoyo_EscritorioFormas.h"
#include "forms/PantallasVentanaFormas.h"
#include "forms/frmforcom2.h"
#include "scoreboard/ColoresMarcador.h"
#include "ui/BotonColor.h"
#include "ui/Framej.h"
#include "ui/Monitores.h"
#include "ui/TextoAjustado.h"

#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// A laptop's station: the main window fills the screen and holds the forms
// scoreboard at the size it opens with, the extended screen in use.
struct Portatil : Escritorio {
    Portatil(BaseDePrueba& prueba, const QString& reglas) : Escritorio(prueba)
    {
        mesa.Area(reglas);
        mesa.base.Ejecutar(QStringLiteral("update maeparusu set parpex = 1, parpbx = 0 where parcod = 1"));
        mesa.base.Ejecutar(QStringLiteral("delete from maefrm"));
        mesa.sesion.parametros.PantallaExtendidaActiva = 1;
        principal.ventana.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        contexto.principal = &principal;
        Abrir();
    }
    ~Portatil()
    {
        if (ventana)
            ventana->close();
        for (QWidget* otra : QApplication::topLevelWidgets())
            if (otra != &principal.ventana)
                otra->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        contexto.principal = nullptr;
    }
    // The part of the screen the scoreboard shows in.
    QRect Operador() const
    {
        const QWidget* marco = MarcoDe(ventana);
        return QRect(marco->mapToGlobal(QPoint(0, 0)), marco->size());
    }
    frmforcom2* Pantalla()
    {
        return qobject_cast<frmforcom2*>(ventana->pantallas().anfitrion().Cargada(QStringLiteral("frmforcom2")));
    }
    PrincipalDePrueba principal;
};

// Where a control's drawing differs from its background (its corner), on the screen.
QRect Tinta(QWidget* control)
{
    const QImage imagen = control->grab().toImage();
    const QRgb fondo = imagen.pixel(0, 0);
    QRect tinta;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            if (imagen.pixel(x, y) != fondo)
                tinta |= QRect(x, y, 1, 1);
    return tinta.translated(control->mapToGlobal(QPoint(0, 0)));
}

// The widest run of undrawn columns between a control's first and last drawn
// one: the space between the digits of a figure.
int HuecoInterior(QWidget* control)
{
    const QImage imagen = control->grab().toImage();
    const QRgb fondo = imagen.pixel(0, 0);
    QList<int> columnas;
    for (int x = 0; x < imagen.width(); ++x)
        for (int y = 0; y < imagen.height(); ++y)
            if (imagen.pixel(x, y) != fondo) {
                columnas << x;
                break;
            }
    int mayor = 0;
    for (int k = 1; k < columnas.size(); ++k)
        mayor = qMax(mayor, columnas.at(k) - columnas.at(k - 1) - 1);
    return mayor;
}

} // namespace

// The forms scoreboard's display on a station with the operator's screen alone.
class PruebaPantallasUnaFormas : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::screens().size(), 1); }

    // At the scoreboard's default size the display the operator opens goes
    // where no command of the scoreboard stands nor its verdict shows, above
    // the main window, with a border to move and size it, without taking the
    // keyboard; a click in the scoreboard leaves it up; it comes back where
    // the operator left it; Esc on it closes it alone.
    void porDefecto_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("reglas");
        QTest::newRow("three judges") << QStringLiteral("Access") << QStringLiteral("arekjf = 3");
        QTest::newRow("five judges") << QStringLiteral("Access") << QStringLiteral("arekjf = 5");
        QTest::newRow("five judges, pre-arranged bout")
            << QStringLiteral("Access") << QStringLiteral("arekjf = 5, aresdf = 5");
    }
    void porDefecto()
    {
        QFETCH(QString, reglas);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Portatil estacion(prueba, reglas);
        frmforcom* v = estacion.ventana;
        QVERIFY(v);
        QWidget* activa = QApplication::activeWindow();
        v->Extended->click();
        QCoreApplication::processEvents();
        QPointer<frmforcom2> pantallaPublica = estacion.Pantalla();
        QVERIFY(pantallaPublica && pantallaPublica->isVisible());
        QVERIFY(estacion.mesa.mensajero.mostrados.isEmpty());
        QCOMPARE(v->Extended->BackColor(), ColorBgr(kColorVerde));
        QCOMPARE(QApplication::activeWindow(), activa);
        QWidget* marco = MarcoDe(pantallaPublica);
        const QRect lugar = marco->frameGeometry();
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(lugar));
        QVERIFY(lugar.width() >= kAnchoMinimoPantalla && lugar.height() >= kAltoMinimoPantalla);
        QVERIFY(lugar.intersects(estacion.Operador()));
        QVERIFY(!(marco->windowFlags() & Qt::FramelessWindowHint));
        QCOMPARE(marco->windowHandle()->transientParent(), estacion.principal.ventana.windowHandle());
        for (const QWidget* control : v->findChildren<QWidget*>()) {
            const bool orden = qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QComboBox*>(control)
                               || qobject_cast<const QLineEdit*>(control);
            if (control == v->ffallo || (orden && control->isVisible())) {
                const QRect enPantalla(control->mapToGlobal(QPoint(0, 0)), control->size());
                QVERIFY2(!lugar.intersects(enPantalla), qPrintable(control->objectName()));
            }
        }
        // The vote counters' digits stay in sight.
        for (QWidget* votos : {static_cast<QWidget*>(v->ScoreRk), static_cast<QWidget*>(v->ScoreAk)})
            QVERIFY2(!lugar.intersects(Tinta(votos)), qPrintable(votos->objectName()));

        // A click in the scoreboard leaves it up.
        QTest::mouseClick(v->ScoreR, Qt::LeftButton, {}, QPoint(4, v->ScoreR->height() - 4));
        QCoreApplication::processEvents();
        QVERIFY(pantallaPublica && pantallaPublica->isVisible());

        // Moved and closed by Esc, it comes back where it was left.
        marco->move(marco->pos() + QPoint(30, 20));
        const QRect movido = marco->geometry();
        QTest::mouseClick(pantallaPublica, Qt::LeftButton, {}, QPoint(2, 2));
        QTRY_COMPARE(QApplication::activeWindow(), marco);
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
        QTRY_VERIFY(!pantallaPublica);
        QVERIFY(v->isVisible());
        v->Extended->click();
        QCoreApplication::processEvents();
        pantallaPublica = estacion.Pantalla();
        QVERIFY(pantallaPublica && pantallaPublica->isVisible());
        QCOMPARE(MarcoDe(pantallaPublica)->geometry(), movido);
    }

    // At its smallest size, which the operator's border cannot go below, the
    // display shows every judge's frame whole in one row under the vote
    // counters, with nothing empty below it.
    void enteraEnSuMenorTamano_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("reglas");
        QTest::addColumn<int>("jueces");
        QTest::newRow("three judges") << QStringLiteral("Access") << QStringLiteral("arekjf = 3") << 3;
        QTest::newRow("five judges") << QStringLiteral("Access") << QStringLiteral("arekjf = 5") << 5;
    }
    void enteraEnSuMenorTamano()
    {
        QFETCH(QString, reglas);
        QFETCH(int, jueces);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Portatil estacion(prueba, reglas);
        estacion.ventana->Extended->click();
        QCoreApplication::processEvents();
        frmforcom2* p = estacion.Pantalla();
        QVERIFY(p && p->isVisible());
        QWidget* marco = MarcoDe(p);
        marco->resize(1, 1);
        QCoreApplication::processEvents();
        QVERIFY(p->width() >= kAnchoMinimoPantalla && p->height() >= kAltoMinimoPantalla);
        QVERIFY2(p->width() < 300, qPrintable(QString::number(p->width())));
        int abajo = 0;
        for (int i = 0; i < kJuecesPantalla; ++i) {
            const Framej* juez = p->MarcoJuez[size_t(i)];
            QCOMPARE(juez->isVisible(), i < jueces);
            if (i >= jueces)
                continue;
            const QRect lugar = juez->geometry();
            QVERIFY2(p->rect().contains(lugar), qPrintable(QStringLiteral("judge %1").arg(i + 1)));
            for (int otro = 0; otro < i; ++otro)
                QVERIFY(!lugar.intersects(p->MarcoJuez[size_t(otro)]->geometry()));
            for (const QWidget* votos : {static_cast<QWidget*>(p->ScoreAk), static_cast<QWidget*>(p->ScoreRk)})
                QVERIFY2(!lugar.intersects(votos->geometry()), qPrintable(votos->objectName()));
            for (const QWidget* cifra : juez->findChildren<QWidget*>())
                QVERIFY2(!cifra->isVisible() || juez->rect().contains(cifra->geometry()), qPrintable(cifra->objectName()));
            abajo = qMax(abajo, lugar.bottom());
        }
        QVERIFY2(p->height() - 1 - abajo <= p->height() / 15, qPrintable(QString::number(abajo)));
    }

    // Every judge's figures stand apart, side by side and one above the
    // other, at the display's smallest size, at the size it opens with and
    // filling either screen, with three judges or five: the blue and the red
    // figure of a row read as two, farther apart than twice the space
    // between the digits of either.
    void cifrasSeparadas_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("jueces");
        QTest::addColumn<QSize>("tamano"); // the frame's; empty: as it opens, (1, 1): its smallest
        for (int jueces : {3, 5}) {
            const QString m = QStringLiteral("Access");
            QTest::addRow("%d judges, smallest", jueces) << m << jueces << QSize(1, 1);
            QTest::addRow("%d judges, as it opens", jueces) << m << jueces << QSize();
            QTest::addRow("%d judges, 1366 x 768", jueces) << m << jueces << QSize(1366, 768);
            QTest::addRow("%d judges, 1920 x 1080", jueces) << m << jueces << QSize(1920, 1080);
        }
    }
    void cifrasSeparadas()
    {
        QFETCH(int, jueces);
        QFETCH(QSize, tamano);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Portatil estacion(prueba, QStringLiteral("arekjf = %1, arernd = 2").arg(jueces));
        // Figures whose digits reach across their boxes: red ones that begin
        // with a digit drawn on its left (a "1" is drawn on its right).
        EstadoFormas& e = EstadoEditable(estacion.ventana->tablero());
        for (PuntajesJuez& p : e.puntajes) {
            p.azul1 = p.azul2 = 9.8;
            p.rojo1 = p.rojo2 = 8.8;
            p.azul3 = 19.6;
            p.rojo3 = 20;
        }
        estacion.ventana->Extended->click();
        QCoreApplication::processEvents();
        frmforcom2* p = estacion.Pantalla();
        QVERIFY(p && p->isVisible());
        if (tamano.isValid())
            MarcoDe(p)->resize(tamano);
        QCoreApplication::processEvents();
        p->Mostrar_Datos();
        QVERIFY(p->width() >= kAnchoMinimoPantalla && p->height() >= kAltoMinimoPantalla);
        for (int i = 0; i < jueces; ++i) {
            const std::array<QLabel*, 3> azules{p->Azulk[i], p->Azul2[i], p->Azul3[i]};
            const std::array<QLabel*, 3> rojos{p->Rojok[i], p->Rojo2[i], p->Rojo3[i]};
            QRect arriba;
            for (size_t f = 0; f < azules.size(); ++f) {
                const QString donde = QStringLiteral("judge %1, row %2 at %3 x %4")
                                          .arg(i + 1).arg(f + 1).arg(p->width()).arg(p->height());
                QVERIFY2(azules[f]->isVisible() && rojos[f]->isVisible(), qPrintable(donde));
                const QRect azul = Tinta(azules[f]);
                const QRect rojo = Tinta(rojos[f]);
                QVERIFY2(!azul.isEmpty() && !rojo.isEmpty(), qPrintable(donde));
                const int digitos = qMax(HuecoInterior(azules[f]), HuecoInterior(rojos[f]));
                QVERIFY2(rojo.left() - azul.right() - 1 >= qMax(3, 2 * digitos),
                         qPrintable(donde + QStringLiteral(": %1 apart, digits %2 apart")
                                                .arg(rojo.left() - azul.right() - 1).arg(digitos)));
                if (f > 0)
                    QVERIFY2((azul | rojo).top() - arriba.bottom() - 1 >= 3, qPrintable(donde));
                arriba = azul | rojo;
            }
        }
    }

    // The scoreboard's own popup opens on a right press on its bare background
    // only: Extended and TV open the display popup alone, a vote counter
    // opens none.
    void menuDeLaVentana_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("menus");
        const QString m = QStringLiteral("Access");
        QTest::newRow("bare window") << m << QString() << QStringList{QStringLiteral("zpopRfo")};
        QTest::newRow("Extended") << m << QStringLiteral("Extended") << QStringList{QStringLiteral("zpopPex")};
        QTest::newRow("TV") << m << QStringLiteral("Tv") << QStringList{QStringLiteral("zpopPex")};
        QTest::newRow("vote counter") << m << QStringLiteral("ScoreRk") << QStringList();
    }
    void menuDeLaVentana()
    {
        QFETCH(QString, control);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Portatil estacion(prueba, QStringLiteral("arekjf = 3"));
        frmforcom* v = estacion.ventana;
        QVERIFY(v);
        estacion.principal.menus.clear();
        QWidget* pulsado = control.isEmpty() ? static_cast<QWidget*>(v) : v->findChild<QWidget*>(control);
        QVERIFY(pulsado && pulsado->isVisible());
        QPoint punto = pulsado->rect().center();
        if (control.isEmpty()) {
            // A point of the window that no control covers.
            punto = {};
            for (int y = 2; y < v->height() && punto.isNull(); y += 7)
                for (int x = 2; x < v->width() && punto.isNull(); x += 7)
                    if (!v->childAt(x, y))
                        punto = {x, y};
            QVERIFY(!punto.isNull());
        }
        QWidget* ventana = pulsado->window();
        // Through the window system, as the mouse does: the right press brings the context menu event.
        QTest::mouseClick(ventana->windowHandle(), Qt::RightButton, {}, pulsado->mapTo(ventana, punto));
        QTEST(estacion.principal.menus, "menus");
    }
};

int main(int argc, char** argv)
{
    return EjecutarConUnaPantalla<PruebaPantallasUnaFormas>(argc, argv, __FILE__);
}

#include "tst_pantallas_una_formas.moc"
