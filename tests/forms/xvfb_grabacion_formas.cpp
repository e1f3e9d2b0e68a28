#include "apoyo/GrabadorasDePrueba.h"
#include "apoyo_GrabacionFormas.h"
#include "common/ProgramaGrabadora.h"

#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

constexpr int kEsperaMs = 30000;

} // namespace

// A two-round forms bout on the scoreboard of a private X display, filmed by
// the built-in recorder (ffmpeg) as a station sets it up.
class PruebaXvfbGrabacionFormas : public QObject {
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
        FilmacionFormas f(prueba, ffmpeg);
        frmforcom* v = f.v;
        QVERIFY(v);
        QCOMPARE(v->WebCam->BackColor(), kGrabadoraLista);
        qint32 numero = 0;
        for (int ronda = 1; ronda <= 2; ++ronda) {
            QTest::mouseClick(v->Boton[0], Qt::LeftButton);
            if (ronda == 1)
                numero = f.e().Control;
            QCOMPARE(v->WebCam->BackColor(), kGrabadoraGrabando);
            QTRY_VERIFY_WITH_TIMEOUT(Filmando(f.carpeta.path()), kEsperaMs);
            QTest::qWait(1500);
            EsperarLatido(v->tablero());
            f.mesa.mensajero.respuestas = {Respuesta::No}; // the tie at the end is kept
            QTest::mouseClick(v->Boton[0], Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(!v->TimerV->isActive(), kEsperaMs);
            QVERIFY2(QFile::exists(f.Video(numero, ronda, QStringLiteral("mkv"))), qPrintable(f.Archivos().join(u',')));
            QCOMPARE(v->WebCam->BackColor(), kGrabadoraLista);
        }
        QCOMPARE(f.Archivos().size(), 2);
        QCOMPARE(f.Comvid(numero), f.Video(numero, 2, QStringLiteral("mkv")));
        // Nothing was told but the tie at the end of the bout.
        QCOMPARE(f.mesa.mensajero.mostrados.size(), 1);

        f.mesa.mensajero.respuestas = {Respuesta::Si};
        QCOMPARE(f.ReproducirReabierto(numero), QStringList{f.Video(numero, 2, QStringLiteral("mkv"))});
    }
};

QTEST_MAIN(PruebaXvfbGrabacionFormas)
#include "xvfb_grabacion_formas.moc"
