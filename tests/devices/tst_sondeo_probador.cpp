#include "apoyo/JoysticksDePrueba.h"
#include "apoyo/SonidosDePrueba.h"
#include "devices/ModuloJoystick.h"
#include "devices/SondeoProbador.h"

#include <QtCore/QFile>
#include <QtTest/QTest>

using namespace zeplar;
using pruebas::JoysticksDePrueba;
using pruebas::SonidosDePrueba;

namespace {

// One tester over a device plugged in at id 0, with the program-wide state of
// its own; a second tester shares that state.
struct Probador {
    explicit Probador(quint16 botones = 32)
        : mandos(new JoysticksDePrueba), modulo(std::unique_ptr<DispositivosJoystick>(mandos)),
          sondeo(modulo, estado, sonidos, QStringLiteral("/z/snd"))
    {
        mandos->Conectar(0, 6, botones, 6);
        sondeo.Iniciar();
        sondeo.Sondear(0);
        sonidos.reproducidos.clear();
    }

    QStringList Sonidos() { return sonidos.Oidos(); }
    std::optional<qint16> Pulsar(quint32 botones)
    {
        mandos->PonerBotones(0, botones);
        return sondeo.Sondear(0);
    }

    JoysticksDePrueba* mandos;
    ModuloJoystick modulo;
    EstadoProbadores estado;
    SonidosDePrueba sonidos;
    SondeoProbador sondeo;
};

} // namespace

