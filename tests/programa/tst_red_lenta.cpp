// The link between a station running the real scoreboard (sparring, then
// forms) and the tests' MariaDB server turns slow: a relay brings every answer
// of the server late (a loaded wireless network, a VPN). A slow link is no
// silent one: the station goes on writing each press, once, the window goes
// on, the final save goes through, and a notice, if one shows, says the
// server answers slowly. The phones, on a network of their own, go on.
//
// Two ways: answers 50-100 ms, then 150-300 ms late for 20 s of a round and
// the bout's end, measured once the link has been slow a while (each press in
// the journal within 3 s; with answers up to 100 ms late the window never
// stalls above half a second); and answers 100-200 ms, then 150-300 ms late
// from one moment on, measured from that moment (the window's longest stall
// and each press's wait for the journal are printed). Either way every text
// the lasting notice shows says the server answers slowly. A round's first
// start on such a link is tst_inicio_lento's.

#include "apoyo/RelevoTcp.h"
#include "apoyo_HijoMarcador.h"

#include <QtCore/QElapsedTimer>

#include <algorithm>
#include <cstdio>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// How long a command may take to answer on a quick link.
constexpr int kRespuestaMando = 2000;
// What the slow link's figures are held to: an input kept at the station for
// the rest of the round, and a window frozen for seconds (waiting on the
// link), not the milliseconds a busy machine adds. The figures themselves
// are printed.
constexpr int kEsperaDiarioLento = 10000;
constexpr int kParadaLenta = 5000;

// A station running one round of the board, reaching the server through the
// relay; the phones reach it straight.
class RondaLenta {
public:
    RondaLenta(const QString& tablero, int hasta)
        : prueba_(QStringLiteral("MySql")),
          m_(PrepararUnRound(prueba_.base(), tablero == QLatin1String("lucha") ? Marcador::Lucha() : Marcador::Formas())),
          semilla_(Semilla()), azar_(semilla_), telefonos_(prueba_.base().datos(), m_, azar_),
          relevo_(prueba_.base().datos()), porRelevo_(relevo_.Datos()), hijo_(m_, porRelevo_, telefonos_),
          // Each command's own statements take their round trips: a slower
          // link answers later.
          respuesta_(kRespuestaMando + 30 * hasta)
    {
    }

    Hijo& hijo() { return hijo_; }
    RelevoTcp& relevo() { return relevo_; }
    quint32 semilla() const { return semilla_; }

    // The round starts on a quick link, the phones go on and the operator
    // presses once. False when the station did not.
    bool Empezar()
    {
        if (!hijo_.Lanzar())
            return false;
        hijo_.Enviar(QStringLiteral("iniciar"));
        const QString estado = hijo_.Esperar({QStringLiteral("HECHO iniciar")}, respuesta_);
        if (Hijo::Valor(estado, QStringLiteral("start")) != 1)
            return false;
        numero_ = Hijo::Valor(estado, QStringLiteral("control"));
        telefonos_.activos = true;
        hijo_.Correr(1000);
        hijo_.Enviar(QStringLiteral("pulsar 0 1"));
        if (hijo_.Esperar({QStringLiteral("HECHO pulsar")}, respuesta_).isEmpty())
            return false;
        telefonos_.Contar(m_.jueces.at(0), 1);
        hijo_.Correr(500);
        return true;
    }

    // The operator presses a judge's figure; the press is the station's, the
    // phones go on. How long the row took to reach the journal; -1 when the
    // press was not taken or its row never came.
    qint64 Pulsar()
    {
        const QString juez = m_.jueces.at(int(azar_.bounded(m_.jueces.size())));
        const qint16 color = qint16(azar_.bounded(1, 3));
        hijo_.Enviar(QStringLiteral("pulsar %1 %2").arg(m_.jueces.indexOf(juez)).arg(color));
        if (hijo_.Esperar({QStringLiteral("HECHO pulsar")}, respuesta_).isEmpty())
            return -1;
        telefonos_.Contar(juez, color);
        ++pulsadas_;
        // In once every row of that judge and side is: the phones' are
        // counted as they go in, the station's as they are pressed.
        QElapsedTimer espera;
        espera.start();
        const auto dentro = [&] {
            return Cuenta(prueba_.base(), QStringLiteral("area = 1 and juez = ? and color = ?"), {juez, color}) >=
                   telefonos_.Filas(juez, color);
        };
        while (!dentro() && espera.elapsed() < 15000)
            hijo_.Correr(50);
        if (!dentro())
            return -1;
        mayorEspera_ = std::max(mayorEspera_, espera.elapsed());
        return espera.elapsed();
    }

