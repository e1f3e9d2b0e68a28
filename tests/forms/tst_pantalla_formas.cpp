#include "apoyo/DosPantallas.h"
#include "apoyo/EnDialogo.h"
#include "apoyo_EscritorioFormas.h"
#include "apoyo_EscritorioLlaves.h"
#include "common/ParametrosUsuario.h"
#include "forms/PantallasVentanaFormas.h"
#include "forms/frmforcom2.h"
#include "forms/frmforpun.h"
#include "brackets/LugaresTablero.h"
#include "ui/BotonColor.h"
#include "ui/EdicionNumerica.h"
#include "ui/Framej.h"
#include "ui/TextoAjustado.h"
#include "ui/Ventana.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

constexpr ColorBgr kVerde = 65280;

// The forms scoreboard of a station whose extended screen is in use.
struct EstacionPantalla : Escritorio {
    explicit EstacionPantalla(BaseDePrueba& prueba, int usoPantalla = 1) : Escritorio(prueba)
    {
        mesa.base.Ejecutar(QStringLiteral("update maeparusu set parpex = ?, parpbx = 0 where parcod = 1"),
                           {usoPantalla});
        mesa.sesion.parametros.PantallaExtendidaActiva = qint16(usoPantalla);
    }
    frmforcom2* Pantalla()
    {
        return qobject_cast<frmforcom2*>(ventana->pantallas().anfitrion().Cargada(QStringLiteral("frmforcom2")));
    }
};

// The display is the same on every engine: one is enough.
void SoloAccess()
{
    QTest::addColumn<QString>("motor");
    QTest::newRow("Access") << QStringLiteral("Access");
}

QString Imagen(const QTemporaryDir& carpeta)
{
    const QString archivo = carpeta.filePath(QStringLiteral("competidor.png"));
    QImage imagen(400, 300, QImage::Format_RGB32);
    imagen.fill(Qt::darkGreen);
    imagen.save(archivo);
    return archivo;
}

// Keeps a display from ever becoming the active window, as a window manager
// that leaves the keyboard with the operator does: only what the scoreboard
// calls reaches it.
class SinActivacion : public QObject {
public:
    explicit SinActivacion(QWidget* pantalla) : QObject(pantalla) { pantalla->installEventFilter(this); }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        return evento->type() == QEvent::ActivationChange || QObject::eventFilter(objeto, evento);
    }
};

} // namespace

