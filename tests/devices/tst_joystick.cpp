/*
 * Checks the joystick helpers that turn button words into binary text and bit tests, status codes
 * into text, and product ids into model codes and photo paths, and then the records a
 * ModuloJoystick shares between polls. The helper tests are data-driven: each *_data slot builds
 * rows, and the matching slot fetches one row per run. The last test hands a JoysticksDePrueba to
 * the module but keeps a raw pointer to it, so it can plug devices and set buttons while the
 * module owns it. It then checks that polling an empty id overwrites every field the previous
 * device left.
 */
#include "apoyo/JoysticksDePrueba.h"
#include "devices/Joystick.h"
#include "devices/ModuloJoystick.h"

#include <QtTest/QTest>

using namespace zeplar;
using pruebas::JoysticksDePrueba;

// The joystick helpers and the records every poller shares.
class TstJoystick : public QObject {
    Q_OBJECT

private slots:
    // Rows give a value, a minimum length and the expected text. The result is left-padded with
    // zeros up to the length but never cut, so 5 with length 2 still reads "101", and length 0
    // gives only the significant digits, 6 as "110".
    void enteroABinario_data()
    {
        QTest::addColumn<quint32>("valor");
        QTest::addColumn<int>("largo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("cero") << 0u << 32 << QString(32, u'0');
        QTest::newRow("cinco") << 5u << 32 << QString(29, u'0') + QStringLiteral("101");
        QTest::newRow("nunca se corta") << 5u << 2 << QStringLiteral("101");
        QTest::newRow("bit 31") << 0x80000000u << 32 << QStringLiteral("1") + QString(31, u'0');
        QTest::newRow("bits 0 y 31") << 0x80000001u << 32 << QStringLiteral("1") + QString(30, u'0') + QStringLiteral("1");
        QTest::newRow("largo 0") << 6u << 0 << QStringLiteral("110");
    }
    void enteroABinario()
    {
        QFETCH(quint32, valor);
        QFETCH(int, largo);
        QFETCH(QString, texto);
        QCOMPARE(EnteroABinario(valor, largo), texto);
    }

    // Button n is bit n - 1: the digit at position 32 - b of the binary text.
    void botonPulsado_data()
    {
        QTest::addColumn<quint32>("botones");
        QTest::addColumn<QList<int>>("pulsados");
        QTest::newRow("ninguno") << 0u << QList<int>{};
        QTest::newRow("solo el 32") << 0x80000000u << QList<int>{31};
        QTest::newRow("1 y 32") << 0x80000001u << QList<int>{0, 31};
        QTest::newRow("16 y 20") << (1u << 15 | 1u << 19) << QList<int>{15, 19};
    }
    // Each row is checked at all 32 positions against both BotonPulsado and the binary text; for
    // 0x80000001 the set {0, 31} means the last and first digits are '1'. Positions -1 and 32 lie
    // outside the word and read as not pressed, even with every bit set.
    void botonPulsado()
    {
        QFETCH(quint32, botones);
        QFETCH(QList<int>, pulsados);
        const QString digitos = EnteroABinario(botones, 32);
        for (int b = 0; b < 32; ++b) {
            QCOMPARE(BotonPulsado(botones, b), pulsados.contains(b));
            QCOMPARE(digitos.at(31 - b) == u'1', pulsados.contains(b));
        }
        QVERIFY(!BotonPulsado(botones, -1));
        QVERIFY(!BotonPulsado(0xFFFFFFFFu, 32));
    }

    // The codes 0 and 167 map to their own texts; any other code, such as 165 or -1, falls to
    // "Unknown".
    void textoEstado_data()
    {
        QTest::addColumn<qint32>("codigo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("0") << 0 << QStringLiteral("Connetcted");
        QTest::newRow("167") << 167 << QStringLiteral("Unplugged");
        QTest::newRow("165") << 165 << QStringLiteral("Unknown");
        QTest::newRow("-1") << -1 << QStringLiteral("Unknown");
    }
    void textoEstado()
    {
        QFETCH(qint32, codigo);
        QFETCH(QString, texto);
        QCOMPARE(TextoEstadoJoystick(codigo), texto);
    }

    // A slash is added only when the path does not already end in one; a path ending in a
    // backslash is kept as it is.
    void agregarBarra_data()
    {
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<QString>("resultado");
        QTest::newRow("sin barra") << QStringLiteral("/opt/zeplar") << QStringLiteral("/opt/zeplar/");
        QTest::newRow("con barra") << QStringLiteral("/opt/zeplar/") << QStringLiteral("/opt/zeplar/");
        QTest::newRow("barra invertida") << QStringLiteral("C:\\app\\") << QStringLiteral("C:\\app\\");
    }
    void agregarBarra()
    {
        QFETCH(QString, ruta);
        QFETCH(QString, resultado);
        QCOMPARE(AgregarBarra(ruta), resultado);
    }

    // The model code is the product id read as a signed 16-bit number.
    void codigoModelo_data()
    {
        QTest::addColumn<quint16>("producto");
        QTest::addColumn<qint16>("modelo");
        QTest::addColumn<QString>("foto");
        QTest::newRow("6") << quint16(6) << qint16(6) << QStringLiteral("Gamepad000006.jpg");
        QTest::newRow("616") << quint16(616) << qint16(616) << QStringLiteral("Gamepad000616.jpg");
        QTest::newRow("32767") << quint16(32767) << qint16(32767) << QStringLiteral("Gamepad032767.jpg");
        // 32768 is past the signed range, so it wraps to 32768 - 65536 = -32768. The photo name
        // then writes the sign before six zero-padded digits, giving "Gamepad-032768.jpg".
        QTest::newRow("32768") << quint16(32768) << qint16(-32768) << QStringLiteral("Gamepad-032768.jpg");
        // 49686 - 65536 = -15850, the model the other joystick tests use.
        QTest::newRow("49686") << quint16(49686) << qint16(-15850) << QStringLiteral("Gamepad-015850.jpg");
        QTest::newRow("65535") << quint16(65535) << qint16(-1) << QStringLiteral("Gamepad-000001.jpg");
        QTest::newRow("ninguno") << quint16(0) << qint16(0) << QStringLiteral("Gamepad000000.jpg");
    }
    void codigoModelo()
    {
        QFETCH(quint16, producto);
        QFETCH(qint16, modelo);
        QFETCH(QString, foto);
        QCOMPARE(CodigoModelo(producto), modelo);
        QCOMPARE(NombreFotoGamepad(modelo), foto);
        // The photo path joins directory and name with exactly one slash, whether or not the
        // directory already ends in one.
        QCOMPARE(RutaFotoGamepad(QStringLiteral("/img"), modelo), QStringLiteral("/img/") + foto);
        QCOMPARE(RutaFotoGamepad(QStringLiteral("/img/"), modelo), QStringLiteral("/img/") + foto);
    }

    // An id without a device reads product 0, result 167 and no button, never
    // what the device read before it left in the shared record; size and flags
    // are written only after an enumeration.
    void registrosCompartidos()
    {
        // The module takes ownership of the fake devices through the unique_ptr. The raw pointer
        // is usable only while modulo lives, and it is how the test plugs device 0 and sets its
        // input.
        auto* mandos = new JoysticksDePrueba;
        ModuloJoystick modulo{std::unique_ptr<DispositivosJoystick>(mandos)};
        // Device 0 reports product 49686 with 12 buttons and 4 axes, as LeerModelo and
        // CapacidadJoystick show below; 0b101 presses the first and third buttons.
        mandos->Conectar(0, 49686, 12, 4);
        mandos->PonerBotones(0, 0b101);
        mandos->Posicion(0).dwPOV = 9000;

        QCOMPARE(modulo.UltimoId(), 16);
        QCOMPARE(modulo.LeerModelo(0), qint16(-15850));
        QCOMPARE(modulo.CapacidadJoystick.wNumButtons, quint16(12));
        QCOMPARE(modulo.CapacidadJoystick.wNumAxes, quint16(4));
        QCOMPARE(modulo.Sondear(0), kJoystickConectado);
        QCOMPARE(modulo.BotonesLeidos(), 0b101u);
        QCOMPARE(modulo.EstadoJoystick.dwPOV, 9000u);
        // Before PrepararSondeos the size field stays 0, even after a successful poll.
        QCOMPARE(modulo.EstadoJoystick.dwSize, 0u);

        // Reading id 1 right after id 0 checks that the capabilities record is cleared rather than
        // keeping device 0's 12 buttons.
        QCOMPARE(modulo.LeerModelo(1), qint16(0));
        QCOMPARE(modulo.CapacidadJoystick.wNumButtons, quint16(0));
        QCOMPARE(modulo.Sondear(1), kJoystickDesconectado);
        QCOMPARE(modulo.ResultadoJoystick, kJoystickDesconectado);
        QCOMPARE(modulo.EstadoJoystick.dwButtons, 0u);
        // The empty poll resets the POV and the axes to their centred values and the buttons to 0,
        // so a caller reading the shared record sees no stale input from device 0.
        QCOMPARE(modulo.EstadoJoystick.dwPOV, kPovCentrado);
        QCOMPARE(modulo.EstadoJoystick.dwXpos, kEjeCentrado);
        QCOMPARE(modulo.BotonesLeidos(), 0u);

        // 52 bytes is thirteen 32-bit fields. The size and flags set here survive later polls, and
        // field 8 of Campos() is the button word.
        modulo.PrepararSondeos();
        QCOMPARE(modulo.EstadoJoystick.dwSize, 52u);
        QCOMPARE(modulo.EstadoJoystick.dwFlags, 255u);
        modulo.Sondear(0);
        QCOMPARE(modulo.EstadoJoystick.dwSize, 52u);
        QCOMPARE(modulo.EstadoJoystick.dwFlags, 255u);
        QCOMPARE(modulo.EstadoJoystick.Campos().at(8), 0b101u);
    }
};

// The tests use no widgets, so they run under a core application.
QTEST_GUILESS_MAIN(TstJoystick)
#include "tst_joystick.moc"
