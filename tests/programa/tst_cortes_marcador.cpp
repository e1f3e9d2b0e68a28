// A station running the real scoreboard window, killed (SIGKILL) at a random
// moment of each bout, is started again and continues the bout through the
// bout history as an operator does. Each bout is handed over from a bracket
// as the bracket board sends it and runs two rounds; two judges' phones on
// connections of their own write 8 rows a second between them (on a server a
// phone may hold its row's transaction open, so rows commit out of key
// order), and the operator presses judges' figures in the window while a
// round runs. The bout's final record equals the fold of every row that went
// in (the judges' figures, round by round where the record keeps them so,
// and the votes), no round is played twice, and the winner moves on in the
// bracket. One bout per kill; the moments go round: the first second of a
// round, mid-round, the wait between the rounds, right after the last round's
// end, and a question up at the end. The number of kills comes from
// ZEPLAR_CORTES (5 by default), the seed from ZEPLAR_SEMILLA (random).

#include "apoyo_HijoMarcador.h"
#include "apoyo/SiguienteEnvio.h"

#include <cstdio>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

enum class Momento { PrimerSegundo, MedioRound, Descanso, TrasFin, Pregunta };
const char* const kMomentos[] = {"first second", "mid-round", "rest", "after the end", "question"};

// Presses of the operator on judges' figures in each stretch of a round.
constexpr int kPulsacionesPorTramo = 2;

// One bout with one kill; false when the bout could not be brought to its end.
class Combate {
public:
    Combate(BaseDatos& base, const pruebas::Marcador& m, const DatosConexion& datos, QRandomGenerator& azar, Momento momento)
        : base_(base), m_(m), azar_(azar), momento_(momento), telefonos_(datos, m, azar, true),
          hijo_(m, datos, telefonos_)
    {
    }

    // The bracket's next bout, handed over, played and continued after the kill.
    bool Correr(qint16 llave, const ResultadoEnvio& envio)
    {
        if (!hijo_.Lanzar())
            return false;
        hijo_.Enviar(QStringLiteral("llave %1").arg(llave));
        if (Hijo::Valor(hijo_.Esperar({QStringLiteral("HECHO llave")}), QStringLiteral("etapa")) != envio.combate.instancia)
            return false;
        hijo_.Enviar(QStringLiteral("iniciar"));
        QString estado = hijo_.Esperar({QStringLiteral("HECHO iniciar")});
        numero_ = Hijo::Valor(estado, QStringLiteral("control"));
        if (Hijo::Valor(estado, QStringLiteral("start")) != 1)
            return false;
        while (!terminado_) {
            // A round runs.
            const int ronda = Hijo::Valor(estado, QStringLiteral("ronda"));
            if (ronda <= jugadas_)
                ++repetidas_;
            telefonos_.ronda = qint16(ronda);
            telefonos_.activos = true;
            if (Toca(Momento::PrimerSegundo)) {
                hijo_.Correr(int(azar_.bounded(0, 900)));
                if (!Cortar(estado))
                    return false;
                continue;
            }
            if (Toca(Momento::MedioRound)) {
                if (!Jugar(int(azar_.bounded(1000, 2000))) || !Cortar(estado))
                    return false;
                continue;
            }
            if (!Jugar(int(azar_.bounded(1000, 2000))))
                return false;
            if (ronda < m_.rondas) {
                // A new round empties the forms journal: its phones wait for it.
                if (m_.porRonda)
                    telefonos_.Detener();
                hijo_.Enviar(QStringLiteral("fin"));
                const QString fin = m_.porRonda ? QStringLiteral("HECHO fin") : QStringLiteral("MODAL frmcronometro");
                if (hijo_.Esperar({fin}).isEmpty())
                    return false;
                jugadas_ = qMax(jugadas_, ronda);
                if (Toca(Momento::Descanso)) {
                    hijo_.Correr(int(azar_.bounded(0, 1500)));
                    if (!Cortar(estado))
                        return false;
                    continue;
                }
                hijo_.Correr(300);
                if (!m_.porRonda) {
                    hijo_.Enviar(QStringLiteral("seguir"));
                    if (hijo_.Esperar({QStringLiteral("HECHO fin")}).isEmpty())
                        return false;
                }
                if (!Iniciar(estado))
                    return false;
                continue;
            }
            // The phones stop before the last round's end.
            telefonos_.Detener();
            if (momento_ == Momento::Pregunta && !cortado_)
                telefonos_.Empatar();
            hijo_.Enviar(QStringLiteral("fin"));
            if (Toca(Momento::TrasFin)) {
                hijo_.Correr(int(azar_.bounded(0, 300)));
                if (!Cortar(estado))
                    return false;
                continue;
            }
            const QString linea = hijo_.Esperar({QStringLiteral("HECHO fin"), QStringLiteral("PREGUNTA")});
            if (linea.startsWith(QLatin1String("PREGUNTA"))) {
                if (Toca(Momento::Pregunta)) {
                    hijo_.Correr(int(azar_.bounded(0, 1000)));
                    if (!Cortar(estado))
                        return false;
                    continue;
                }
                hijo_.Enviar(m_.respuestaEmpate);
                if (hijo_.Esperar({QStringLiteral("HECHO fin")}).isEmpty())
                    return false;
            } else if (linea.isEmpty()) {
                return false;
            }
            break;
        }
        telefonos_.Detener();
        if (!hijo_.Terminar()) {
            hijo_.Anotar(QStringLiteral("the station did not end cleanly"));
            return false;
        }
        // The journal runs over the whole bout: it holds every row that went
        // in. A continuation that found it empty (a bout cut before any row
        // was committed) wrote it anew from the record, every judge and side
        // at 0: only rows that carry points are counted.
        const qint64 diario = Cuenta(base_, QStringLiteral("area = 1 and puntos <> 0"));
        if (!m_.porRonda && diario != telefonos_.Total()) {
            hijo_.Anotar(QStringLiteral("the journal holds %1 rows of %2").arg(diario).arg(telefonos_.Total()));
            return false;
        }
        return true;
    }

