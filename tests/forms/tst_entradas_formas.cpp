#include "apoyo/JoysticksDePrueba.h"
#include "apoyo_MesaFormas.h"
#include "devices/ModuloJoystick.h"
#include "forms/AccionesJoystickFormas.h"
#include "forms/JoysticksTableroFormas.h"
#include "schema/Semillas.h"

#include <QtTest/QTest>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

constexpr quint16 kSinMapa = 999;

// The forms rules of area 1 with pads at the judges' ids, a round running.
struct MesaJoysticksFormas {
    explicit MesaJoysticksFormas(BaseDePrueba& prueba, const QString& area = QStringLiteral("areffd = 0"))
        : mesa(prueba), mandos(new JoysticksDePrueba), modulo(std::unique_ptr<DispositivosJoystick>(mandos)),
          joysticks(mesa.tablero, modulo)
    {
        Creacion creacion(mesa.base, mesa.textos, mesa.sesion);
        CrearJoysticks(creacion);
        mesa.Area(QStringLiteral("aremi1 = 3, aremi2 = 4, aremi3 = 5"));
        mesa.Area(area);
        mesa.Cargar();
        mesa.Iniciar();
    }
    // The judge holds these buttons (0: all up) for one poll; the presses that acted.
    int Sondear(int juez, quint32 botones)
    {
        if (mandos->mandos[size_t(juez)])
            mandos->PonerBotones(juez, botones);
        return joysticks.Sondear(juez);
    }

    MesaFormas mesa;
    JoysticksDePrueba* mandos;
    ModuloJoystick modulo;
    JoysticksTableroFormas joysticks;
};

} // namespace

// The forms scoreboard's mouse clicks, resets and judges' pads, without its window.
class PruebaEntradasFormas : public QObject {
    Q_OBJECT

private slots:
    // The test click rule, both scorings; a sum of float steps that lands a hair
    // off a bound counts as on it.
    void clics_data()
    {
        QTest::addColumn<int>("boton");
        QTest::addColumn<int>("puntuacion");
        QTest::addColumn<double>("mostrado");
        QTest::addColumn<double>("paso");
        QTest::addColumn<double>("pmf");
        QTest::addColumn<double>("ptf");
        QTest::addColumn<QString>("puntos"); // "" for nothing
        QTest::newRow("-, left at the lowest") << 1 << 0 << 5.0 << 0.3 << 5.0 << 10.0 << "";
        QTest::newRow("-, left a hair above the lowest") << 1 << 0 << 5.0000002 << 0.3 << 5.0 << 10.0 << "";
        QTest::newRow("-, left on 5.3 step 0.3") << 1 << 0 << 5.3 << double(0.3f) << 5.0 << 10.0 << "-0.3";
        QTest::newRow("-, right at the highest") << 2 << 0 << 10.0 << 0.3 << 5.0 << 10.0 << "";
        QTest::newRow("-, right a hair below the highest") << 2 << 0 << 9.9999998 << 0.3 << 5.0 << 10.0 << "";
        QTest::newRow("-, right on 9.9") << 2 << 0 << 9.9 << 0.1 << 5.0 << 10.0 << "0.1";
        QTest::newRow("-, right below the lowest") << 2 << 0 << 4.5 << 0.1 << 5.0 << 10.0 << "";
        QTest::newRow("+, left up to the ceiling") << 1 << 1 << 9.7 << double(0.3f) << 10.0 << 0.0 << "-0.3";
        QTest::newRow("+, left over the ceiling") << 1 << 1 << 9.8 << 0.3 << 10.0 << 0.0 << "";
        QTest::newRow("+, right above the floor") << 2 << 1 << 0.5 << 0.3 << 10.0 << 0.0 << "0.3";
        QTest::newRow("+, right at the floor") << 2 << 1 << 0.0 << 0.3 << 10.0 << 0.0 << "";
        QTest::newRow("middle clears") << 4 << 0 << 7.3 << 0.3 << 5.0 << 10.0 << "-7.3";
        QTest::newRow("another button") << 8 << 0 << 7.3 << 0.3 << 5.0 << 10.0 << "";
        QTest::newRow("another scoring") << 1 << 2 << 7.3 << 0.3 << 5.0 << 10.0 << "";
    }
    void clics()
    {
        QFETCH(int, boton);
        QFETCH(int, puntuacion);
        QFETCH(double, mostrado);
        QFETCH(double, paso);
        QFETCH(double, pmf);
        QFETCH(double, ptf);
        QFETCH(QString, puntos);
        const std::optional<double> r = PuntosClicFormas(qint16(boton), qint16(puntuacion), mostrado, paso, pmf, ptf);
        QCOMPARE(r ? QString::number(*r) : QString(), puntos);
    }

