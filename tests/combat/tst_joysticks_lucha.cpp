#include "apoyo/JoysticksDePrueba.h"
#include "apoyo_MesaLucha.h"
#include "combat/JoysticksLucha.h"
#include "devices/ModuloJoystick.h"

#include <QtCore/QRegularExpression>
#include <QtTest/QTest>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// The default model 12339: buttons 4 and 5 add to red, 1 takes one back, 11
// clears; 6 and 7 add to blue, 2 takes one back, 10 clears.
constexpr quint16 kGenius = 12339;
constexpr quint16 kModeloPrueba = 777;

quint32 Boton(int numero)
{
    return 1u << (numero - 1);
}

// Four judges' pads on the combat rules of area 1, the area's judges "1" to "4".
struct MesaJoysticks {
    explicit MesaJoysticks(BaseDePrueba& prueba)
        : mesa(prueba), mandos(new JoysticksDePrueba), modulo(std::unique_ptr<DispositivosJoystick>(mandos)),
          joysticks(mesa.tablero, modulo)
    {
        Creacion creacion(mesa.base, mesa.textos, mesa.sesion);
        CrearTablaMaejoy(creacion);
        for (int id = 0; id < kJuecesLucha; ++id)
            mandos->Conectar(id, kGenius);
        mesa.Area(QStringLiteral("arekjl = 4"));
        mesa.tablero.Cargar();
    }
    void Detectar() { QCOMPARE(joysticks.Detectar(), (std::array<bool, kJuecesLucha>{true, true, true, true})); }
    // The judge holds these buttons (none: all up) for one poll; the rows it wrote.
    int Sondear(int juez, quint32 botones)
    {
        mandos->PonerBotones(juez, botones);
        return joysticks.Sondear(juez);
    }
    EstadoLucha& e() { return mesa.tablero.EstadoEditable(); }

    MesaLucha mesa;
    JoysticksDePrueba* mandos;
    ModuloJoystick modulo;
    JoysticksLucha joysticks;
};

} // namespace