    qint32 numero() const { return numero_; }
    bool cortado() const { return cortado_; }
    int repetidas() const { return repetidas_; }
    int pulsadas() const { return pulsadas_; }
    const Telefonos& telefonos() const { return telefonos_; }
    QString Historia() const { return hijo_.Historia(); }

private:
    // The kill's moment has come (once per bout).
    bool Toca(Momento momento) const { return !cortado_ && momento_ == momento; }

    // The phones go on for this long; the operator presses a judge's figure
    // now and then. A press counts once the window has taken it: its row is
    // then written.
    bool Jugar(int milisegundos)
    {
        for (int k = 0; k < kPulsacionesPorTramo; ++k) {
            hijo_.Correr(milisegundos / (kPulsacionesPorTramo + 1));
            const int juez = int(azar_.bounded(m_.jueces.size()));
            const qint16 color = qint16(azar_.bounded(1, 3));
            hijo_.Enviar(QStringLiteral("pulsar %1 %2").arg(juez).arg(color));
            if (hijo_.Esperar({QStringLiteral("HECHO pulsar")}).isEmpty())
                return false;
            telefonos_.Contar(m_.jueces.at(juez), color);
            ++pulsadas_;
        }
        hijo_.Correr(milisegundos / (kPulsacionesPorTramo + 1));
        return true;
    }

    // The operator starts the bout's next round.
    bool Iniciar(QString& estado)
    {
        hijo_.Enviar(QStringLiteral("iniciar"));
        estado = hijo_.Esperar({QStringLiteral("HECHO iniciar")});
        return Hijo::Valor(estado, QStringLiteral("start")) == 1 &&
               Hijo::Valor(estado, QStringLiteral("control")) == numero_;
    }

    // Killed and started again: the bout continued from the bout history, or
    // found already ended. A bout continued in the rest (its rest shown again,
    // or waiting for the next round's start) goes on with the next round.
    bool Cortar(QString& estado)
    {
        hijo_.Matar();
        cortado_ = true;
        if (!hijo_.Lanzar())
            return false;
        const auto [registro, marca] = RegistroDe(base_, m_, numero_);
        if (marca.startsWith(QLatin1Char('F'))) {
            terminado_ = true;
            return true;
        }
        if (registro < 1)
            return false;
        hijo_.Enviar(QStringLiteral("recuperar %1").arg(registro));
        const QStringList esperadas{QStringLiteral("HECHO recuperar"), QStringLiteral("MODAL frmcronometro"),
                                    QStringLiteral("PREGUNTA")};
        for (estado = hijo_.Esperar(esperadas); !estado.startsWith(QLatin1String("HECHO"));
             estado = hijo_.Esperar(esperadas)) {
            if (estado.startsWith(QLatin1String("MODAL"))) {
                hijo_.Correr(300);
                hijo_.Enviar(QStringLiteral("seguir"));
            } else if (estado.startsWith(QLatin1String("PREGUNTA"))) {
                hijo_.Enviar(m_.respuestaEmpate);
            } else {
                return false;
            }
        }
        if (Hijo::Valor(estado, QStringLiteral("control")) != numero_)
            return false;
        if (RegistroDe(base_, m_, numero_).second.startsWith(QLatin1Char('F'))) {
            terminado_ = true;
            return true;
        }
        return Hijo::Valor(estado, QStringLiteral("start")) == 1 || Iniciar(estado);
    }

    BaseDatos& base_;
    const pruebas::Marcador& m_;
    QRandomGenerator& azar_;
    const Momento momento_;
    Telefonos telefonos_;
    Hijo hijo_;
    qint32 numero_ = 0;
    bool cortado_ = false;
    bool terminado_ = false;
    int jugadas_ = 0; // rounds whose end the window reached before the next one's start
    int repetidas_ = 0; // rounds that ran again after their end
    int pulsadas_ = 0;
};

// What the kills of one engine and scoreboard, and of all, came to.
struct Cuentas {
    int cortes = 0, recuperados = 0, perdidas = 0, repetidas = 0;

