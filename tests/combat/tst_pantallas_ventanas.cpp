/*
 * Qt tests, run on two screens, that open the scoreboard's audience displays and check them: the
 * extended scoreboard, the team board and the next-bouts board. Each test builds an Estacion,
 * whose constructor writes parameters and opens the scoreboard window. Abierta then looks up a
 * display by class in the station's registry, and a QPointer to it turns null once the display is
 * destroyed. The tests edit the scoreboard's EstadoLucha directly, push it to a display with
 * Activar, Copiar or Tic, and close windows through MarcoDe followed by Eliminar. Every display is
 * expected on the second screen, and the scoreboard's Extended button shows whether a display is
 * open.
 */
#include "apoyo/DosPantallas.h"
#include "apoyo_EscritorioLucha.h"
#include "brackets/ProximosCombates.h"
#include "scoreboard/AnfitrionVentanas.h"
#include "combat/EquiposVentanaLucha.h"
#include "combat/PartidasEquipo.h"
#include "combat/PantallasVentanaLucha.h"
#include "combat/RegistroCombate.h"
#include "scoreboard/RegistroMarcador.h"
#include "combat/frmcomcom2.h"
#include "combat/frmcomcom3.h"
#include "scoreboard/frmproximos.h"
#include "ui/BotonColor.h"
#include "ui/Framej.h"
#include "ui/TextoAjustado.h"
#include "ui/Ventana.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// Colour the tests expect on the Tv and Extended buttons while a display is open;
// kColorBotonApagado is the colour once it closes.
constexpr ColorBgr kVerde = 65280;

template <class Ventana>
Ventana* Abierta(Escritorio& escritorio, const char* nombre)
{
    // Looks up the open window registered under the class name and casts it; the result is null
    // when none is open or it is of another type, which the QVERIFY checks rely on.
    return qobject_cast<Ventana*>(escritorio.contexto.registro.Abierta(ClaseDePantalla(QLatin1String(nombre))));
}

// A station with the extended screen in use and its scoreboard open.
struct Estacion : Escritorio {
    // The parameter row and the session flag are set before Abrir, so the scoreboard opens with
    // the extended screen already enabled.
    explicit Estacion(BaseDePrueba& prueba) : Escritorio(prueba)
    {
        base.Ejecutar(QStringLiteral("update maeparusu set parpex = 1, parpbx = 0 where parcod = 1"));
        sesion.parametros.PantallaExtendidaActiva = 1;
        Abrir();
    }
};

} // namespace

