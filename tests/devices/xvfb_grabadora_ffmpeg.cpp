#include "apoyo_Grabaciones.h"
#include "common/ProgramaGrabadora.h"
#include "devices/GrabadoraFfmpeg.h"
#include "devices/GrabadorasPrograma.h"

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>

#include <signal.h>
#include <unistd.h>

using namespace zeplar;
using pruebas::BaseDePrueba;
using pruebas::Grabaciones;

namespace {

constexpr int kEsperaMs = 15000;

// The state letter of a process ('R', 'S', 'T' stopped, 'Z' ended); 0 when it
// is gone.
char Estado(qint64 id)
{
    QFile estado(QStringLiteral("/proc/%1/stat").arg(id));
    if (!estado.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray linea = estado.readAll();
    const qsizetype fin = linea.lastIndexOf(')');
    return fin > 0 && fin + 2 < linea.size() ? linea.at(fin + 2) : 0;
}

bool Vivo(qint64 id)
{
    const char estado = Estado(id);
    return estado != 0 && estado != 'Z' && estado != 'X';
}

// The living ffmpeg processes whose parent is the process.
QList<qint64> HijosFfmpeg(qint64 padre)
{
    QList<qint64> hijos;
    for (const QString& entrada : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const qint64 id = entrada.toLongLong();
        if (id <= 0 || QFileInfo(QStringLiteral("/proc/%1/exe").arg(id)).symLinkTarget().section(u'/', -1) != QLatin1String("ffmpeg"))
            continue;
        QFile estado(QStringLiteral("/proc/%1/stat").arg(id));
        if (!estado.open(QIODevice::ReadOnly))
            continue;
        const QByteArray linea = estado.readAll();
        const QList<QByteArray> campos = linea.mid(linea.lastIndexOf(')') + 2).split(' ');
        if (campos.size() > 1 && campos.at(1).toLongLong() == padre && Vivo(id))
            hijos << id;
    }
    return hijos;
}

// ffmpeg has written the first frames into the file: on a busy machine it may
// take seconds to start filming.
bool Filmando(const QString& video)
{
    return QFileInfo(video).size() > 0;
}

// What ffprobe says of a video: its length in seconds, or the frames it decodes.
QString Sondear(const QStringList& argumentos, const QString& video)
{
    QProcess ffprobe;
    ffprobe.start(QStandardPaths::findExecutable(QStringLiteral("ffprobe")),
                  QStringList{QStringLiteral("-v"), QStringLiteral("error")} + argumentos +
                      QStringList{QStringLiteral("-of"), QStringLiteral("default=nw=1:nk=1"), video});
    ffprobe.waitForFinished(kEsperaMs);
    return ffprobe.exitCode() == 0 ? QString::fromUtf8(ffprobe.readAllStandardOutput()).trimmed() : QString();
}

} // namespace

// The built-in recorder filming the test's own X display.
class TstGrabadoraFfmpeg : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        ffmpeg_ = BuscarFfmpeg();
        if (ffmpeg_.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty())
            QSKIP("ffmpeg is not installed; scripts/test installs it.");
    }

    // A round of two seconds on a station whose recorder is ffmpeg: the film is
    // renamed after the bout, its record keeps the path, it holds more than a
    // second of video, and no ffmpeg is left running.
    void rondaFilmada()
    {
        BaseDePrueba prueba(QStringLiteral("Access"));
        Grabaciones g(prueba, TableroGrabado::Lucha, &GrabadorasDelPrograma());
        g.PonerAjuste("parsdg", ffmpeg_);
        g.PonerAjuste("pardif", 0);
        g.grabacion.PonerReloj([] { return QDateTime::currentDateTime(); });
        g.Combate(1, 1, 2, QString());
        g.grabacion.Cargar();
        QCOMPARE(g.grabacion.Estado(), EstadoGrabadora::Lista);

        g.grabacion.IniciarRonda({1, 1, 1, 0});
        QCOMPARE(g.grabacion.Estado(), EstadoGrabadora::Grabando);
        QCOMPARE(HijosFfmpeg(QCoreApplication::applicationPid()).size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(g.Archivos().size() == 1 && Filmando(g.Ruta(g.Archivos().constFirst())), kEsperaMs);
        QTest::qWait(2000);
        g.grabacion.ProgramarFin({1, 1, 1, 0});
        for (int tic = 0; g.grabacion.Tic() && tic < 2 * Grabacion::kTicsEsperaVideo; ++tic)
            QTest::qWait(1000); // the scoreboard's timer
        QVERIFY(g.Avisos().isEmpty());

        const QString video = g.Ruta(QStringLiteral("Area_1-Lucha_0001-Round_1.mkv"));
        QCOMPARE(g.Archivos(), QStringList{QFileInfo(video).fileName()});
        QCOMPARE(g.Comvid(1, 1, 2), video);
        QTRY_VERIFY_WITH_TIMEOUT(HijosFfmpeg(QCoreApplication::applicationPid()).isEmpty(), kEsperaMs);
        QVERIFY2(Sondear({QStringLiteral("-show_entries"), QStringLiteral("format=duration")}, video).toDouble() >= 1.0,
                 qPrintable(video));
    }

    // Pause and resume stop and continue the process; a stop while paused still
    // ends it.
    void pausa()
    {
        QTemporaryDir carpeta;
        AjustesGrabadora ajustes;
        ajustes.programa = ffmpeg_;
        ajustes.carpeta = carpeta.path();
        GrabadoraFfmpeg grabadora;
        grabadora.Configurar(ajustes);
        QVERIFY(grabadora.Iniciar(QDateTime(QDate(2023, 9, 18), QTime(14, 54, 7))));
        QCOMPARE(QFileInfo(grabadora.Archivo()).fileName(), QStringLiteral("bandicam 2023-09-18 14-54-07.mkv"));
        const QList<qint64> hijos = HijosFfmpeg(QCoreApplication::applicationPid());
        QCOMPARE(hijos.size(), 1);
        QVERIFY(grabadora.Pausar());
        QTRY_COMPARE_WITH_TIMEOUT(Estado(hijos.first()), 'T', kEsperaMs);
        QVERIFY(grabadora.Reanudar());
        QTRY_VERIFY_WITH_TIMEOUT(Estado(hijos.first()) != 'T', kEsperaMs);
        QVERIFY(grabadora.Pausar());
        QVERIFY(grabadora.Detener());
        QTRY_VERIFY_WITH_TIMEOUT(!Vivo(hijos.first()), kEsperaMs);
    }

    // A program killed while it records takes its ffmpeg with it, and the
    // video written so far plays.
    void padreMuerto()
    {
        QTemporaryDir carpeta;
        QProcess hija;
        hija.start(QStringLiteral(ZEPLAR_GRABACION_HIJA), {ffmpeg_, carpeta.path()});
        QVERIFY(hija.waitForReadyRead(kEsperaMs));
        const QString video = QString::fromLocal8Bit(hija.readLine()).trimmed();
        QTRY_VERIFY_WITH_TIMEOUT(Filmando(video), kEsperaMs);
        const QList<qint64> hijos = HijosFfmpeg(hija.processId());
        QCOMPARE(hijos.size(), 1);
        QTest::qWait(2000);

        ::kill(pid_t(hija.processId()), SIGKILL);
        QVERIFY(hija.waitForFinished(kEsperaMs));
        QTRY_VERIFY_WITH_TIMEOUT(!Vivo(hijos.first()), kEsperaMs);
        const QString cuadros = Sondear({QStringLiteral("-count_frames"), QStringLiteral("-select_streams"),
                                          QStringLiteral("v"), QStringLiteral("-show_entries"),
                                          QStringLiteral("stream=nb_read_frames")},
                                         video);
        QVERIFY2(cuadros.toInt() > 0, qPrintable(cuadros));
    }

private:
    QString ffmpeg_;
};

QTEST_MAIN(TstGrabadoraFfmpeg)
#include "xvfb_grabadora_ffmpeg.moc"