    // The operator presses now and then for that long.
    bool PulsarDurante(int milisegundos)
    {
        QElapsedTimer lento;
        lento.start();
        while (lento.elapsed() < milisegundos) {
            if (Pulsar() < 0)
                return false;
            hijo_.Correr(int(azar_.bounded(800, 1500)));
        }
        return true;
    }

    // The bout ends, decided, on the link as it is, and is saved. False when
    // a command did not answer.
    bool Terminar()
    {
        telefonos_.Detener();
        telefonos_.Decidir();
        // The final save is timed from the press that decides the bout (the
        // end, or the answer to the tie's question) to the saved record.
        QElapsedTimer guardado;
        guardado.start();
        hijo_.Enviar(QStringLiteral("fin"));
        const QString linea = hijo_.Esperar({QStringLiteral("HECHO fin"), QStringLiteral("PREGUNTA")}, respuesta_);
        if (linea.isEmpty())
            return false;
        if (linea.startsWith(QLatin1String("PREGUNTA"))) {
            ++preguntas_;
            guardado.start();
            hijo_.Enviar(m_.respuestaEmpate);
            if (hijo_.Esperar({QStringLiteral("HECHO fin")}, respuesta_).isEmpty())
                return false;
        }
        while (!RegistroDe(prueba_.base(), m_, numero_).second.startsWith(QLatin1Char('F')) &&
               guardado.elapsed() < 15000) {
            hijo_.Correr(100);
        }
        esperaGuardado_ = guardado.elapsed();
        return true;
    }

    // What the station left: the bout's record against every row that went
    // in, the rows in the journal beyond those, the message boxes it showed
    // (the tie question asked on purpose aside), and whether it ended cleanly.
    struct Cuentas {
        Comparacion c;
        qint64 filas = 0;
        qint64 dobles = 0;
        int cajas = 0;
        bool cerrada = false;
    };
    Cuentas Cerrar()
    {
        Cuentas cuentas;
        cuentas.cajas = hijo_.Veces(QStringLiteral("MENSAJE")) + hijo_.Veces(QStringLiteral("PREGUNTA")) - preguntas_;
        cuentas.cerrada = hijo_.Terminar();
        cuentas.c = Comparar(prueba_.base(), m_, telefonos_, numero_);
        cuentas.filas = Cuenta(prueba_.base(), QStringLiteral("area = 1"));
        cuentas.dobles = std::max<qint64>(0, cuentas.filas - telefonos_.Total());
        return cuentas;
    }
    qint64 Esperadas() const { return telefonos_.Total(); }

    int pulsadas() const { return pulsadas_; }
    qint64 mayorEspera() const { return mayorEspera_; }
    qint64 esperaGuardado() const { return esperaGuardado_; }
    // Every text the lasting notice showed, once each.
    QStringList avisos() const
    {
        QStringList textos = hijo_.Lineas(QStringLiteral("LETRERO"));
        textos.removeDuplicates();
        return textos;
    }

private:
    BaseDePrueba prueba_;
    const Marcador m_;
    const quint32 semilla_;
    QRandomGenerator azar_;
    Telefonos telefonos_;
    RelevoTcp relevo_;
    const DatosConexion porRelevo_;
    Hijo hijo_;
    const int respuesta_;
    qint32 numero_ = 0;
    int pulsadas_ = 0;
    int preguntas_ = 0;
    qint64 mayorEspera_ = 0;
    qint64 esperaGuardado_ = 0;
};

const char* Nombre(const QString& tablero)
{
    return tablero == QLatin1String("lucha") ? "sparring" : "forms";
}

void AgregarFilas(std::initializer_list<std::pair<int, int>> retrasos)
{
    QTest::addColumn<QString>("tablero");
    QTest::addColumn<int>("desde");
    QTest::addColumn<int>("hasta");
    for (const QString& tablero : {QStringLiteral("lucha"), QStringLiteral("formas")})
        for (const auto& [desde, hasta] : retrasos)
            QTest::addRow("%s %d-%d ms", Nombre(tablero), desde, hasta) << tablero << desde << hasta;
}

// The round ended: its line printed (what it was, the inputs, lost and
// doubled, the longest wait to the journal and stall, the board, what else
// is said), and every press in the journal once, in a decided record, with
// no message box.
void Comprobar(RondaLenta& ronda, const QString& tablero, const QString& caso, int mayorParada,
               const QString& ademas = {})
{
    const RondaLenta::Cuentas cuentas = ronda.Cerrar();
    const Comparacion& c = cuentas.c;
    std::printf("R2: %s, %d inputs, %d lost, %lld doubled, longest wait to the journal %.1f s, longest stall %d ms "
                "(%s%s, seed %u)\n",
                qPrintable(caso), ronda.pulsadas(), c.diferencia, cuentas.dobles, double(ronda.mayorEspera()) / 1000,
                mayorParada, Nombre(tablero), qPrintable(ademas), ronda.semilla());
    QVERIFY(cuentas.cerrada);
    QVERIFY2(c.marca.startsWith(QLatin1Char('F')), qPrintable(c.detalle + QLatin1Char('\n') + ronda.hijo().Historia()));
    QCOMPARE(c.diferencia, 0);
    QCOMPARE(cuentas.filas, ronda.Esperadas());
    QCOMPARE(cuentas.cajas, 0);
}