// The judges' joysticks on the combat scoreboard, with pads a test presses.
class PruebaJoysticksLucha : public QObject {
    Q_OBJECT

private slots:
    // A held button is one row, however long it is held; released and pressed
    // again, a second one. Every scanned button acts; the fourteenth is not scanned.
    void unaFilaPorPulsacion_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("filas");
        for (const char* motor : {"Access", "MySql"})
            for (int numero : {1, 7, 13, 14})
                QTest::addRow("%s, button %d", motor, numero)
                    << QString::fromLatin1(motor) << numero << (numero <= 13 ? 2 : 0);
    }
    void unaFilaPorPulsacion()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(int, numero);
        QFETCH(int, filas);
        MesaJoysticks mesa(prueba);
        MapaJoystick mapa;
        mapa.modelo = qint16(kModeloPrueba);
        mapa.botones[size_t(AccionJoystick::AzulSumarInferior)] = qint16(numero);
        GrabarMapaJoystick(mesa.mesa.base, mapa);
        mesa.mandos->Conectar(2, kModeloPrueba);
        mesa.Detectar();
        mesa.e().Start = true;
        mesa.e().Ronda = 2;
        for (int poll = 0; poll < 20; ++poll)
            mesa.Sondear(2, Boton(numero));
        mesa.Sondear(2, 0);
        mesa.Sondear(2, Boton(numero));
        mesa.Sondear(2, Boton(numero));
        QCOMPARE(Cuenta(mesa.mesa.base, QStringLiteral("juez = '3' and operacion = 'sumar' and color = 2 and "
                                                       "puntos = 1 and area = 1 and round = 2")),
                 qint64(filas));
        QCOMPARE(Cuenta(mesa.mesa.base, QStringLiteral("1 = 1")), qint64(filas));
        QCOMPARE(mesa.e().contadores.jueces[2].A1p, filas);
    }

    // The first action that names the button decides, and when its condition
    // fails (no points to take back) nothing is written: no later action is
    // tried. A take-back is one point, a clear all of the judge's points.
    void primeraAccion_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<BotonesAcciones>("mapa");
        QTest::addColumn<int>("rojos");
        QTest::addColumn<int>("azules");
        QTest::addColumn<QString>("fila");
        const BotonesAcciones restarRojoOSumarAzul{0, 0, 3, 0, 3, 0, 0, 0};
        const BotonesAcciones sumarOBorrarRojo{0, 3, 0, 3, 0, 0, 0, 0};
        const BotonesAcciones borrarRojo{0, 0, 0, 3, 0, 0, 0, 0};
        const BotonesAcciones restarAzul{0, 0, 0, 0, 0, 0, 3, 0};
        const BotonesAcciones borrarAzulOSumarRojo{3, 0, 0, 0, 0, 0, 0, 3};
        for (const char* motor : {"Access", "MySql"}) {
            const auto fila = [motor](const char* caso) -> QTestData& {
                return QTest::addRow("%s, %s", motor, caso) << QString::fromLatin1(motor);
            };
            fila("take-back at 0, blue add not tried") << restarRojoOSumarAzul << 0 << 0 << QString();
            fila("take-back of red") << restarRojoOSumarAzul << 2 << 0 << QStringLiteral("restar 1 1 1 1 -1");
            fila("add before clear") << sumarOBorrarRojo << 2 << 0 << QStringLiteral("sumar 1 1 1 1 1");
            fila("clear 7 red points") << borrarRojo << 7 << 3 << QStringLiteral("restar 1 1 1 1 -7");
            fila("clear red at 0") << borrarRojo << 0 << 3 << QString();
            fila("take-back of blue at 0") << restarAzul << 4 << 0 << QString();
            fila("take-back of blue") << restarAzul << 0 << 4 << QStringLiteral("restar 1 1 1 2 -1");
            fila("red add before blue clear") << borrarAzulOSumarRojo << 0 << 5 << QStringLiteral("sumar 1 1 1 1 1");
            fila("unmapped") << BotonesAcciones{} << 1 << 1 << QString();
        }
    }
    void primeraAccion()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(BotonesAcciones, mapa);
        QFETCH(int, rojos);
        QFETCH(int, azules);
        QFETCH(QString, fila);
        MesaJoysticks mesa(prueba);
        BaseDatos& base = mesa.mesa.base;
        mesa.Detectar();
        mesa.joysticks.botones().PonerMapa(0, mapa);
        if (rojos > 0)
            FilaTelefono(base, QStringLiteral("sumar"), QStringLiteral("1"), 1, rojos);
        if (azules > 0)
            FilaTelefono(base, QStringLiteral("sumar"), QStringLiteral("1"), 2, azules);
        mesa.e().Start = true;
        mesa.mesa.tablero.RecalcularFallosLucha();
        const QString antes = FilasDiario(base);

        QCOMPARE(mesa.Sondear(0, Boton(3)), fila.isEmpty() ? 0 : 1);
        const QString despues = FilasDiario(base);
        QCOMPARE(despues.mid(antes.size()).remove(QRegularExpression(QStringLiteral("^, "))), fila);
    }

    // Buttons act only while a bout runs or monitoring is on; a button held
    // before then acts at the first poll that reads it. A bout keeps its
    // polls: the monitoring button does nothing while it runs.
    void soloEnCombateOMonitoreo_data() { AgregarMotores(); }
    void soloEnCombateOMonitoreo()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaJoysticks mesa(prueba);
        mesa.Detectar();
        for (int poll = 0; poll < 5; ++poll)
            QCOMPARE(mesa.Sondear(0, Boton(4)), 0);
        mesa.e().Start = true;
        QCOMPARE(mesa.Sondear(0, Boton(4)), 1);
        QCOMPARE(mesa.Sondear(0, Boton(4)), 0);
        QVERIFY(!mesa.joysticks.AlternarMonitoreo());
        QVERIFY(!mesa.e().Monitoreo);

        mesa.e().Start = false;
        QCOMPARE(mesa.Sondear(0, 0), 0);
        QCOMPARE(mesa.Sondear(0, Boton(6)), 0);
        QVERIFY(mesa.joysticks.AlternarMonitoreo());
        QVERIFY(mesa.e().Monitoreo);
        QCOMPARE(mesa.Sondear(0, Boton(6)), 1);
        QVERIFY(mesa.joysticks.AlternarMonitoreo());
        QVERIFY(!mesa.e().Monitoreo);
        QCOMPARE(mesa.Sondear(0, 0), 0);
        QCOMPARE(mesa.Sondear(0, Boton(6)), 0);
        QCOMPARE(FilasDiario(mesa.mesa.base), QStringLiteral("sumar 1 1 1 1 1, sumar 1 1 1 2 1"));
    }

    // An unplugged pad reads released: its judge writes nothing, and the
    // other judges go on with their own ids. The pad of a judge the area
    // does not have never scores.
    void juezDesenchufado_data() { AgregarMotores(); }
    void juezDesenchufado()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaJoysticks mesa(prueba);
        mesa.Detectar();
        mesa.e().Start = true;
        mesa.mandos->PonerBotones(1, Boton(4));
        mesa.mandos->Desconectar(1);
        QCOMPARE(mesa.joysticks.Sondear(1), 0);
        QCOMPARE(mesa.Sondear(2, Boton(7)), 1);
        QCOMPARE(mesa.joysticks.Sondear(1), 0);
        mesa.mandos->Conectar(1, kGenius);
        QCOMPARE(mesa.Sondear(1, Boton(5)), 1);

        mesa.mesa.Area(QStringLiteral("arekjl = 3"));
        mesa.mesa.tablero.CargarAreaLucha();
        mesa.Detectar();
        QCOMPARE(mesa.Sondear(3, Boton(4)), 0);
        QCOMPARE(mesa.Sondear(3, 0), 0);
        QCOMPARE(mesa.Sondear(3, Boton(4)), 0);
        QCOMPARE(FilasDiario(mesa.mesa.base), QStringLiteral("sumar 3 1 1 2 1, sumar 2 1 1 1 1"));
    }
};

QTEST_MAIN(PruebaJoysticksLucha)
#include "tst_joysticks_lucha.moc"