    void Sumar(const Cuentas& otras)
    {
        cortes += otras.cortes;
        recuperados += otras.recuperados;
        perdidas += otras.perdidas;
        repetidas += otras.repetidas;
    }
    void Imprimir() const
    {
        std::printf("R1: %d kills, %d recovered, %d lost, %d rounds replayed\n", cortes, recuperados, perdidas,
                    repetidas);
        std::fflush(stdout);
    }
};

} // namespace

class PruebaCortesMarcador : public QObject {
    Q_OBJECT

private slots:
    void cortes_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("marcador");
        for (const char* motor : {"Access", "MySql"})
            for (const char* marcador : {"lucha", "formas"})
                QTest::addRow("%s %s", motor, marcador) << QString::fromLatin1(motor) << QString::fromLatin1(marcador);
    }
    void cortes()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(QString, marcador);
        const pruebas::Marcador m =
            marcador == QLatin1String("lucha") ? pruebas::Marcador::Lucha() : pruebas::Marcador::Formas();
        BaseDatos& base = prueba.base();
        PrepararMarcador(base, m);
        const int cortes = qEnvironmentVariableIsSet("ZEPLAR_CORTES") ? qEnvironmentVariableIntValue("ZEPLAR_CORTES") : 5;
        const quint32 semilla = Semilla();
        QRandomGenerator azar(semilla);
        const QList<Momento> momentos{Momento::PrimerSegundo, Momento::MedioRound, Momento::Descanso, Momento::TrasFin,
                                      Momento::Pregunta};

        Cuentas cuentas;
        int filas = 0, demoradas = 0, pulsadas = 0;
        QStringList hechos, fallas;
        qint16 llave = 1;
        PrepararLlave(base, m, llave);
        for (int corte = 0; corte < cortes; ++corte) {
            const Momento momento = momentos.at(corte % momentos.size());
            // The bracket's next bout, as the operator's click on its board
            // picks it; a bracket at its podium makes way for a new one.
            std::optional<ResultadoEnvio> envio;
            for (;;) {
                ModeloLlave modelo(base, m.llaves, llave, 1);
                modelo.DibujarLlave();
                QString error;
                envio = SiguienteEnvio(modelo, 1, error);
                QVERIFY2(error.isEmpty(), qPrintable(error));
                if (envio)
                    break;
                PrepararLlave(base, m, ++llave);
            }
            Combate combate(base, m, prueba.base().datos(), azar, momento);
            const bool terminado = combate.Correr(llave, *envio);
            QVERIFY2(terminado, qPrintable(QStringLiteral("bout %1 (%2, seed %3):\n%4")
                                               .arg(corte + 1)
                                               .arg(QLatin1String(kMomentos[int(momento)]))
                                               .arg(semilla)
                                               .arg(combate.Historia())));
            QVERIFY(combate.cortado());
            const Comparacion c = Comparar(base, m, combate.telefonos(), combate.numero());
            const QString avance =
                ComprobarAvance(base, m, llave, envio->combate.instancia, envio->combate.rojo, envio->combate.azul, c.ganador);
            ++cuentas.cortes;
            cuentas.perdidas += c.diferencia;
            cuentas.repetidas += combate.repetidas();
            filas += combate.telefonos().Total();
            demoradas += combate.telefonos().demoradas;
            pulsadas += combate.pulsadas();
            const bool bien = c.marca.startsWith(QLatin1Char('F')) && c.diferencia == 0 && c.votos && avance.isEmpty() &&
                              combate.repetidas() == 0;
            cuentas.recuperados += bien;
            hechos << QLatin1String(kMomentos[int(momento)]);
            if (!bien) {
                fallas << QStringLiteral("bout %1 killed at %2").arg(corte + 1).arg(QLatin1String(kMomentos[int(momento)]));
                // Told in full here: a check's message is cut short.
                std::printf("%s: %d rounds replayed;%s%s\n%s\n", qPrintable(fallas.last()), combate.repetidas(),
                            qPrintable(c.detalle), qPrintable(avance.isEmpty() ? QString() : QStringLiteral("; ") + avance),
                            qPrintable(combate.Historia()));
            }
            // The next bout starts on a journal of its own.
            base.Ejecutar(QStringLiteral("delete from fallos"));
        }
        std::printf("R1 (%s, %s): seed %u, kills at %s, %d rows (%d held open by a phone, %d pressed at the station)\n",
                    qPrintable(prueba.base().datos().motor), qPrintable(m.nombre), semilla,
                    qPrintable(hechos.join(QStringLiteral(", "))), filas, demoradas, pulsadas);
        cuentas.Imprimir();
        total_.Sumar(cuentas);
        QVERIFY2(fallas.isEmpty(), qPrintable(QStringLiteral("seed %1: ").arg(semilla) + fallas.join(QStringLiteral(", "))));
        QCOMPARE(cuentas.perdidas, 0);
        QCOMPARE(cuentas.repetidas, 0);
        QCOMPARE(cuentas.recuperados, cuentas.cortes);
    }
    void cleanupTestCase()
    {
        std::printf("R1 (all engines and scoreboards):\n");
        total_.Imprimir();
    }

private:
    Cuentas total_;
};

QTEST_MAIN(PruebaCortesMarcador)
#include "tst_cortes_marcador.moc"