// What one poll of a gamepad tester does.
class TstSondeoProbador : public QObject {
    Q_OBJECT

private slots:
    // Entries name the id from 1, the axes after two blanks, and the model code.
    void entradas_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<quint16>("producto");
        QTest::addColumn<quint16>("ejes");
        QTest::addColumn<quint16>("botones");
        QTest::addColumn<QString>("texto");
        QTest::newRow("modelo 6") << 0 << quint16(6) << quint16(2) << quint16(12)
                                  << QStringLiteral("Joystick 1 -  2 Axes 12 Buttons (Modelo 6)");
        QTest::newRow("negativo") << 3 << quint16(49686) << quint16(6) << quint16(32)
                                  << QStringLiteral("Joystick 4 -  6 Axes 32 Buttons (Modelo -15850)");
        QTest::newRow("id 15") << 15 << quint16(32767) << quint16(0) << quint16(4)
                               << QStringLiteral("Joystick 16 -  0 Axes 4 Buttons (Modelo 32767)");
    }
    void entradas()
    {
        QFETCH(int, id);
        QFETCH(quint16, producto);
        QFETCH(quint16, ejes);
        QFETCH(quint16, botones);
        QFETCH(QString, texto);
        auto* mandos = new JoysticksDePrueba;
        ModuloJoystick modulo{std::unique_ptr<DispositivosJoystick>(mandos)};
        EstadoProbadores estado;
        SonidosDePrueba sonidos;
        SondeoProbador sondeo(modulo, estado, sonidos, QStringLiteral("snd"));
        mandos->Conectar(id, producto, botones, ejes);
        const QList<EntradaJoystick> entradas = sondeo.ListarDispositivos();
        QCOMPARE(entradas.size(), 1);
        QCOMPARE(entradas.first().texto, texto);
        QCOMPARE(entradas.first().id, id);
        QCOMPARE(entradas.first().modelo, CodigoModelo(producto));
        QCOMPARE(modulo.EstadoJoystick.dwSize, 52u);
        QCOMPARE(modulo.EstadoJoystick.dwFlags, 255u);
    }

    // Devices at ids 0 and 1: two entries; without a device, none.
    void listaDeDispositivos()
    {
        Probador probador;
        probador.mandos->Conectar(1, 616);
        const QList<EntradaJoystick> entradas = probador.sondeo.ListarDispositivos();
        QCOMPARE(entradas.size(), 2);
        QCOMPARE(entradas.at(1).id, 1);
        QCOMPARE(entradas.at(1).modelo, qint16(616));
        probador.mandos->Desconectar(0);
        probador.mandos->Desconectar(1);
        QVERIFY(probador.sondeo.ListarDispositivos().isEmpty());
    }

    // Shapes beyond the device's buttons stay light grey; their press still
    // sounds (sX.wav) but writes nothing into the focused box.
    void botonesNoDisponibles()
    {
        Probador probador(10);
        for (int b = 0; b < 32; ++b)
            QCOMPARE(probador.sondeo.Boton(b), b < 10 ? EstadoBoton::Suelto : EstadoBoton::NoDisponible);
        probador.sondeo.EnfocarCaja(3);
        QCOMPARE(probador.Pulsar(1u << 11), std::nullopt);
        QCOMPARE(probador.sondeo.Boton(11), EstadoBoton::NoDisponible);
        QCOMPARE(probador.Sonidos(), QStringList{QStringLiteral("sX.wav")});
    }

    // A held button writes and sounds once; a new press writes and sounds again.
    void pulsacionSostenida()
    {
        Probador probador;
        probador.sondeo.EnfocarCaja(2);
        QCOMPARE(probador.sondeo.CajaEnfocada(), 2);
        QCOMPARE(probador.Pulsar(1u << 4), std::optional<qint16>(5));
        QCOMPARE(probador.sondeo.Boton(4), EstadoBoton::Pulsado);
        QCOMPARE(probador.Pulsar(1u << 4), std::nullopt);
        QCOMPARE(probador.Pulsar(1u << 4), std::nullopt);
        QCOMPARE(probador.Sonidos(), QStringList{QStringLiteral("s4.wav")});
        QCOMPARE(probador.Pulsar(0), std::nullopt);
        QCOMPARE(probador.sondeo.Boton(4), EstadoBoton::Suelto);
        QCOMPARE(probador.Pulsar(1u << 4), std::optional<qint16>(5));
        QCOMPARE(probador.Sonidos(), QStringList{QStringLiteral("s4.wav")});
        // Without a focused box a press only shows and sounds.
        probador.sondeo.DesenfocarCaja();
        probador.Pulsar(0);
        QCOMPARE(probador.Pulsar(1u << 4), std::nullopt);
        QCOMPARE(probador.Sonidos(), QStringList{QStringLiteral("s4.wav")});
    }

    // Presses of one poll are written in index order: the highest stays. Every
    // button up to 32 is handled alike.
    void variasPulsaciones_data()
    {
        QTest::addColumn<quint32>("botones");
        QTest::addColumn<qint16>("asignado");
        QTest::addColumn<QStringList>("sonidos");
        QTest::newRow("1 y 20") << (1u | 1u << 19) << qint16(20) << QStringList{"s0.wav", "sX.wav"};
        QTest::newRow("9 y 10") << (1u << 8 | 1u << 9) << qint16(10) << QStringList{"s8.wav", "sX.wav"};
        QTest::newRow("16") << (1u << 15) << qint16(16) << QStringList{"sX.wav"};
        QTest::newRow("32") << (1u << 31) << qint16(32) << QStringList{"sX.wav"};
    }
    void variasPulsaciones()
    {
        QFETCH(quint32, botones);
        QFETCH(qint16, asignado);
        QFETCH(QStringList, sonidos);
        Probador probador;
        probador.sondeo.EnfocarCaja(0);
        QCOMPARE(probador.Pulsar(botones), std::optional<qint16>(asignado));
        QCOMPARE(probador.Sonidos(), sonidos);
    }

    // Two testers open together share the arm flags: a press sounds once, for
    // the first that sees it, while each shows it on its own shapes.
    void dosProbadores()
    {
        Probador probador;
        SondeoProbador otro(probador.modulo, probador.estado, probador.sonidos, QStringLiteral("/z/snd"));
        otro.Sondear(0);
        probador.Sonidos();
        probador.Pulsar(1u << 2);
        QCOMPARE(otro.Sondear(0), std::nullopt);
        QCOMPARE(otro.Boton(2), EstadoBoton::Pulsado);
        QCOMPARE(probador.sondeo.Boton(2), EstadoBoton::Pulsado);
        QCOMPARE(probador.Sonidos(), QStringList{QStringLiteral("s2.wav")});
    }

    // The hat: a direction shows its arrow and sounds once; centred values
    // show none and stay silent.
    void sombrero()
    {
        Probador probador;
        PosicionJoystick& posicion = probador.mandos->Posicion(0);
        QCOMPARE(probador.sondeo.Flecha(), std::nullopt);
        for (quint32 centrado : {65535u, 36000u, 4501u}) {
            posicion.dwPOV = centrado;
            probador.sondeo.Sondear(0);
            QCOMPARE(probador.sondeo.Flecha(), std::nullopt);
        }
        QCOMPARE(probador.Sonidos(), QStringList{});
        posicion.dwPOV = 9000;
        probador.sondeo.Sondear(0);
        QCOMPARE(probador.sondeo.Flecha(), std::optional<int>(2));
        probador.sondeo.Sondear(0);
        QCOMPARE(probador.Sonidos(), QStringList{QStringLiteral("XY.wav")});
        posicion.dwPOV = 31500;
        probador.sondeo.Sondear(0);
        QCOMPARE(probador.sondeo.Flecha(), std::optional<int>(7));
        posicion.dwPOV = 0;
        probador.sondeo.Sondear(0);
        QCOMPARE(probador.sondeo.Flecha(), std::optional<int>(0));
        QCOMPARE(probador.Sonidos(), (QStringList{"XY.wav", "XY.wav"}));
    }

    // An axis sounds once each time it enters its low or high zone.
    void ejes()
    {
        Probador probador;
        PosicionJoystick& posicion = probador.mandos->Posicion(0);
        const auto mover = [&](quint32 x) {
            posicion.dwXpos = x;
            probador.sondeo.Sondear(0);
            return probador.Sonidos();
        };
        QCOMPARE(mover(0), QStringList{QStringLiteral("Ax.wav")});
        QCOMPARE(mover(0), QStringList{});
        QCOMPARE(mover(16382), QStringList{});
        QCOMPARE(mover(16383), QStringList{});
        QCOMPARE(mover(100), QStringList{QStringLiteral("Ax.wav")});
        QCOMPARE(mover(49152), QStringList{});
        QCOMPARE(mover(49153), QStringList{QStringLiteral("Ax.wav")});
        QCOMPARE(mover(65535), QStringList{});
        posicion.dwUpos = 0; // the second box, vertically
        probador.sondeo.Sondear(0);
        QCOMPARE(probador.Sonidos(), QStringList{QStringLiteral("Ax.wav")});
    }

    // Z moving by 1023 or less redraws without a sound; by 1024 or more after a
    // steady poll, Up.wav (down the scale) or Dn.wav (up the scale) once.
    void ejeZ_data()
    {
        QTest::addColumn<quint32>("desde");
        QTest::addColumn<quint32>("hasta");
        QTest::addColumn<QStringList>("sonidos");
        QTest::newRow("+1023") << 30000u << 31023u << QStringList{};
        QTest::newRow("+1024") << 30000u << 31024u << QStringList{"Dn.wav"};
        QTest::newRow("-1023") << 30000u << 28977u << QStringList{};
        QTest::newRow("-1024") << 30000u << 28976u << QStringList{"Up.wav"};
    }
    void ejeZ()
    {
        QFETCH(quint32, desde);
        QFETCH(quint32, hasta);
        QFETCH(QStringList, sonidos);
        Probador probador;
        PosicionJoystick& posicion = probador.mandos->Posicion(0);
        posicion.dwZpos = desde;
        probador.sondeo.Sondear(0);
        probador.sondeo.Sondear(0); // steady: arms the sound
        probador.Sonidos();
        posicion.dwZpos = hasta;
        probador.sondeo.Sondear(0);
        QCOMPARE(probador.sondeo.AnguloAguja(), std::optional<int>(SondeoProbador::AnguloEjeZ(hasta)));
        QCOMPARE(probador.Sonidos(), sonidos);
        if (sonidos.isEmpty())
            return;
        posicion.dwZpos = hasta + (hasta > desde ? 2000 : -2000); // moving on without a steady poll: silence
        probador.sondeo.Sondear(0);
        QCOMPARE(probador.Sonidos(), QStringList{});
    }

    void reglasDeDibujo()
    {
        QCOMPARE(SondeoProbador::AnguloEjeZ(0), 50);
        QCOMPARE(SondeoProbador::AnguloEjeZ(32767), 89);
        QCOMPARE(SondeoProbador::AnguloEjeZ(65535), 130);
        QCOMPARE(SondeoProbador::PosicionCruz(QSize(101, 51), 0, 65535), QPoint(0, 50));
        QCOMPARE(SondeoProbador::PosicionCruz(QSize(101, 51), 32767, 32767), QPoint(49, 24));
        QCOMPARE(SondeoProbador::PosicionCruz(QSize(101, 51), 65535, 0), QPoint(100, 0));
        for (int k = 0; k < 8; ++k)
            QCOMPARE(SondeoProbador::DireccionPov(quint32(k) * 4500), std::optional<int>(k));
    }

    // Every sound a tester plays ships as a wave file of ours.
    void sonidosEntregados()
    {
        const QString carpeta = QFINDTESTDATA("../../data/snd");
        QVERIFY(!carpeta.isEmpty());
        QStringList nombres{"sX", "Up", "Dn", "Ax", "XY"};
        for (int i = 0; i < 9; ++i)
            nombres << QStringLiteral("s%1").arg(i);
        for (const QString& nombre : std::as_const(nombres)) {
            QFile archivo(carpeta + QLatin1Char('/') + nombre + QStringLiteral(".wav"));
            QVERIFY2(archivo.open(QIODevice::ReadOnly), qPrintable(archivo.fileName()));
            const QByteArray cabecera = archivo.read(12);
            QVERIFY(cabecera.startsWith("RIFF") && cabecera.endsWith("WAVE"));
        }
    }

    // The window's resizes: Up.wav normal, Dn.wav minimised.
    void sonidosDeVentana()
    {
        Probador probador;
        probador.sondeo.SonarVentana(true);
        probador.sondeo.SonarVentana(false);
        QCOMPARE(probador.sonidos.reproducidos, (QStringList{"/z/snd/Dn.wav", "/z/snd/Up.wav"}));
    }
};

QTEST_GUILESS_MAIN(TstSondeoProbador)
#include "tst_sondeo_probador.moc"