    // Red and blue clicks on the board: one step down to the lowest score, none
    // past it, none at the highest, none on the other round's label.
    void clicsEnTablero_data() { AgregarMotores(); }
    void clicsEnTablero()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaFormas mesa(prueba);
        mesa.Area(QStringLiteral("areini = 5, arernd = 2"));
        mesa.Cargar();
        mesa.Iniciar();
        TableroFormas& t = mesa.tablero;
        t.ElegirNivel(2);
        mesa.Fila(QStringLiteral("nivel1"), QStringLiteral("J1"), 1, -4.7);
        t.CalcularPuntajesFormas();
        QCOMPARE(FormatoPuntaje(t.estado().puntajes[0].rojo1), QStringLiteral("5.3"));
        t.PulsarPuntaje(0, 1, 1, TableroFormas::kIzquierdo);
        QCOMPARE(FormatoPuntaje(t.estado().puntajes[0].rojo1), QStringLiteral("5.0"));
        t.PulsarPuntaje(0, 1, 1, TableroFormas::kIzquierdo); // at the lowest
        t.PulsarPuntaje(0, 2, 1, TableroFormas::kDerecho);   // blue at the highest
        t.PulsarPuntaje(0, 1, 2, TableroFormas::kIzquierdo); // round 2 while round 1 runs
        QCOMPARE(FilasDiario(mesa.base), QStringLiteral("nivel1 J1 1 1 1 -4.7, nivel2 J1 1 1 1 -0.3"));
        t.PulsarPuntaje(1, 2, 1, TableroFormas::kIzquierdo);
        QCOMPARE(FormatoPuntaje(t.estado().puntajes[1].azul1), QStringLiteral("9.7"));
        QCOMPARE(Cuenta(mesa.base, QStringLiteral("juez = 'J2' and color = 2 and operacion = 'nivel2'")), qint64(1));
    }

    // The reset of one colour: every judge's rows of that colour in the round
    // give way to one row of minus level 1's cap; the other colour stays. Outside
    // a round it does nothing.
    void reinicio_data() { AgregarMotores(); }
    void reinicio()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaFormas mesa(prueba);
        mesa.Area(QStringLiteral("arekjf = 5, aremi1 = 3"));
        mesa.Cargar();
        TableroFormas& t = mesa.tablero;
        t.ReiniciarColorFormas(2);
        QCOMPARE(Cuenta(mesa.base, QStringLiteral("1 = 1")), qint64(0));
        mesa.Iniciar();
        mesa.Fila(QStringLiteral("nivel1"), QStringLiteral("J1"), 2, -1);
        mesa.Fila(QStringLiteral("nivel2"), QStringLiteral("J4"), 2, -2);
        mesa.Fila(QStringLiteral("nivel1"), QStringLiteral("J1"), 1, -1);
        t.ElegirNivel(2);
        t.ReiniciarColorFormas(2);
        QCOMPARE(FilasDiario(mesa.base), QStringLiteral("nivel1 J1 1 1 1 -1, nivel2 J1 1 1 2 -3, nivel2 J2 1 1 2 -3, "
                                                        "nivel2 J3 1 1 2 -3, nivel2 J4 1 1 2 -3, nivel2 J5 1 1 2 -3"));
        for (int j = 0; j < 5; ++j)
            QCOMPARE(FormatoPuntaje(t.estado().puntajes[size_t(j)].azul1), QStringLiteral("7.0"));
        QCOMPARE(FormatoPuntaje(t.estado().puntajes[0].rojo1), QStringLiteral("9.0"));
    }

    // A held button is one press; released and pressed again, a second one. A
    // pad unplugged while held reads as released, so plugged in again it acts.
    void unaFilaPorPulsacion_data() { AgregarMotores(); }
    void unaFilaPorPulsacion()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaJoysticksFormas mesa(prueba);
        mesa.mandos->Conectar(0, kModeloGenius);
        QCOMPARE(mesa.joysticks.Detectar()[0], true);
        QCOMPARE(mesa.Sondear(0, MascaraBoton(4)), 1);
        for (int poll = 0; poll < 10; ++poll)
            QCOMPARE(mesa.Sondear(0, MascaraBoton(4)), 0);
        mesa.Sondear(0, 0);
        QCOMPARE(mesa.Sondear(0, MascaraBoton(5) | MascaraBoton(6)), 2);
        mesa.mandos->Desconectar(0);
        QCOMPARE(mesa.Sondear(0, 0), 0);
        mesa.mandos->Conectar(0, kModeloGenius);
        QCOMPARE(mesa.Sondear(0, MascaraBoton(5)), 1);
        QCOMPARE(FilasDiario(mesa.mesa.base), QStringLiteral("nivel1 J1 1 1 1 -0.1, nivel1 J1 1 1 1 -0.1, "
                                                             "nivel1 J1 1 1 2 -0.1, nivel1 J1 1 1 1 -0.1"));
        QCOMPARE(FormatoPuntaje(mesa.mesa.tablero.estado().puntajes[0].rojo1), QStringLiteral("9.7"));
    }

    // Who and when a pad acts: a model without a map, a judge the area does not
    // have, level 4 and the time between rounds write nothing; monitoring reads
    // the buttons between rounds.
    void quienActua_data() { AgregarMotores(); }
    void quienActua()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaJoysticksFormas mesa(prueba);
        mesa.mandos->Conectar(0, kModeloGenius);
        mesa.mandos->Conectar(1, kSinMapa);
        mesa.mandos->Conectar(3, kModeloGenius);
        QCOMPARE(mesa.joysticks.Detectar(), (std::array<bool, kJuecesFormas>{true, true, false, true, false}));
        QCOMPARE(mesa.Sondear(1, MascaraBoton(4)), 0); // no map: the press is used up
        QCOMPARE(mesa.Sondear(3, MascaraBoton(4)), 0); // three judges: id 3 has none
        EstadoFormas& e = mesa.mesa.tablero.Editable();
        e.NivelA = 4;
        QCOMPARE(mesa.Sondear(0, MascaraBoton(4)), 0);
        e.NivelA = 3;
        QCOMPARE(mesa.Sondear(0, MascaraBoton(4)), 1); // level 4 left it armed
        mesa.Sondear(0, 0);
        e.Start = false;
        QCOMPARE(mesa.Sondear(0, MascaraBoton(11)), 0);
        mesa.Sondear(0, 0);
        e.Monitoreo = true;
        QCOMPARE(mesa.Sondear(0, MascaraBoton(11) | MascaraBoton(6)), 2);
        QCOMPARE(FilasDiario(mesa.mesa.base), QStringLiteral("nivel3 J1 1 1 2 -0.5"));
        QVERIFY(mesa.mesa.mensajero.mostrados.isEmpty());
    }

    // A judge's clear takes the judge's rows of that colour in the round away,
    // a phone's running total among them: the judge's score is the round's
    // starting one again. The other colour and the other judges keep theirs.
    void borrarJuez_data() { AgregarMotores(); }
    void borrarJuez()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaJoysticksFormas mesa(prueba);
        mesa.mandos->Conectar(0, kModeloGenius);
        QCOMPARE(mesa.joysticks.Detectar()[0], true);
        mesa.mesa.Fila(QStringLiteral("total"), QStringLiteral("J1"), 1, 8);
        mesa.mesa.Fila(QStringLiteral("nivel1"), QStringLiteral("J2"), 1, -1);
        QCOMPARE(mesa.Sondear(0, MascaraBoton(4) | MascaraBoton(6)), 2);
        const EstadoFormas& e = mesa.mesa.tablero.estado();
        QCOMPARE(FormatoPuntaje(e.puntajes[0].rojo1), QStringLiteral("7.9"));
        mesa.Sondear(0, 0);
        QCOMPARE(mesa.Sondear(0, MascaraBoton(11)), 1);
        QCOMPARE(FilasDiario(mesa.mesa.base), QStringLiteral("nivel1 J2 1 1 1 -1, nivel1 J1 1 1 2 -0.1"));
        QCOMPARE(FormatoPuntaje(e.puntajes[0].rojo1), QStringLiteral("10.0"));
        QCOMPARE(FormatoPuntaje(e.puntajes[0].azul1), QStringLiteral("9.9"));
        QCOMPARE(FormatoPuntaje(e.puntajes[1].rojo1), QStringLiteral("9.0"));
    }

    // Direct decision by pads: red then blue leaves the blue decision alone;
    // red's withdrawal removes only docked blue points of the round.
    void decisionDirecta_data() { AgregarMotores(); }
    void decisionDirecta()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaJoysticksFormas mesa(prueba, QStringLiteral("areffd = 1"));
        mesa.mandos->Conectar(0, kModeloGenius);
        mesa.joysticks.Detectar();
        for (int numero : {4, 6, 1}) {
            QCOMPARE(mesa.Sondear(0, MascaraBoton(numero)), 1);
            mesa.Sondear(0, 0);
        }
        QCOMPARE(FilasDiario(mesa.mesa.base), QStringLiteral("nivel3 J1 1 1 1 -1"));
        QCOMPARE(mesa.mesa.tablero.estado().ScoreAk, qint16(1));
    }
};

QTEST_MAIN(PruebaEntradasFormas)
#include "tst_entradas_formas.moc"