class PruebaPantallasVentanas : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Every test checks that displays land on screens().at(1), so exactly two screens are
        // required.
        QCOMPARE(QGuiApplication::screens().size(), 2);
        RegistrarVentanasCombate();
        RegistrarVentanasMarcador();
    }

    // Extended opens the extended scoreboard on the second screen; it follows the
    // scoreboard, blinks the winner and shows the countdown; closing it leaves the
    // program running; a scoreboard closed first leaves it its last picture.
    void extendida_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::newRow("Access") << QStringLiteral("Access");
    }
    void extendida()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Estacion estacion(prueba);
        estacion.base.Ejecutar(QStringLiteral("update maeare set areblk = 1, areipe = 0"));
        frmcomcom* v = estacion.ventana;
        QCOMPARE(v->Tv->BackColor(), kVerde);
        v->Extended->click();
        // Lets the work the click leaves to the event loop finish before the registry is queried.
        QCoreApplication::processEvents();
        QPointer<frmcomcom2> pantalla = Abierta<frmcomcom2>(estacion, "frmcomcom2");
        QVERIFY(pantalla && pantalla->isVisible());
        QCOMPARE(v->Extended->BackColor(), kVerde);
        // The centre of the display's frame must lie on the second screen.
        QCOMPARE(QGuiApplication::screenAt(MarcoDe(pantalla)->geometry().center()), QGuiApplication::screens().at(1));

        EstadoLucha& e = v->tablero().EstadoEditable();
        e.CompetidorRojo = QStringLiteral("Kim Min-jun");
        e.CompetidorAzul = QStringLiteral("O'Neill Sean");
        e.ScoreRk = 2;
        e.ScoreAk = 1;
        e.contadores.jueces[0].Rtp = 5;
        e.contadores.jueces[0].Atp = 3;
        e.Reloj = QStringLiteral("00:42");
        e.Maxjueces = 2;
        // Activar copies the edited state into the display's labels, checked just below.
        pantalla->Activar();
        QCOMPARE(pantalla->CompetidorRojo->text(), e.CompetidorRojo);
        QCOMPARE(pantalla->ScoreRk->text(), QStringLiteral("2"));
        QCOMPARE(pantalla->Reloj->text(), QStringLiteral("00:42"));
        // Judge 0 has Rtp 5 over Atp 3, and its frame is filled with ColorBgr(255).
        QCOMPARE(pantalla->MarcoJuez[0]->FillColor(), ColorBgr(255));
        // Three judges: the layout pass shows three frames.
        Capturar(pantalla, QStringLiteral("frmcomcom2-3jueces"));
        // Maxjueces 2 shows frames 0 to 2 and hides frame 3; Maxjueces 3, set further down, shows
        // frame 3 as well.
        QVERIFY(pantalla->MarcoJuez[2]->isVisible());
        QVERIFY(!pantalla->MarcoJuez[3]->isVisible());

        // The verdict: red wins, the area blinks.
        e.ffalloVisible = true;
        e.ffallo = e.palabras.TextoGanador(1);
        e.Resultado = 1;
        // With ffalloVisible set and Resultado 1, Copiar shows the banner and starts Timer1 for
        // the blink.
        pantalla->Copiar();
        QVERIFY(pantalla->ffallo->isVisible());
        QVERIFY(pantalla->Timer1->isActive());
        // Each Parpadear toggles only the winner's score: red's is hidden on the first call and
        // shown again on the second, while blue's stays visible.
        pantalla->Parpadear();
        QVERIFY(!pantalla->ScoreRk->isVisible());
        QVERIFY(pantalla->ScoreAk->isVisible());
        pantalla->Parpadear();
        QVERIFY(pantalla->ScoreRk->isVisible());
        Capturar(pantalla, QStringLiteral("frmcomcom2-fallo"));
        // The banner gone while red's score is hidden: the blink ends with it
        // shown. (The blink's own timer may have ticked during the capture.)
        if (pantalla->ScoreRk->isVisible())
            pantalla->Parpadear();
        QVERIFY(!pantalla->ScoreRk->isVisible());
        e.ffalloVisible = false;
        // Copiar with the banner off must stop Timer1 and show both scores, even though red's was
        // hidden when it ran.
        pantalla->Copiar();
        QVERIFY(!pantalla->Timer1->isActive());
        QVERIFY(pantalla->ScoreRk->isVisible());
        QVERIFY(pantalla->ScoreAk->isVisible());

        // Four judges and the countdown band.
        e.Maxjueces = 3;
        e.Start = true;
        // CuentaEnPantalla is shared state that Tic reads; it is switched off right after so it
        // does not carry into later steps.
        CuentaEnPantalla() = {true, QStringLiteral("Descanso"), QStringLiteral("00:30")};
        pantalla->Tic();
        CuentaEnPantalla().Vercrono = false;
        QVERIFY(pantalla->MarcoJuez[3]->isVisible());
        QVERIFY(pantalla->Tiempo->isVisible());
        // The band joins the label and the time with a space: Descanso and 00:30 give Descanso
        // 00:30.
        QCOMPARE(pantalla->Tiempo->text(), QStringLiteral("Descanso 00:30"));
        Capturar(pantalla, QStringLiteral("frmcomcom2-4jueces-banda"));
        e.Start = false;

        // Closing the display leaves the scoreboard up, Extended off.
        MarcoDe(pantalla)->close();
        // After the close and Eliminar the QPointer must be null: the display was destroyed, not
        // just hidden.
        estacion.Eliminar();
        QVERIFY(!pantalla);
        QVERIFY(v->isVisible());
        // Closing the display turns Extended back to kColorBotonApagado.
        QCOMPARE(v->Extended->BackColor(), kColorBotonApagado);

        // The scoreboard closed first: the display keeps its last picture.
        v->Extended->click();
        QCoreApplication::processEvents();
        pantalla = Abierta<frmcomcom2>(estacion, "frmcomcom2");
        QVERIFY(pantalla);
        pantalla->Copiar();
        const QString ultimo = pantalla->ScoreRk->text();
        // With the switch off the scoreboard's unload leaves its display open.
        estacion.sesion.parametros.PantallaExtendidaActiva = 0;
        estacion.ventana->close();
        estacion.Eliminar();
        // The scoreboard's QPointer is null, so it was destroyed while the display stayed.
        QVERIFY(!estacion.ventana);
        QVERIFY(pantalla);
        pantalla->Tic();
        // Tic and Activar with no scoreboard left must keep the last copied picture.
        pantalla->Activar();
        QCOMPARE(pantalla->ScoreRk->text(), ultimo);
        MarcoDe(pantalla)->close();
        estacion.Eliminar();
    }

    // TvLe shows the team board with the station's splits; a bracket hand-off shows the next bouts.
    void equiposYProximos_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::newRow("Access") << QStringLiteral("Access");
    }
    void equiposYProximos()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Estacion estacion(prueba);
        frmcomcom* v = estacion.ventana;
        // Splits for station 1's bouts 1 to 3, stored before TvLe opens the team board.
        PartidasEquipo partidas(estacion.base, estacion.textos, 1);
        partidas.GrabarParticion(1, QStringLiteral("2-0-1"));
        partidas.GrabarParticion(2, QStringLiteral("0-1-2"));
        partidas.GrabarParticion(3, QStringLiteral("3-0-0"));
        EstadoLucha& e = v->tablero().EstadoEditable();
        e.TopeLe = 3;
        v->equipos().TvLe->click();
        QCoreApplication::processEvents();
        QPointer<frmcomcom3> equipos = Abierta<frmcomcom3>(estacion, "frmcomcom3");
        QVERIFY(equipos && equipos->isVisible());
        // The scores are the sums of the splits: red 2+0+3 = 5, blue 1+2+0 = 3.
        QCOMPARE(equipos->ScoreRk->text(), QStringLiteral("5"));
        QCOMPARE(equipos->ScoreAk->text(), QStringLiteral("3"));
        // TopeLe 3 shows frames 0 to 2 and hides frame 3.
        QVERIFY(equipos->MarcoCombate[2]->isVisible());
        QVERIFY(!equipos->MarcoCombate[3]->isVisible());
        // Frame 1 is bout 2, whose split 0-1-2 has blue ahead; its fill is ColorBgr(0xFF0000).
        QCOMPARE(equipos->MarcoCombate[1]->FillColor(), ColorBgr(0xFF0000));
        QCOMPARE(v->Extended->BackColor(), kVerde);
        // Stops the blink and shows red's score, so the capture does not depend on the timer.
        equipos->Timer1->stop();
        equipos->ScoreRk->show();
        Capturar(equipos, QStringLiteral("frmcomcom3"));
        MarcoDe(equipos)->close();
        estacion.Eliminar();
        QVERIFY(!equipos);

        ProximosCombates* proximos = ProximosCombatesPantalla();
        QVERIFY(proximos);
        AvisoProximos aviso;
        aviso.tipo = QStringLiteral("C");
        aviso.area = QStringLiteral(" Area 1");
        aviso.instancia = QStringLiteral("Semifinal ");
        aviso.categoria = QStringLiteral("  7-Cadetes masculino -45 kg");
        aviso.rojo = QStringLiteral("Kim Min-jun");
        aviso.azul = QStringLiteral("O'Neill Sean");
        proximos->Mostrar(aviso);
        QCoreApplication::processEvents();
        QPointer<frmproximos> tablero = Abierta<frmproximos>(estacion, "frmproximos");
        QVERIFY(tablero && tablero->isVisible());
        // With no following bout named, Titulo1 stays hidden; it shows once rojoSiguiente and
        // azulSiguiente are set below.
        QVERIFY(!tablero->Titulo1->isVisible());
        QCOMPARE(tablero->CompetidorAzul->text(), aviso.azul);
        QCOMPARE(v->Extended->BackColor(), kVerde);
        QCOMPARE(QGuiApplication::screenAt(MarcoDe(tablero)->geometry().center()), QGuiApplication::screens().at(1));
        aviso.rojoSiguiente = QStringLiteral("Lee Ji-ho");
        aviso.azulSiguiente = QStringLiteral("Souza Ana");
        proximos->Mostrar(aviso);
        QVERIFY(tablero->Titulo1->isVisible());
        Capturar(tablero, QStringLiteral("frmproximos"));
        Capturar(v, QStringLiteral("frmcomcom"));
        MarcoDe(tablero)->close();
        estacion.Eliminar();
        // Closing the next-bouts board also turns Extended off.
        QCOMPARE(v->Extended->BackColor(), kColorBotonApagado);
    }

    // A hand-over shows the next bouts on the audience's screen and leaves the
    // keyboard with the scoreboard; a click on the display gives it the
    // keyboard, and Esc then closes that display alone.
    void escapeEnPantalla_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::newRow("Access") << QStringLiteral("Access");
    }
    void escapeEnPantalla()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Estacion estacion(prueba);
        frmcomcom* v = estacion.ventana;
        v->activateWindow();
        // QTRY waits until the scoreboard is the active window before the hand-over.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(v));
        AvisoProximos aviso;
        aviso.tipo = QStringLiteral("C");
        aviso.rojo = QStringLiteral("Kim Min-jun");
        aviso.azul = QStringLiteral("O'Neill Sean");
        ProximosCombatesPantalla()->Mostrar(aviso);
        QCoreApplication::processEvents();
        QPointer<frmproximos> tablero = Abierta<frmproximos>(estacion, "frmproximos");
        QVERIFY(tablero && tablero->isVisible());
        QCOMPARE(QGuiApplication::screenAt(MarcoDe(tablero)->geometry().center()), QGuiApplication::screens().at(1));
        // Showing the next bouts must not take activation away from the scoreboard.
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(v));

        // A click three pixels inside the board's bottom-left corner makes it the active window.
        QTest::mouseClick(tablero, Qt::LeftButton, {}, QPoint(3, tablero->height() - 3));
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(tablero.data()));
        // Esc is sent to whichever window has focus, now the board.
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
        estacion.Eliminar();
        QVERIFY(!tablero);
        // The scoreboard survives the Esc; only the board was closed.
        QVERIFY(estacion.ventana);
        QVERIFY(v->isVisible());
    }
};

int main(int argc, char** argv)
{
    return EjecutarConDosPantallas<PruebaPantallasVentanas>(argc, argv, __FILE__);
}

#include "tst_pantallas_ventanas.moc"
