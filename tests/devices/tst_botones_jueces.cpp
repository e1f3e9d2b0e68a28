#include "apoyo/BaseDePrueba.h"
#include "apoyo/JoysticksDePrueba.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "devices/BotonesJueces.h"
#include "devices/ModuloJoystick.h"

#include <QtTest/QTest>

using namespace zeplar;
using pruebas::JoysticksDePrueba;

namespace {

using A = AccionJoystick;

// The default model 12339 maps buttons 4, 5 (red add), 1 (red take), 11 (red
// clear), 6, 7 (blue add), 2 (blue take), 10 (blue clear).
constexpr quint16 kGenius = 12339;

// Presses by index: bit b for button index b.
quint32 Mascara(std::initializer_list<int> indices)
{
    quint32 mascara = 0;
    for (int indice : indices)
        mascara |= 1u << indice;
    return mascara;
}

struct Jueces {
    Jueces() : mandos(new JoysticksDePrueba), modulo(std::unique_ptr<DispositivosJoystick>(mandos)), botones(modulo) {}

    JoysticksDePrueba* mandos;
    ModuloJoystick modulo;
    BotonesJueces botones;
};

} // namespace

// The judges' buttons as a scoreboard polls them.
class TstBotonesJueces : public QObject {
    Q_OBJECT

private slots:
    // The detection marks the ids that hold a device, loads the maps of the
    // judges' devices only (a model without a row gets zeros) and arms the
    // judges' buttons.
    void deteccion_data() { pruebas::AgregarMotores(); }
    void deteccion()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Sesion sesion;
        TextosPorClave textos;
        ReiniciarMapasJoystick(prueba.base(), textos, sesion);
        Jueces jueces;
        jueces.mandos->Conectar(0, kGenius);
        jueces.mandos->Conectar(1, 999);
        jueces.mandos->Conectar(3, 6);
        jueces.mandos->Conectar(7, 6);
        jueces.botones.PonerMapa(2, {9, 9, 9, 9, 9, 9, 9, 9});
        const auto presentes = jueces.botones.Detectar(prueba.base(), 2);
        QCOMPARE(presentes, (std::array<bool, 5>{true, true, false, true, false}));
        QCOMPARE(jueces.botones.Mapa(0), (BotonesAcciones{4, 5, 1, 11, 6, 7, 2, 10}));
        QCOMPARE(jueces.botones.Mapa(1), BotonesAcciones{});
        QCOMPARE(jueces.botones.Mapa(2), (BotonesAcciones{9, 9, 9, 9, 9, 9, 9, 9})); // absent: kept
        QCOMPARE(jueces.botones.Mapa(3), BotonesAcciones{}); // beyond the last judge: no map
        for (int boton = 0; boton <= BotonesJueces::kBotones; ++boton) {
            QVERIFY(jueces.botones.Armado(2, boton));
            QVERIFY(!jueces.botones.Armado(3, boton));
        }
        QCOMPARE(jueces.modulo.EstadoJoystick.dwSize, 52u);
        QCOMPARE(jueces.modulo.EstadoJoystick.dwFlags, 255u);