class PruebaPantallaFormas : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::screens().size(), 2); }
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A 400 x 300 picture: 100 x 75 on the scoreboard against its group's edge,
    // 150 x 112 on the display; stored for every station; no file clears it.
    void imagenes_data() { SoloAccess(); }
    void imagenes()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        EstacionPantalla estacion(prueba);
        QTemporaryDir carpeta;
        const QString archivo = Imagen(carpeta);
        frmforcom* v = estacion.Abrir();
        QVERIFY(v);
        v->ElegirImagen(1, archivo);
        v->ElegirImagen(2, archivo);
        QCOMPARE(v->ImagenRojo->pixmap().size(), QSize(100, 75));
        QCOMPARE(v->ImagenAzul->size(), QSize(100, 75));
        QCOMPARE(v->ImagenAzul->geometry().right() + 1, v->ScoreA->width() - TwipsAPixeles(60));
        QCOMPARE(v->ImagenRojo->x(), TwipsAPixeles(60));
        QCOMPARE(LeerParametroUsuario(estacion.mesa.base, 0, QStringLiteral("Imagen azul"), QString()).toString(),
                 archivo);
        QCOMPARE(v->tablero().estado().LogoAzul, archivo);

        v->Extended->click();
        QCoreApplication::processEvents();
        frmforcom2* pantalla = estacion.Pantalla();
        QVERIFY(pantalla && pantalla->isVisible());
        QCOMPARE(pantalla->ImagenRojo->pixmap().size(), QSize(150, 112));
        QCOMPARE(pantalla->ImagenAzul->pixmap().size(), QSize(150, 112));
        Capturar(v, QStringLiteral("frmforcom-imagenes"));

        v->ElegirImagen(1, QString());
        QVERIFY(v->ImagenRojo->pixmap().isNull());
        QVERIFY(v->tablero().estado().Logorojo.isEmpty());
    }

    // Extended puts the display on the second screen; it shows the judges' scores
    // and votes only between rounds, the verdict green on a tie with both counts
    // blinking; a second press closes it.
    void pantalla_data() { SoloAccess(); }
    void pantalla()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        EstacionPantalla estacion(prueba);
        estacion.mesa.base.Ejecutar(QStringLiteral("update maeare set areblk = 1, areipe = 0"));
        frmforcom* v = estacion.Abrir();
        QVERIFY(v);
        QCOMPARE(v->Tv->BackColor(), kVerde);
        QVERIFY(v->Extended->isEnabled());
        v->Extended->click();
        QCoreApplication::processEvents();
        QPointer<frmforcom2> pantalla = estacion.Pantalla();
        QVERIFY(pantalla && pantalla->isVisible());
        QCOMPARE(v->Extended->BackColor(), kVerde);
        QCOMPARE(QGuiApplication::screenAt(MarcoDe(pantalla)->geometry().center()), QGuiApplication::screens().at(1));

        EstadoFormas& e = EstadoEditable(v->tablero());
        e.CompetidorRojo = QStringLiteral("Kim Min-jun");
        e.CompetidorAzul = QStringLiteral("O'Neill Sean");
        e.Forma = QStringLiteral("CHON-JI");
        e.puntajes[0].rojo1 = e.puntajes[0].rojo3 = 8.7;
        e.puntajes[0].azul1 = e.puntajes[0].azul3 = 9.1;
        e.ScoreAk = 1;
        pantalla->Activar();
        pantalla->Mostrar_Datos();
        QCOMPARE(pantalla->CompetidorRojo->text(), e.CompetidorRojo);
        QCOMPARE(pantalla->Forma->text(), QStringLiteral("CHON-JI"));
        QCOMPARE(pantalla->Rojok[0]->text(), QStringLiteral("8.7"));
        QCOMPARE(pantalla->ScoreAk->text(), QStringLiteral("1"));
        QCOMPARE(pantalla->MarcoJuez[0]->FillColor(), ColorBgr(16711680));
        QVERIFY(pantalla->MarcoJuez[2]->isVisible());
        QVERIFY(!pantalla->MarcoJuez[3]->isVisible());

        // A round running: the figures stay as copied.
        e.Start = true;
        e.puntajes[0].rojo1 = 5;
        pantalla->Tic();
        QCOMPARE(pantalla->Rojok[0]->text(), QStringLiteral("8.7"));
        e.Start = false;
        e.FalloVisible = true;
        e.FalloTexto = e.palabras.txtemp;
        e.Resultado = 3;
        pantalla->Mostrar_Datos();
        QCOMPARE(pantalla->Rojok[0]->text(), QStringLiteral("5.0"));
        QVERIFY(pantalla->ffallo->isVisible());
        QVERIFY(pantalla->Timer1->isActive());
        pantalla->Parpadear();
        pantalla->Parpadear();
        QVERIFY(pantalla->ScoreRk->isVisible());
        QVERIFY(pantalla->ScoreAk->isVisible());
        Capturar(pantalla, QStringLiteral("frmforcom2"));
        // A display already up stays where the operator put it when a round starts.
        MarcoDe(pantalla)->move(1400, 20);
        const QPoint lugar = MarcoDe(pantalla)->pos();
        v->pantallas().Mostrar(-1);
        QCOMPARE(MarcoDe(pantalla)->pos(), lugar);

        MarcoDe(pantalla)->showMaximized();
        QCoreApplication::processEvents();
        v->Extended->click();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(pantalla.isNull() || !pantalla->isVisible());
        QCOMPARE(v->Extended->BackColor(), kColorBotonApagado);
    }

    // The station's and area's display settings: red on the left, judges hidden,
    // the pre-arranged bout's clock with only the performing side, the close
    // after the area's minutes of stopped clock.
    void ajustes_data() { SoloAccess(); }
    void ajustes()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        EstacionPantalla estacion(prueba);
        estacion.mesa.base.Ejecutar(QStringLiteral("update maeparusu set parcpe = 'rojo', parofj = 1 where parcod = 1"));
        estacion.mesa.Area(QStringLiteral("aresdf = 5, areipe = 1"));
        frmforcom* v = estacion.Abrir();
        QVERIFY(v);
        v->Extended->click();
        QCoreApplication::processEvents();
        QPointer<frmforcom2> pantalla = estacion.Pantalla();
        QVERIFY(pantalla);
        QVERIFY(pantalla->CompetidorRojo->x() < pantalla->CompetidorAzul->x());
        QVERIFY(pantalla->ScoreRk->x() < pantalla->ScoreAk->x());
        for (int i = 0; i < kJuecesPantalla; ++i)
            QVERIFY(!pantalla->MarcoJuez[i]->isVisible());

        EstadoFormas& e = EstadoEditable(v->tablero());
        QCOMPARE(e.reglas.sistema, qint16(5));
        e.Start = true;
        e.Reloj = QStringLiteral("01:07");
        e.TurnoEquipo = 2;
        v->tablero().Apagar(); // the board's heartbeat stops from here on
        v->MostrarEstado();
        QCOMPARE(v->Boton[1]->BackColor(), ColorBgr(16711680));
        QCOMPARE(v->Boton[1]->text(), QStringLiteral("Equipo Azul"));
        QVERIFY(v->Azul1[0]->isVisible());
        QVERIFY(!v->Rojo1[0]->isVisible());
        pantalla->Tic();
        QVERIFY(pantalla->Reloj->isVisible());
        QCOMPARE(pantalla->Reloj->text(), QStringLiteral("01:07"));
        QVERIFY(!pantalla->ScoreAk->isVisible());
        QVERIFY(pantalla->CompetidorAzul->isVisible());
        QVERIFY(!pantalla->CompetidorRojo->isVisible());
    }

    // The display closes itself once a running bout has held the scoreboard's
    // clock stopped (its manual-score dialog open) for more than the area's
    // minutes, the stopped periods added up; the pause before a bout and a
    // running clock, however long, never count.
    void cierrePropio_data() { SoloAccess(); }
    void cierrePropio()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        EstacionPantalla estacion(prueba);
        estacion.mesa.Area(QStringLiteral("areipe = 1, aremff = 0"));
        frmforcom* v = estacion.Abrir();
        QVERIFY(v);
        v->Extended->click();
        QCoreApplication::processEvents();
        QPointer<frmforcom2> pantalla = estacion.Pantalla();
        QVERIFY(pantalla && pantalla->isVisible());
        pantalla->Timer4->stop(); // its half-second ticks are counted here
        for (int k = 0; k < 400; ++k)
            pantalla->Tic();
        v->Boton[0]->click();
        QVERIFY(v->tablero().estado().Start);
        EsperarLatido(v->tablero());
        for (int k = 0; k < 400; ++k)
            pantalla->Tic();
        QVERIFY(!pantalla.isNull() && pantalla->isVisible());
        // Fifty seconds with the dialog open (its activation may restart the
        // display's own timer: a few real seconds more may count): still up.
        const auto conDialogo = [&](int ticks) {
            EnDialogo<frmforpun>([&pantalla, ticks](frmforpun&) {
                for (int k = 0; k < ticks && pantalla; ++k)
                    pantalla->Tic();
            });
            QTest::mouseDClick(v->ScoreRk, Qt::LeftButton);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (pantalla)
                pantalla->Timer4->stop();
        };
        conDialogo(100);
        QVERIFY(!pantalla.isNull() && pantalla->isVisible());
        QVERIFY(!v->tablero().estado().RelojRetenido);
        for (int k = 0; k < 400; ++k)
            pantalla->Tic();
        QVERIFY(!pantalla.isNull() && pantalla->isVisible());
        // Twenty seconds more of stopped clock pass the minute.
        conDialogo(40);
        QVERIFY(pantalla.isNull() || !pantalla->isVisible());
    }

    // A bout of two rounds with the display in use: the end of round 1 shows
    // each judge's first-round scores and totals, the verdict every judge's
    // scores of both rounds, the totals, the votes and the winner. A display
    // for the verdict alone closes at each start and opens with the verdict.
    // The display names the round the board is at as each step refreshes it,
    // never activated meanwhile: round 2 from its rest on, and the verdict
    // the round it decided (the board is back at round 1 by then).
    void dosRondas_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("jueces");
        QTest::addColumn<bool>("soloFallo");
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            QTest::addRow("%s, 3 judges", motor) << m << 3 << false;
            QTest::addRow("%s, 5 judges", motor) << m << 5 << false;
            QTest::addRow("%s, 3 judges, display for the verdict", motor) << m << 3 << true;
        }
    }
    void dosRondas()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(int, jueces);
        QFETCH(bool, soloFallo);
        EstacionPantalla estacion(prueba);
        estacion.mesa.Area(QStringLiteral("arernd = 2, arekjf = ?, areblk = 1, areipe = 0, aremff = ?"),
                           {jueces, soloFallo ? 1 : 0});
        frmforcom* v = estacion.Abrir();
        QVERIFY(v);
        v->Extended->click();
        QCoreApplication::processEvents();
        QVERIFY(estacion.Pantalla() && estacion.Pantalla()->isVisible());
        const EstadoFormas& e = v->tablero().estado();
        OtraConexion telefonos(prueba);
        const auto juez = [](int j) { return QStringLiteral("J%1").arg(j + 1); };
        // The display, open and showing, as the audience sees it now.
        const auto abierta = [&]() -> frmforcom2* {
            QCoreApplication::processEvents();
            frmforcom2* p = estacion.Pantalla();
            return p && p->isVisible() ? p : nullptr;
        };
        // The round and both names the audience reads, when the display is up.
        const auto lee = [&](int ronda) {
            if (frmforcom2* p = abierta()) {
                QCOMPARE(p->Ronda->text(), QStringLiteral("Round %1").arg(ronda));
                QCOMPARE(p->CompetidorRojo->text(), e.CompetidorRojo);
                QCOMPARE(p->CompetidorAzul->text(), e.CompetidorAzul);
            }
        };

        // Round 1: judge j takes 0.1 × (j + 1) from blue.
        v->Boton[0]->click();
        QVERIFY(e.Start);
        QCOMPARE(abierta() == nullptr, soloFallo);
        lee(1);
        for (int j = 0; j < jueces; ++j)
            FilaTelefono(telefonos.base, QStringLiteral("nivel1"), juez(j), 2, -0.1 * (j + 1));
        v->Boton[0]->click();
        QVERIFY(!e.Start);
        QCOMPARE(e.Ronda, qint16(2));
        frmforcom2* pantalla = abierta();
        QCOMPARE(pantalla == nullptr, soloFallo);
        if (pantalla) {
            for (int j = 0; j < jueces; ++j) {
                const QString azul = QString::number(10 - 0.1 * (j + 1), 'f', 1);
                QCOMPARE(pantalla->Azulk[j]->text(), azul);
                QCOMPARE(pantalla->Rojok[j]->text(), QStringLiteral("10.0"));
                // The totals so far: the first round's.
                QCOMPARE(pantalla->Azul3[j]->text(), azul);
                QCOMPARE(pantalla->Rojo3[j]->text(), QStringLiteral("10.0"));
                QCOMPARE(pantalla->Azul3[j]->text(), v->Azul3[j]->text());
            }
            QCOMPARE(pantalla->ScoreRk->text(), v->ScoreRk->text());
            QVERIFY(!pantalla->ffallo->isVisible());
        }
        lee(2);

        // Round 2: every judge takes 0.1 from red. Judge 1 ties, the others give red the bout.
        v->Boton[0]->click();
        QVERIFY(e.Start);
        QCOMPARE(abierta() == nullptr, soloFallo);
        lee(2);
        for (int j = 0; j < jueces; ++j)
            FilaTelefono(telefonos.base, QStringLiteral("nivel1"), juez(j), 1, -0.1);
        v->Boton[0]->click();
        QVERIFY(!e.Start);
        QCOMPARE(e.Ronda, qint16(1));
        QCOMPARE(e.Resultado, qint16(1));
        pantalla = abierta();
        QVERIFY(pantalla);
        QCOMPARE(pantalla->Ronda->text(), QStringLiteral("Round 2"));
        QCOMPARE(pantalla->CompetidorRojo->text(), e.CompetidorRojo);
        QCOMPARE(pantalla->CompetidorAzul->text(), e.CompetidorAzul);
        for (int j = 0; j < jueces; ++j) {
            QCOMPARE(pantalla->Azulk[j]->text(), QString::number(10 - 0.1 * (j + 1), 'f', 1));
            QCOMPARE(pantalla->Rojok[j]->text(), QStringLiteral("10.0"));
            QCOMPARE(pantalla->Azul2[j]->text(), QStringLiteral("10.0"));
            QCOMPARE(pantalla->Rojo2[j]->text(), QStringLiteral("9.9"));
            QCOMPARE(pantalla->Azul3[j]->text(), QString::number(20 - 0.1 * (j + 1), 'f', 1));
            QCOMPARE(pantalla->Rojo3[j]->text(), QStringLiteral("19.9"));
            QVERIFY(pantalla->Azul2[j]->isVisible());
            QCOMPARE(pantalla->MarcoJuez[j]->FillColor(), j == 0 ? ColorBgr(0) : ColorBgr(255));
        }
        QCOMPARE(pantalla->ScoreRk->text(), QString::number(jueces - 1));
        QCOMPARE(pantalla->ScoreAk->text(), QStringLiteral("0"));
        QVERIFY(pantalla->ffallo->isVisible());
        QCOMPARE(pantalla->ffallo->text(), e.palabras.txtgan + QLatin1Char(' ') + e.palabras.txtroj);
        QCOMPARE(pantalla->ffallo->text(), v->ffallo->text());
        QVERIFY(pantalla->Timer1->isActive());
        QVERIFY(estacion.mesa.mensajero.mostrados.isEmpty());
        Capturar(pantalla, QStringLiteral("frmforcom2-dos-rondas-%1").arg(jueces));
    }

    // The display names the tie-break while one runs; the round of the next
    // bout is "Round 1" again.
    void desempate_data() { SoloAccess(); }
    void desempate()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        EstacionPantalla estacion(prueba);
        estacion.mesa.Area(QStringLiteral("areipe = 0, aremff = 0"));
        frmforcom* v = estacion.Abrir();
        QVERIFY(v);
        v->Extended->click();
        QCoreApplication::processEvents();
        QPointer<frmforcom2> pantalla = estacion.Pantalla();
        QVERIFY(pantalla && pantalla->isVisible());
        QCOMPARE(pantalla->Ronda->text(), QStringLiteral("Round 1"));
        const EstadoFormas& e = v->tablero().estado();
        v->Boton[0]->click();
        QCoreApplication::processEvents();
        QCOMPARE(pantalla->Ronda->text(), QStringLiteral("Round 1"));
        estacion.mesa.mensajero.respuestas = {Respuesta::Si};
        v->Boton[0]->click(); // a tie, taken again
        QCOMPARE(e.Hayempate, qint16(1));
        v->Boton[0]->click();
        QCoreApplication::processEvents();
        QVERIFY(e.Start);
        QVERIFY(!pantalla.isNull() && pantalla->isVisible());
        QCOMPARE(pantalla->Ronda->text(), QStringLiteral("Desempate"));
        EsperarLatido(v->tablero());
        QCOMPARE(pantalla->Ronda->text(), QStringLiteral("Desempate"));
    }

    // A tie broken in a tie-break round: the tie shows on the display under
    // the round it came in, the tie-break round and its verdict under the
    // tie-break's word, also on a display for the verdict alone, which opens
    // only with the verdicts.
    void desempateDecidido_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<bool>("soloFallo");
        for (const char* motor : {"Access", "MySql"}) {
            QTest::addRow("%s", motor) << QString::fromLatin1(motor) << false;
            QTest::addRow("%s, display for the verdict", motor) << QString::fromLatin1(motor) << true;
        }
    }
    void desempateDecidido()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(bool, soloFallo);
        EstacionPantalla estacion(prueba);
        estacion.mesa.Area(QStringLiteral("arernd = 1, arekjf = 3, areipe = 0, aremff = ?"), {soloFallo ? 1 : 0});
        frmforcom* v = estacion.Abrir();
        QVERIFY(v);
        v->Extended->click();
        QCoreApplication::processEvents();
        const EstadoFormas& e = v->tablero().estado();
        OtraConexion telefonos(prueba);
        const QString desempate = estacion.mesa.textos.TraerTexto(QStringLiteral("Generic"), QStringLiteral("desempate"));
        QVERIFY(!desempate.isEmpty() && !desempate.startsWith(QLatin1String("Round")));
        const auto abierta = [&]() -> frmforcom2* {
            QCoreApplication::processEvents();
            frmforcom2* p = estacion.Pantalla();
            return p && p->isVisible() ? p : nullptr;
        };

        // Nobody scores: a tie, shown while the question is up, taken again.
        v->Boton[0]->click();
        QVERIFY(e.Start);
        QString empate, rondaEmpate;
        estacion.mesa.mensajero.alMostrar = [&](const MensajeroDePrueba::Mensaje&) {
            if (frmforcom2* p = abierta()) {
                empate = p->ffallo->isVisible() ? p->ffallo->text() : QString();
                rondaEmpate = p->Ronda->text();
            }
        };
        estacion.mesa.mensajero.respuestas = {Respuesta::Si};
        v->Boton[0]->click();
        estacion.mesa.mensajero.alMostrar = nullptr;
        QCOMPARE(e.Hayempate, qint16(1));
        QCOMPARE(empate, e.palabras.txtemp);
        QCOMPARE(rondaEmpate, QStringLiteral("Round 1"));
        frmforcom2* pantalla = nullptr;

        // The tie-break round: every judge takes 0.1 from blue.
        v->Boton[0]->click();
        QVERIFY(e.Start);
        pantalla = abierta();
        QCOMPARE(pantalla == nullptr, soloFallo);
        if (pantalla)
            QCOMPARE(pantalla->Ronda->text(), desempate);
        for (int j = 0; j < 3; ++j)
            FilaTelefono(telefonos.base, QStringLiteral("nivel1"), QStringLiteral("J%1").arg(j + 1), 2, -0.1);
        v->Boton[0]->click();
        QVERIFY(!e.Start);
        QCOMPARE(e.Resultado, qint16(1));
        QCOMPARE(e.Hayempate, qint16(0));
        pantalla = abierta();
        QVERIFY(pantalla);
        QCOMPARE(pantalla->ffallo->text(), e.palabras.txtgan + QLatin1Char(' ') + e.palabras.txtroj);
        QCOMPARE(pantalla->Ronda->text(), desempate);
        QCOMPARE(pantalla->ScoreRk->text(), QStringLiteral("3"));
        QVERIFY(estacion.mesa.mensajero.mostrados.size() == 1); // the tie-break question alone

        // A new bout: the display closes; opened again, it reads round 1.
        v->Boton[1]->click();
        QVERIFY(!abierta());
        v->Extended->click();
        pantalla = abierta();
        QVERIFY(pantalla);
        QCOMPARE(pantalla->Ronda->text(), QStringLiteral("Round 1"));
    }

    // The bracket board's hand-overs: the board's F5 closes the display; one
    // the operator opens again while the bracket board is up shows the pair
    // handed over at once, never activated after it showed, and a second
    // hand-over's pair as well.
    void entregaConPantallaAbierta_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::newRow("Access") << QStringLiteral("Access");
        QTest::newRow("MySql") << QStringLiteral("MySql");
    }
    void entregaConPantallaAbierta()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        EscritorioLlaves escritorio(prueba);
        escritorio.mesa.base.Ejecutar(QStringLiteral("update maeparusu set parpex = 1, parpbx = 0 where parcod = 1"));
        escritorio.mesa.sesion.parametros.PantallaExtendidaActiva = 1;
        escritorio.mesa.Area(QStringLiteral("arernd = 1, areipe = 0, aremff = 0"));
        escritorio.Categoria(7, QStringLiteral("FORMAS INFANTILES"));
        const QStringList nombres{"ANA", "BETO", "CARO", "DANI"};
        for (int i = 0; i < nombres.size(); ++i)
            escritorio.Fila(QStringLiteral("F"), 7, 1, nombres[i], 4, i + 1);
        frmforcom* v = escritorio.Abrir();
        QVERIFY(v);
        const EstadoFormas& e = v->tablero().estado();
        v->LlaveNumero->setValue(7);
        emit v->LlaveNumero->editingFinished();
        const auto pantalla = [&]() -> frmforcom2* {
            QCoreApplication::processEvents();
            auto* p = qobject_cast<frmforcom2*>(v->pantallas().anfitrion().Cargada(QStringLiteral("frmforcom2")));
            return p && p->isVisible() ? p : nullptr;
        };
        v->Extended->click();
        QVERIFY(pantalla());

        for (int lugar : {0, 1}) {
            escritorio.Pulsar(v, Qt::Key_F5);
            QPointer<frmllave> tablero = escritorio.Tablero();
            QVERIFY(tablero);
            QVERIFY(!pantalla());
            // Closed, and its switch says so: one press opens it again.
            QCOMPARE(v->Extended->BackColor(), kColorBotonApagado);
            v->Extended->click();
            QPointer<frmforcom2> abierta = pantalla();
            QVERIFY(abierta);
            QCoreApplication::processEvents(); // its activation as it shows
            new SinActivacion(abierta);
            QTRY_COMPARE(tablero->Col[3][3]->text(), QStringLiteral("DANI"));
            QTest::mouseClick(tablero->Col[4][lugar], Qt::LeftButton);
            QTRY_VERIFY(!tablero);
            QTRY_COMPARE(LeerParametroUsuario(escritorio.mesa.base, 1, QStringLiteral("Viene de llave"), 9).toInt(), 0);
            const QString rojo = nombres.at(2 * lugar);
            const QString azul = nombres.at(2 * lugar + 1);
            QCOMPARE(e.CompetidorRojo, rojo);
            QVERIFY(abierta && abierta->isVisible());
            QCOMPARE(abierta->CompetidorRojo->text(), rojo);
            QCOMPARE(abierta->CompetidorAzul->text(), azul);
            QCOMPARE(abierta->Ronda->text(), QStringLiteral("Round 1"));
        }
        QVERIFY(escritorio.mesa.mensajero.mostrados.isEmpty());
    }

    // Closing the scoreboard closes the next-bouts display, whether the
    // extended screen is in use or not.
    void cierreProximos_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("uso");
        QTest::newRow("extended screen in use") << QStringLiteral("Access") << 1;
        QTest::newRow("extended screen not in use") << QStringLiteral("Access") << 0;
    }
    void cierreProximos()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(int, uso);
        EstacionPantalla estacion(prueba, uso);
        frmforcom* v = estacion.Abrir();
        QVERIFY(v);
        AnfitrionVentanas& anfitrion = v->pantallas().anfitrion();
        anfitrion.Colocar(QStringLiteral("frmproximos"));
        QVERIFY(anfitrion.Mostrar(QStringLiteral("frmproximos")));
        QPointer<QWidget> proximos = anfitrion.Cargada(QStringLiteral("frmproximos"));
        QVERIFY(proximos && proximos->isVisible());
        Ventana::De(v)->Marco()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!v || !v->isVisible());
        QVERIFY(proximos.isNull() || !proximos->isVisible());
    }

    // Tv switches the station's extended screen; with it off, Extended explains why.
    void interruptor_data() { SoloAccess(); }
    void interruptor()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        EstacionPantalla estacion(prueba, 0);
        frmforcom* v = estacion.Abrir();
        QVERIFY(v);
        QCOMPARE(v->Tv->BackColor(), kColorBotonApagado);
        v->Extended->click();
        QCOMPARE(estacion.mesa.mensajero.mostrados.size(), 1);
        QVERIFY(!estacion.Pantalla());
        v->Tv->click();
        QCOMPARE(v->Tv->BackColor(), kVerde);
        QCOMPARE(PrimerValor(estacion.mesa.base, QStringLiteral("select parpex from maeparusu where parcod = 1")).toInt(),
                 1);
        v->Extended->click();
        QCoreApplication::processEvents();
        QVERIFY(estacion.Pantalla());
        v->Tv->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(v->Tv->BackColor(), kColorBotonApagado);
        QCOMPARE(estacion.mesa.sesion.parametros.PantallaExtendidaActiva, qint16(0));
        QVERIFY(!estacion.Pantalla() || !estacion.Pantalla()->isVisible());
    }
};

int main(int argc, char** argv)
{
    return EjecutarConDosPantallas<PruebaPantallaFormas>(argc, argv, __FILE__);
}

#include "tst_pantalla_formas.moc"