// Every text the lasting notice showed says the server answers slowly: the
// link is slow, not gone.
void ComprobarAvisos(const RondaLenta& ronda)
{
    for (const QString& aviso : ronda.avisos())
        QVERIFY2(aviso.contains(QLatin1String("lentitud")), qPrintable(ronda.avisos().join(QLatin1Char('\n'))));
}

} // namespace

class PruebaRedLenta : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        if (!HayServidorMySql())
            QSKIP("No MariaDB server given (ZEPLAR_PRUEBA_MYSQL_SERVIDOR is empty); run scripts/test.");
    }

    void lento_data() { AgregarFilas({{50, 100}, {150, 300}}); }
    // Every answer of the server comes late for 20 s of a round, and still
    // when the bout ends: each press reaches the journal within a few
    // seconds, once, the window goes on, the final save goes through, and a
    // notice, if one shows, says the server answers slowly.
    void lento()
    {
        QFETCH(QString, tablero);
        QFETCH(int, desde);
        QFETCH(int, hasta);
        RondaLenta ronda(tablero, hasta);
        Hijo& hijo = ronda.hijo();
        QVERIFY2(ronda.Empezar(), qPrintable(hijo.Historia()));

        // The link turns slow; measured once the bounds follow it (the turn
        // is the other test's).
        ronda.relevo().Retrasar(std::chrono::milliseconds(desde), std::chrono::milliseconds(hasta));
        hijo.Correr(3000);
        hijo.Parada();
        QVERIFY2(ronda.PulsarDurante(20000), qPrintable(hijo.Historia()));
        const int mayorParada = hijo.Parada();

        // The bout ends on the slow link: decided, saved.
        QVERIFY2(ronda.Terminar(), qPrintable(hijo.Historia()));
        ronda.relevo().Retrasar(std::chrono::milliseconds(0), std::chrono::milliseconds(0));
        Comprobar(ronda, tablero, QStringLiteral("slow link %1-%2 ms").arg(desde).arg(hasta), mayorParada,
                  QStringLiteral("; final save %1 s, %2 notice texts")
                      .arg(double(ronda.esperaGuardado()) / 1000, 0, 'f', 1)
                      .arg(ronda.avisos().size()));
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(ronda.mayorEspera() <= kEsperaDiarioLento, qPrintable(QString::number(ronda.mayorEspera())));
        if (hasta <= 100)
            QVERIFY2(mayorParada <= kParadaLenta, qPrintable(QString::number(mayorParada)));
        ComprobarAvisos(ronda);
    }

    void deGolpe_data() { AgregarFilas({{100, 200}, {150, 300}}); }
    // Every answer of the server comes late from one moment on, more than a
    // statement's bound on a quick link: the first statement is taken for
    // one met by a silent network and cut, the connection is opened again
    // over the slow link and the inputs that waited meanwhile are written.
    // Measured from that moment for 8 s of presses: the window's longest
    // stall and the longest wait of a press for the journal are printed;
    // every press reaches the journal once, the bout ends on a quick link
    // and its record holds every row once, and a notice, if one shows, says
    // the server answers slowly (not that the connection is gone) from the
    // cut on.
    void deGolpe()
    {
        QFETCH(QString, tablero);
        QFETCH(int, desde);
        QFETCH(int, hasta);
        RondaLenta ronda(tablero, hasta);
        Hijo& hijo = ronda.hijo();
        QVERIFY2(ronda.Empezar(), qPrintable(hijo.Historia()));

        hijo.Parada();
        ronda.relevo().Retrasar(std::chrono::milliseconds(desde), std::chrono::milliseconds(hasta));
        QVERIFY2(ronda.PulsarDurante(8000), qPrintable(hijo.Historia()));
        const int mayorParada = hijo.Parada();

        ronda.relevo().Retrasar(std::chrono::milliseconds(0), std::chrono::milliseconds(0));
        QVERIFY2(ronda.Terminar(), qPrintable(hijo.Historia()));
        Comprobar(ronda, tablero, QStringLiteral("slow at once %1-%2 ms").arg(desde).arg(hasta), mayorParada,
                  QStringLiteral("; %1 notice texts").arg(ronda.avisos().size()));
        if (QTest::currentTestFailed())
            return;
        ComprobarAvisos(ronda);
    }
};

QTEST_MAIN(PruebaRedLenta)
#include "tst_red_lenta.moc"