        // A device whose model has no map is green and does nothing.
        jueces.mandos->PonerBotones(1, 0x1FFF);
        for (const PulsacionJuez& pulsacion : jueces.botones.Sondear(1, true))
            QCOMPARE(pulsacion.accion, std::nullopt);
    }

    // A held button is one press; released and pressed again, a second one.
    // Every scanned button 1 to 13 behaves alike; 14 and above are never read.
    void pulsacionSostenida_data()
    {
        QTest::addColumn<int>("boton");
        for (int boton = 0; boton <= BotonesJueces::kBotones + 1; ++boton)
            QTest::addRow("%d", boton + 1) << boton;
    }
    void pulsacionSostenida()
    {
        QFETCH(int, boton);
        Jueces jueces;
        jueces.mandos->Conectar(0, kGenius, 32);
        jueces.botones.Armar(3);
        const QList<PulsacionJuez> una{{boton, std::nullopt}};
        const QList<PulsacionJuez> ninguna;
        const bool leido = boton <= BotonesJueces::kBotones;
        jueces.mandos->PonerBotones(0, Mascara({boton}));
        QCOMPARE(jueces.botones.Sondear(0, true), leido ? una : ninguna);
        for (int poll = 0; poll < 3; ++poll)
            QCOMPARE(jueces.botones.Sondear(0, true), ninguna);
        jueces.mandos->PonerBotones(0, 0);
        QCOMPARE(jueces.botones.Sondear(0, true), ninguna);
        jueces.mandos->PonerBotones(0, Mascara({boton}));
        QCOMPARE(jueces.botones.Sondear(0, true), leido ? una : ninguna);
    }

    // The first action whose map names the button decides, in action order:
    // no other action of that button is offered.
    void primeraAccion_data()
    {
        QTest::addColumn<BotonesAcciones>("mapa");
        QTest::addColumn<int>("boton");
        QTest::addColumn<std::optional<AccionJoystick>>("accion");
        const BotonesAcciones genius{4, 5, 1, 11, 6, 7, 2, 10};
        QTest::newRow("rojo superior") << genius << 3 << std::optional(A::RojoSumarSuperior);
        QTest::newRow("rojo inferior") << genius << 4 << std::optional(A::RojoSumarInferior);
        QTest::newRow("rojo restar") << genius << 0 << std::optional(A::RojoRestar);
        QTest::newRow("rojo borrar") << genius << 10 << std::optional(A::RojoBorrar);
        QTest::newRow("azul superior") << genius << 5 << std::optional(A::AzulSumarSuperior);
        QTest::newRow("azul inferior") << genius << 6 << std::optional(A::AzulSumarInferior);
        QTest::newRow("azul restar") << genius << 1 << std::optional(A::AzulRestar);
        QTest::newRow("azul borrar") << genius << 9 << std::optional(A::AzulBorrar);
        QTest::newRow("sin accion") << genius << 7 << std::optional<AccionJoystick>();
        QTest::newRow("restar antes que sumar azul")
            << BotonesAcciones{0, 0, 3, 0, 3, 0, 0, 0} << 2 << std::optional(A::RojoRestar);
        QTest::newRow("borrar rojo antes que restar azul")
            << BotonesAcciones{0, 0, 0, 8, 0, 0, 8, 8} << 7 << std::optional(A::RojoBorrar);
        QTest::newRow("un cero no es un boton") << BotonesAcciones{} << -1 << std::optional<AccionJoystick>();
    }
    void primeraAccion()
    {
        QFETCH(BotonesAcciones, mapa);
        QFETCH(int, boton);
        QFETCH(std::optional<AccionJoystick>, accion);
        Jueces jueces;
        jueces.botones.PonerMapa(1, mapa);
        QCOMPARE(jueces.botones.PrimeraAccion(1, boton), accion);
        if (boton < 0)
            return;
        jueces.mandos->Conectar(1, kGenius);
        jueces.botones.Armar(1);
        jueces.mandos->PonerBotones(1, Mascara({boton}));
        QCOMPARE(jueces.botones.Sondear(1, true), (QList<PulsacionJuez>{{boton, accion}}));
    }

    // Several buttons down in one poll come in button order.
    void variosBotones()
    {
        Jueces jueces;
        jueces.mandos->Conectar(2, kGenius);
        jueces.botones.Armar(3);
        jueces.botones.PonerMapa(2, {4, 5, 1, 11, 6, 7, 2, 10});
        jueces.mandos->PonerBotones(2, Mascara({9, 0, 3}));
        QCOMPARE(jueces.botones.Sondear(2, true),
                 (QList<PulsacionJuez>{{0, A::RojoRestar}, {3, A::RojoSumarSuperior}, {9, A::AzulBorrar}}));
        jueces.mandos->PonerBotones(2, Mascara({0, 3, 5}));
        QCOMPARE(jueces.botones.Sondear(2, true), (QList<PulsacionJuez>{{5, A::AzulSumarSuperior}}));
    }

    // Outside a bout and monitoring nothing is read into the flags: a button
    // held before the start acts at the first scan, once.
    void sostenidoAntesDelInicio()
    {
        Jueces jueces;
        jueces.mandos->Conectar(0, kGenius);
        jueces.botones.Armar(2);
        jueces.mandos->PonerBotones(0, Mascara({3}));
        const int lecturas = jueces.mandos->lecturas;
        QCOMPARE(jueces.botones.Sondear(0, false), QList<PulsacionJuez>{});
        QCOMPARE(jueces.botones.Sondear(0, false), QList<PulsacionJuez>{});
        QCOMPARE(jueces.mandos->lecturas, lecturas + 2);
        QVERIFY(jueces.botones.Armado(0, 3));
        QCOMPARE(jueces.botones.Sondear(0, true), (QList<PulsacionJuez>{{3, std::nullopt}}));
        QCOMPARE(jueces.botones.Sondear(0, true), QList<PulsacionJuez>{});
    }

    // A judge whose device is absent or unplugged never presses anything, not
    // even with what the judge polled before left in the shared record.
    void juezSinMando()
    {
        Jueces jueces;
        jueces.mandos->Conectar(0, kGenius);
        jueces.mandos->Conectar(1, kGenius);
        jueces.botones.Armar(3);
        jueces.mandos->PonerBotones(0, Mascara({3, 4}));
        QCOMPARE(jueces.botones.Sondear(0, true).size(), 2);
        QCOMPARE(jueces.botones.Sondear(2, true), QList<PulsacionJuez>{});
        QCOMPARE(jueces.modulo.ResultadoJoystick, kJoystickDesconectado);
        jueces.mandos->PonerBotones(1, Mascara({6}));
        jueces.mandos->Desconectar(1);
        QCOMPARE(jueces.botones.Sondear(1, true), QList<PulsacionJuez>{});
        QCOMPARE(jueces.botones.Sondear(7, true), QList<PulsacionJuez>{});
        QCOMPARE(jueces.botones.NuevasPulsaciones(5, Mascara({1})), QList<PulsacionJuez>{});
    }
};

QTEST_GUILESS_MAIN(TstBotonesJueces)
#include "tst_botones_jueces.moc"
