#include "apoyo/GrabadorasDePrueba.h"
#include "apoyo_GrabacionFormas.h"
#include "ui/Ventana.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// The scoreboard filming with the test's recorder. Each round starts a minute
// after the last; the recorder's seconds are the test's milliseconds.
struct Filmacion : FilmacionFormas {
    explicit Filmacion(BaseDePrueba& prueba) : FilmacionFormas(prueba, QStringLiteral("/opt/grabador/grabador"))
    {
        v->PonerGrabadoras(grabadoras);
        v->grabadora().grabacion().PonerReloj([this] {
            return QDateTime(QDate(2024, 5, 4), QTime(10, 20, 30)).addSecs(60 * inicios++);
        });
        v->TimerV->setInterval(5);
        v->MostrarEstado();
    }

    QString Video(qint32 numero, int ronda) const { return FilmacionFormas::Video(numero, ronda, QStringLiteral("mp4")); }
    QStringList& Llamadas() { return grabadoras.grabadora.llamadas; }

    GrabadorasDePrueba grabadoras;
    int inicios = 0;
};

} // namespace

class PruebaGrabacionFormas : public QObject {
    Q_OBJECT

private slots:
    // Each round of a two-round bout is filmed from its start to its end: the
    // recorder button turns red and is off during the round; after each end the
    // round's video takes the bout's name; the record keeps the last round's
    // path, and the bout reopened from its record plays it from the button.
    void dos_rondas_data() { AgregarMotores(); }
    void dos_rondas()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Filmacion f(prueba);
        frmforcom* v = f.v;
        QVERIFY(v);
        QCOMPARE(v->WebCam->BackColor(), kGrabadoraLista);
        QVERIFY(v->WebCam->isEnabled());

        v->Boton[0]->click();
        const qint32 numero = f.e().Control;
        QCOMPARE(f.Llamadas(), QStringList{QStringLiteral("iniciar")});
        QCOMPARE(v->WebCam->BackColor(), kGrabadoraGrabando);
        QVERIFY(!v->WebCam->isEnabled());
        QCOMPARE(f.Marca(), 1);
        EsperarLatido(v->tablero()); // the running bout's record
        v->Boton[0]->click();
        QCOMPARE(f.e().Ronda, qint16(2));
        QVERIFY(v->TimerV->isActive());
        QTRY_VERIFY(!v->TimerV->isActive());
        QVERIFY2(QFile::exists(f.Video(numero, 1)), qPrintable(f.Archivos().join(u',')));
        QCOMPARE(f.Comvid(numero), f.Video(numero, 1));
        QCOMPARE(f.e().Video, f.Video(numero, 1));
        QCOMPARE(v->WebCam->BackColor(), kGrabadoraLista);

        v->Boton[0]->click();
        QCOMPARE(v->WebCam->BackColor(), kGrabadoraGrabando);
        QVERIFY(f.e().Video.isEmpty());
        EsperarLatido(v->tablero());
        f.mesa.mensajero.respuestas = {Respuesta::No}; // a tie kept
        v->Boton[0]->click();
        QTRY_VERIFY(!v->TimerV->isActive());
        QCOMPARE(f.Llamadas(), (QStringList{QStringLiteral("iniciar"), QStringLiteral("detener"),
                                            QStringLiteral("iniciar"), QStringLiteral("detener")}));
        QCOMPARE(f.Archivos(), (QStringList{QFileInfo(f.Video(numero, 1)).fileName(),
                                            QFileInfo(f.Video(numero, 2)).fileName()}));
        QCOMPARE(f.Comvid(numero), f.Video(numero, 2));
        QCOMPARE(f.Marca(), 0);
        QCOMPARE(v->WebCam->BackColor(), kGrabadoraLista);
        QVERIFY(v->WebCam->isEnabled());

        f.mesa.mensajero.mostrados.clear();
        f.mesa.mensajero.respuestas = {Respuesta::Si};
        QCOMPARE(f.ReproducirReabierto(numero), QStringList{f.Video(numero, 2)});
        QCOMPARE(f.mesa.mensajero.mostrados.size(), 1);
        QCOMPARE(f.mesa.mensajero.mostrados.first().texto, f.Texto("MensajeLucha35"));

        // A reopened bout whose video is gone plays nothing and says nothing.
        QVERIFY(QFile::remove(f.Video(numero, 2)));
        f.mesa.mensajero.mostrados.clear();
        QVERIFY(f.ReproducirReabierto(numero).isEmpty());
        QVERIFY(f.mesa.mensajero.mostrados.isEmpty());
    }

    // A bout started while the recorder is off keeps no video of the bout
    // before it.
    void sin_grabadora_data() { AgregarMotores(); }
    void sin_grabadora()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Filmacion f(prueba);
        frmforcom* v = f.v;
        QVERIFY(v);
        v->Boton[0]->click();
        const qint32 primero = f.e().Control;
        EsperarLatido(v->tablero());
        v->Boton[0]->click();
        v->Boton[0]->click();
        EsperarLatido(v->tablero());
        f.mesa.mensajero.respuestas = {Respuesta::No};
        v->Boton[0]->click();
        QTRY_VERIFY(!v->TimerV->isActive());
        QCOMPARE(f.e().Video, f.Video(primero, 2));

        f.grabadoras.grabadora.enEjecucion = false;
        v->Boton[0]->click();
        QVERIFY(f.e().Control != primero);
        QVERIFY(f.e().Video.isEmpty());
        EsperarLatido(v->tablero());
        QCOMPARE(f.Comvid(f.e().Control), QString());
        QCOMPARE(f.Comvid(primero), f.Video(primero, 2));
    }

    // Closing during a round and answering No keeps the bout and its film: no
    // stop is scheduled. A scoreboard closed between the rounds (the bout left
    // to be continued) with a stop pending stops and renames at once.
    void cierre_data() { AgregarMotores(); }
    void cierre()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Filmacion f(prueba);
        frmforcom* v = f.v;
        QVERIFY(v);
        v->Boton[0]->click();
        EsperarLatido(v->tablero());
        f.mesa.mensajero.respuestas = {Respuesta::No};
        Ventana::De(v)->Marco()->close();
        QVERIFY(f.v);
        QVERIFY(!v->TimerV->isActive());
        QCOMPARE(f.Llamadas(), QStringList{QStringLiteral("iniciar")});
        QCOMPARE(v->WebCam->BackColor(), kGrabadoraGrabando);

        v->Boton[0]->click(); // ends the round: the stop is pending
        QVERIFY(v->TimerV->isActive());
        f.mesa.mensajero.respuestas = {Respuesta::Si};
        Ventana::De(v)->Marco()->close();
        QCOMPARE(f.Llamadas(), (QStringList{QStringLiteral("iniciar"), QStringLiteral("detener")}));
        QCOMPARE(f.Archivos().size(), 1);
        QVERIFY(f.Archivos().first().startsWith(QStringLiteral("Area_1-Formas_")));
    }
};

QTEST_MAIN(PruebaGrabacionFormas)
#include "tst_grabacion_formas.moc"
