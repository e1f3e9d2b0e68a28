#include "apoyo/GrabadorasDePrueba.h"
#include "apoyo_GrabacionLucha.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

constexpr qint16 kLucha = 2;

// The scoreboard of station 1 (area 1, one-round bouts) filming with the
// test's recorder into a folder of its own; the recorder's seconds are the
// test's milliseconds.
struct Filmacion {
    explicit Filmacion(BaseDePrueba& prueba) : escritorio(prueba)
    {
        escritorio.base.Ejecutar(QStringLiteral("update maeare set arenj1 = 'A', arenj2 = 'B', arenj3 = 'C', "
                                                "arekjl = 3, arernd = 1, arerde = 0, aremin = 1, areseg = 0"));
        v = escritorio.Abrir();
        escritorio.base.Ejecutar(
            QStringLiteral("update maeparusu set parsdg = '/opt/grabador/grabador', parcdv = ?, pardif = 0 "
                           "where parcod = 1"),
            {carpeta.path()});
        v->PonerGrabadoras(grabadoras);
        v->grabadora().grabacion().PonerReloj([] { return QDateTime(QDate(2024, 5, 4), QTime(10, 20, 30, 400)); });
        v->TimerV->setInterval(5);
        v->MostrarEstado();
    }

    EstadoLucha& e() { return v->tablero().EstadoEditable(); }
    QString Comvid(qint32 numero, qint16 area)
    {
        return PrimerValor(escritorio.base,
                           QStringLiteral("select comvid from movcom where comnco = ? and comare = ? and comtco = ?"),
                           {numero, area, kLucha})
            .toString();
    }
    int Marca()
    {
        return escritorio.Valor(QStringLiteral("select tmpdet from movtemp where tmpkey = 'Grabando video' and tmpusr = 1"))
            .toInt();
    }
    QString Texto(const char* clave)
    {
        return ReemplazarMarcas(escritorio.textos.TraerTexto(QStringLiteral("Generic"), QLatin1String(clave)));
    }
    QStringList& Llamadas() { return grabadoras.grabadora.llamadas; }

    Escritorio escritorio;
    // A short folder: the renamed video's path fits the 80 characters a record keeps.
    QTemporaryDir carpeta{QDir::tempPath() + QStringLiteral("/v-XXXXXX")};
    GrabadorasDePrueba grabadoras;
    frmcomcom* v = nullptr;
};

} // namespace

class PruebaGrabacionLucha : public QObject {
    Q_OBJECT

private slots:
    // A round on the scoreboard is filmed from its start to its end: the
    // recorder button turns red and is off during the round; the exhausted-tie
    // question answered No leaves the film running; after the end the video
    // takes the bout's name and its path reaches the running bout's record only
    // (another area's bout of that number keeps its own), and the bout
    // reopened from its record plays it from the button.
    void ronda_data() { AgregarMotores(); }
    void ronda()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Filmacion f(prueba);
        frmcomcom* v = f.v;
        QCOMPARE(v->WebCam->BackColor(), kGrabadoraLista);
        QVERIFY(v->WebCam->isEnabled());

        QTest::mouseClick(v->Boton[0], Qt::LeftButton);
        const qint32 numero = f.e().Control;
        f.escritorio.base.Ejecutar(
            QStringLiteral("insert into movcom (comtco, comare, comnco, comvid, comreg) values (2, 2, ?, 'otra', 900)"),
            {numero});
        QCOMPARE(f.Llamadas(), QStringList{QStringLiteral("iniciar")});
        QCOMPARE(v->WebCam->BackColor(), kGrabadoraGrabando);
        QVERIFY(!v->WebCam->isEnabled());
        QCOMPARE(f.Marca(), 1);
        v->tablero().latido().Latir(); // the running bout's record

        f.escritorio.mensajero.respuestas = {Respuesta::No};
        QTest::mouseClick(v->Boton[0], Qt::LeftButton); // a tie: the round stays open
        QCOMPARE(f.escritorio.mensajero.mostrados.last().texto, f.Texto("MensajeLucha20"));
        QCOMPARE(f.escritorio.mensajero.mostrados.last().porDefecto, Respuesta::No); // Enter keeps the round
        QVERIFY(!v->TimerV->isActive());
        QCOMPARE(v->WebCam->BackColor(), kGrabadoraGrabando);

        f.escritorio.mensajero.respuestas = {Respuesta::Si};
        QTest::mouseClick(v->Boton[0], Qt::LeftButton);
        QVERIFY(v->TimerV->isActive());
        QTRY_VERIFY(!v->TimerV->isActive());
        const QString video = QDir(f.carpeta.path()).filePath(QStringLiteral("Area_1-Lucha_%1-Round_1.mp4")
                                                                  .arg(numero, 4, 10, QLatin1Char('0')));
        QVERIFY2(QFile::exists(video), qPrintable(QDir(f.carpeta.path()).entryList(QDir::Files).join(u',')));
        QCOMPARE(f.Llamadas(), (QStringList{QStringLiteral("iniciar"), QStringLiteral("detener")}));
        QCOMPARE(f.Comvid(numero, 1), video);
        QCOMPARE(f.Comvid(numero, 2), QStringLiteral("otra"));
        QCOMPARE(f.e().Video, video);
        QCOMPARE(f.Marca(), 0);
        QCOMPARE(v->WebCam->BackColor(), kGrabadoraLista);
        QVERIFY(v->WebCam->isEnabled());

        f.escritorio.mensajero.mostrados.clear();
        QCOMPARE(ReproducirReabierto(*v, f.escritorio.base, numero), QStringList{video});
        QCOMPARE(f.escritorio.mensajero.mostrados.size(), 1);
        QCOMPARE(f.escritorio.mensajero.mostrados.first().texto, f.Texto("MensajeLucha35"));
    }

    // Closing during a round and answering No keeps the bout and its film: no
    // stop is scheduled. A scoreboard closed with a stop pending stops and
    // renames at once.
    void cierre_data() { AgregarMotores(); }
    void cierre()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Filmacion f(prueba);
        frmcomcom* v = f.v;
        QTest::mouseClick(v->Boton[0], Qt::LeftButton);
        f.escritorio.mensajero.respuestas = {Respuesta::No};
        QTest::keyClick(v, Qt::Key_Escape);
        f.escritorio.Eliminar();
        QVERIFY(f.escritorio.ventana);
        QVERIFY(!v->TimerV->isActive());
        QCOMPARE(f.Llamadas(), QStringList{QStringLiteral("iniciar")});
        QCOMPARE(v->WebCam->BackColor(), kGrabadoraGrabando);

        f.escritorio.mensajero.respuestas = {Respuesta::Si};
        QTest::mouseClick(v->Boton[0], Qt::LeftButton); // ends the round: the stop is pending
        QVERIFY(v->TimerV->isActive());
        QTest::keyClick(v, Qt::Key_Escape);
        f.escritorio.Eliminar();
        QVERIFY(!f.escritorio.ventana);
        QCOMPARE(f.Llamadas(), (QStringList{QStringLiteral("iniciar"), QStringLiteral("detener")}));
        QCOMPARE(QDir(f.carpeta.path()).entryList(QDir::Files).size(), 1);
        QVERIFY(QDir(f.carpeta.path()).entryList(QDir::Files).first().startsWith(QStringLiteral("Area_1-Lucha_")));
    }
};

QTEST_MAIN(PruebaGrabacionLucha)
#include "tst_grabacion_lucha.moc"
