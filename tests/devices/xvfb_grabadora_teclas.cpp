#include "apoyo_Grabaciones.h"
#include "common/Procesos.h"
#include "devices/GrabadorasPrograma.h"

#include <QtCore/QFileInfo>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>

using namespace zeplar;
using pruebas::BaseDePrueba;
using pruebas::Grabaciones;

namespace {

constexpr int kEsperaMs = 10000;

QStringList Teclas(const Grabaciones& g)
{
    QFile archivo(g.Ruta(QStringLiteral("teclas.txt")));
    if (!archivo.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(archivo.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

// An outside recorder driven by hot keys, on an X display of the test's own: a
// stand-in that grabs the keys on the root window and writes "bandicam" files.
class TstGrabadoraTeclas : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    // The recorder button starts the recorder; a round is filmed from its start
    // key to the path in the bout's record; medical time pauses and the
    // continue resumes it; the button ends the recorder.
    void rondaConTeclas()
    {
        BaseDePrueba prueba(QStringLiteral("Access"));
        Grabaciones g(prueba, TableroGrabado::Lucha, &GrabadorasDelPrograma());
        const QString programa = QStringLiteral(ZEPLAR_GRABADORA_FALSA);
        const QString nombre = QFileInfo(programa).fileName();
        QVERIFY(!ProcesoEnEjecucion(nombre));
        g.PonerAjuste("parsdg", programa);
        g.PonerAjuste("pardif", 0);
        // The seeded row shares keys between its four actions; the station parameters give each its own.
        g.PonerAjuste("paragr", 123);
        g.PonerAjuste("parvim", 122);
        g.PonerAjuste("pardgr", 120);
        g.PonerAjuste("parvfo", 121);
        qputenv("ZEPLAR_CARPETA_GRABADORA", g.carpeta.path().toLocal8Bit());
        g.grabacion.PonerReloj([] { return QDateTime::currentDateTime(); });
        g.Combate(1, 1, 2, QString());
        g.grabacion.Cargar();
        QCOMPARE(g.grabacion.Estado(), EstadoGrabadora::Apagada);

        QVERIFY(g.grabacion.PulsarBoton(false, 0));
        QCOMPARE(g.Avisos(), QStringList{QStringLiteral("MensajeLucha37")});
        QCOMPARE(g.grabacion.Estado(), EstadoGrabadora::Lista);
        QTRY_VERIFY_WITH_TIMEOUT(Teclas(g).contains(QStringLiteral("lista")), kEsperaMs);
        QVERIFY(ProcesoEnEjecucion(nombre));

        // The recorder names its file by its own clock: a round is not started
        // in the last second of a minute.
        while (QTime::currentTime().second() >= 58)
            QTest::qWait(200);
        g.grabacion.IniciarRonda({1, 1, 1, 0});
        QTRY_VERIFY_WITH_TIMEOUT(Teclas(g).contains(QStringLiteral("iniciar")), kEsperaMs);
        QCOMPARE(g.grabacion.Estado(), EstadoGrabadora::Grabando);

        QVERIFY(g.grabacion.PreguntarPausa());
        g.grabacion.Pausar();
        g.grabacion.Reanudar();
        QTRY_COMPARE_WITH_TIMEOUT(Teclas(g).mid(2), (QStringList{QStringLiteral("pausar"), QStringLiteral("reanudar")}),
                                  kEsperaMs);

        g.grabacion.ProgramarFin({1, 1, 1, 0});
        QVERIFY(g.grabacion.Tic());
        QTRY_VERIFY_WITH_TIMEOUT(Teclas(g).contains(QStringLiteral("detener")), kEsperaMs);
        g.Terminar();
        QCOMPARE(Teclas(g), (QStringList{QStringLiteral("lista"), QStringLiteral("iniciar"), QStringLiteral("pausar"),
                                         QStringLiteral("reanudar"), QStringLiteral("detener")}));
        const QString video = g.Ruta(QStringLiteral("Area_1-Lucha_0001-Round_1.mp4"));
        QVERIFY(QFile::exists(video));
        QCOMPARE(g.Comvid(1, 1, 2), video);

        QVERIFY(g.grabacion.PulsarBoton(false, 0));
        QCOMPARE(g.Avisos().last(), QStringLiteral("MensajeLucha36"));
        QCOMPARE(g.grabacion.Estado(), EstadoGrabadora::Apagada);
        QTRY_VERIFY_WITH_TIMEOUT(!ProcesoEnEjecucion(nombre), kEsperaMs);
    }
};

QTEST_MAIN(TstGrabadoraTeclas)
#include "xvfb_grabadora_teclas.moc"
