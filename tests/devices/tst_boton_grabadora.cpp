/*
 * Tests a scoreboard's recorder button. A recordings fixture builds a station and a bout, and a
 * small wrapper ties a colour button and a timer to a BotonGrabadora whose clock reads the
 * fixture. The round test walks the button through load, filming and a scheduled end, letting the
 * timer finish the stop and rename until the new path arrives through videoCambiado and in the
 * bout. The press test writes two real files, queues one "yes" answer and counts beeps, playbacks
 * and notices for missing, non-video and video paths on both scoreboards.
 */
#include "apoyo_Grabaciones.h"
#include "devices/BotonGrabadora.h"
#include "ui/BotonColor.h"

#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace zeplar;
using pruebas::BaseDePrueba;
using pruebas::Grabaciones;

namespace {

constexpr ColorBgr kRojo = 255;
constexpr ColorBgr kVerde = 65280;
constexpr ColorBgr kApagado = 2301984;

// A scoreboard's recorder button and its timer, on the station of the fixture.
struct BotonEnVentana {
    // An empty alRechazar is what the forms scoreboard gets in pulsar, where a refused click then
    // makes no beep.
    BotonEnVentana(Grabaciones& g, TableroGrabado tablero, std::function<void()> alRechazar = {})
        : boton(QStringLiteral("WebCam")),
          grabadora(g.base, g.textos, g.mensajero, g.escritorio.sesion, g.grabadoras, tablero, boton, timer,
                    std::move(alRechazar))
    {
        // The lambda keeps a reference to the fixture and reads g.ahora on every call, so a test
        // moves the recorder's time by changing that field; the fixture must outlive the wrapper.
        grabadora.grabacion().PonerReloj([&g] { return g.ahora; });
    }
    // boton and timer are declared before grabadora, so they are built first and the recorder's
    // constructor gets objects that already exist; moving grabadora above them would hand it
    // unconstructed members.
    BotonColor boton;
    QTimer timer;
    BotonGrabadora grabadora;
};

} // namespace

class TstBotonGrabadora : public QObject {
    Q_OBJECT

private slots:
    // The button shows the recorder's state at load, while a round is filmed and
    // after it; the window's timer runs only while the stop and the rename are
    // pending, and the renamed video reaches the window.
    void ronda_data() { pruebas::AgregarMotores(); }
    void ronda()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Grabaciones g(prueba);
        g.Combate(2, 9, 2, QString());
        g.PonerAjuste("pardif", 1);
        // The same Cargar is called twice with enEjecucion flipped, so the colour shows the
        // running state read at each load.
        g.grabadoras.grabadora.enEjecucion = false;
        BotonEnVentana v(g, TableroGrabado::Lucha);
        v.grabadora.Cargar();
        QCOMPARE(v.boton.BackColor(), kApagado);
        QCOMPARE(v.boton.cursor().shape(), Qt::PointingHandCursor);

        g.grabadoras.grabadora.enEjecucion = true;
        v.grabadora.Cargar();
        QCOMPARE(v.boton.BackColor(), kVerde);
        QSignalSpy videos(&v.grabadora, &BotonGrabadora::videoCambiado);
        // The first three values match the area, bout and round in the expected file name
        // Area_2-Lucha_0009-Round_1.
        v.grabadora.grabacion().IniciarRonda({2, 9, 1, 0});
        v.grabadora.Mostrar();
        QCOMPARE(v.boton.BackColor(), kRojo);
        // Filming alone starts no timer; it starts only once the end is scheduled.
        QVERIFY(!v.timer.isActive());

        v.grabadora.grabacion().ProgramarFin({2, 9, 1, 0});
        v.grabadora.Mostrar();
        QVERIFY(v.timer.isActive());
        QCOMPARE(v.timer.interval(), 1000);
        // QTRY_VERIFY retries for five seconds by default, so the real one-second interval is
        // shrunk to let the pending steps finish well within it.
        v.timer.setInterval(5); // the test's seconds
        QTRY_VERIFY(!v.timer.isActive());
        QCOMPARE(v.boton.BackColor(), kVerde);
        const QString video = g.Ruta(QStringLiteral("Area_2-Lucha_0009-Round_1.mp4"));
        QCOMPARE(videos.size(), 1);
        QCOMPARE(videos.first().first().toString(), video);
        // The renamed path is both emitted once and stored for the bout the fixture created.
        QCOMPARE(g.Comvid(2, 9, 2), video);
    }

    // A refused click (a reopened bout whose video is no video file) beeps on
    // the sparring scoreboard and does nothing on the forms one; a stored video
    // plays after its question.
    void pulsar_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<bool>("lucha");
        QTest::addColumn<QString>("video");
        QTest::addColumn<int>("pitidos");
        QTest::addColumn<int>("reproducidos");
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            QTest::addRow("%s, sparring, missing", motor) << m << true << "falta.mkv" << 1 << 0;
            QTest::addRow("%s, sparring, text", motor) << m << true << "notas.txt" << 1 << 0;
            QTest::addRow("%s, forms, missing", motor) << m << false << "falta.mkv" << 0 << 0;
            QTest::addRow("%s, sparring, video", motor) << m << true << "video.mkv" << 0 << 1;
            QTest::addRow("%s, forms, video", motor) << m << false << "video.mkv" << 0 << 1;
        }
    }
    void pulsar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(bool, lucha);
        QFETCH(QString, video);
        QFETCH(int, pitidos);
        QFETCH(int, reproducidos);
        Grabaciones g(prueba, lucha ? TableroGrabado::Lucha : TableroGrabado::Formas);
        // Both files are really written, so "falta.mkv" is the only missing path and "notas.txt"
        // exists without being a video.
        for (const char* archivo : {"video.mkv", "notas.txt"}) {
            QFile escrito(g.Ruta(QLatin1String(archivo)));
            QVERIFY(escrito.open(QIODevice::WriteOnly));
            escrito.write("contenido");
        }
        int pitado = 0;
        BotonEnVentana v(g, lucha ? TableroGrabado::Lucha : TableroGrabado::Formas,
                  lucha ? std::function<void()>([&pitado] { ++pitado; }) : std::function<void()>());
        int reproducido = 0;
        // The player always reports success and counts its calls.
        v.grabadora.grabacion().PonerReproductor([&reproducido](const QString&) { return ++reproducido > 0; });
        // One "yes" is queued for the question asked before a stored video plays.
        prueba.mensajero().respuestas = {Respuesta::Si};
        v.grabadora.Pulsar(true, 5, g.Ruta(video));
        QCOMPARE(pitado, pitidos);
        QCOMPARE(reproducido, reproducidos);
        // The notice appears only in the rows where the video played.
        QCOMPARE(g.Avisos(), reproducidos ? QStringList{QStringLiteral("MensajeLucha35")} : QStringList{});
        QVERIFY(g.Llamadas().isEmpty());
    }
};

QTEST_MAIN(TstBotonGrabadora)
#include "tst_boton_grabadora.moc"
