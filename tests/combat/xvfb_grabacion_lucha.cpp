#include "apoyo/GrabadorasDePrueba.h"
#include "apoyo_GrabacionLucha.h"
#include "combat/frmcronometro.h"
#include "common/ProgramaGrabadora.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

constexpr int kEsperaMs = 30000;

} // namespace

// A two-round bout on the scoreboard of a private X display, filmed by the
// built-in recorder (ffmpeg) as a station sets it up.
class PruebaXvfbGrabacionLucha : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    // Each round's film takes the bout's name, the bout's record keeps the
    // second one's path, and the bout reopened from its record plays it.
    void dosRondas()
    {
        const QString ffmpeg = BuscarFfmpeg();
        QVERIFY2(!ffmpeg.isEmpty(), "ffmpeg is not installed");
        BaseDePrueba prueba(QStringLiteral("Access"));
        Escritorio escritorio(prueba);
        escritorio.base.Ejecutar(QStringLiteral("update maeare set arenj1 = 'A', arenj2 = 'B', arenj3 = 'C', "
                                                "arekjl = 3, arernd = 2, arerde = 0, aremin = 1, areseg = 0, "
                                                "aremind = 0, aresegd = 1"));
        QTemporaryDir carpeta(QDir::tempPath() + QStringLiteral("/v-XXXXXX"));
        escritorio.base.Ejecutar(
            QStringLiteral("update maeparusu set parsdg = ?, parcdv = ?, pardif = 0 where parcod = 1"),
            {ffmpeg, carpeta.path()});
        frmcomcom* v = escritorio.Abrir();
        QCOMPARE(v->WebCam->BackColor(), kGrabadoraLista);
        const qint32 numero = v->tablero().estado().Control;
        const auto video = [&](int ronda) {
            return QDir(carpeta.path())
                .filePath(QStringLiteral("Area_1-Lucha_%1-Round_%2.mkv").arg(numero, 4, 10, QLatin1Char('0')).arg(ronda));
        };

        for (int ronda = 1; ronda <= 2; ++ronda) {
            QTest::mouseClick(v->Boton[0], Qt::LeftButton);
            QCOMPARE(v->WebCam->BackColor(), kGrabadoraGrabando);
            QTRY_VERIFY_WITH_TIMEOUT(Filmando(carpeta.path()), kEsperaMs);
            QTest::qWait(1500);
            v->tablero().latido().Latir();
            // The rest between the rounds is cut short.
            if (ronda == 1)
                EnDialogo<frmcronometro>([](frmcronometro& descanso) { descanso.close(); });
            QTest::mouseClick(v->Boton[0], Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(!v->TimerV->isActive(), kEsperaMs);
            QVERIFY2(QFile::exists(video(ronda)), qPrintable(QDir(carpeta.path()).entryList().join(u',')));
            QCOMPARE(v->WebCam->BackColor(), kGrabadoraLista);
        }
        QCOMPARE(QDir(carpeta.path()).entryList(QDir::Files).size(), 2);
        QCOMPARE(PrimerValor(escritorio.base, QStringLiteral("select comvid from movcom where comnco = ?"), {numero})
                     .toString(),
                 video(2));
        // Nothing was told but the tie at the end of the bout.
        QCOMPARE(escritorio.mensajero.mostrados.size(), 1);
        QCOMPARE(escritorio.mensajero.mostrados.first().texto,
                 ReemplazarMarcas(escritorio.textos.TraerTexto(QStringLiteral("Generic"), QStringLiteral("MensajeLucha20"))));

        QCOMPARE(ReproducirReabierto(*v, escritorio.base, numero), QStringList{video(2)});
    }
};

QTEST_MAIN(PruebaXvfbGrabacionLucha)
#include "xvfb_grabacion_lucha.moc"
