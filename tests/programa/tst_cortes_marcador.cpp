// A station running the real scoreboard window, killed (SIGKILL) at a random
// moment of each bout while the judges' phones write 8 rows a second, is
// started again and continues the bout through the bout history as an operator
// does; the bout's final record equals the fold of every row the phones wrote:
// the judges' figures and the votes. One bout per kill; the moments go round:
// the first second of a round, mid-round, the rest between rounds (sparring),
// right after the last round's end, and a question up at the end. The number
// of kills comes from ZEPLAR_CORTES (5 by default), the seed from
// ZEPLAR_SEMILLA (random).

#include "apoyo_HijoMarcador.h"

#include <cstdio>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

enum class Momento { PrimerSegundo, MedioRound, Descanso, TrasFin, Pregunta };
const char* const kMomentos[] = {"first second", "mid-round", "rest", "after the end", "question"};

// One bout with one kill; false when the bout could not be brought to its end.
class Combate {
public:
    Combate(BaseDatos& base, const Marcador& m, const DatosConexion& datos, QRandomGenerator& azar, Momento momento)
        : base_(base), m_(m), azar_(azar), momento_(momento), telefonos_(datos, m, azar), hijo_(m, datos, telefonos_)
    {
    }

    bool Correr()
    {
        if (!hijo_.Lanzar())
            return false;
        hijo_.Enviar(QStringLiteral("iniciar"));
        QString estado = hijo_.Esperar({QStringLiteral("HECHO iniciar")});
        numero_ = Hijo::Valor(estado, QStringLiteral("control"));
        if (Hijo::Valor(estado, QStringLiteral("start")) != 1)
            return false;
        telefonos_.activos = true;
        for (;;) {
            const int ronda = Hijo::Valor(estado, QStringLiteral("ronda"));
            if (Toca(Momento::PrimerSegundo)) {
                hijo_.Correr(int(azar_.bounded(0, 900)));
                if (!Cortar(estado))
                    return false;
                continue;
            }
            if (Toca(Momento::MedioRound)) {
                hijo_.Correr(int(azar_.bounded(1000, 2000)));
                if (!Cortar(estado))
                    return false;
                continue;
            }
            hijo_.Correr(int(azar_.bounded(1200, 2500)));
            if (ronda < m_.rondas) {
                hijo_.Enviar(QStringLiteral("fin"));
                if (hijo_.Esperar({QStringLiteral("MODAL frmcronometro")}).isEmpty())
                    return false;
                if (Toca(Momento::Descanso)) {
                    hijo_.Correr(int(azar_.bounded(0, 1500)));
                    if (!Cortar(estado))
                        return false;
                    continue;
                }
                hijo_.Correr(500);
                hijo_.Enviar(QStringLiteral("seguir"));
                if (hijo_.Esperar({QStringLiteral("HECHO fin")}).isEmpty())
                    return false;
                hijo_.Enviar(QStringLiteral("iniciar"));
                estado = hijo_.Esperar({QStringLiteral("HECHO iniciar")});
                if (Hijo::Valor(estado, QStringLiteral("start")) != 1)
                    return false;
                continue;
            }
            // The phones stop before the last round's end.
            telefonos_.activos = false;
            if (momento_ == Momento::Pregunta && !cortado_)
                telefonos_.Empatar();
            hijo_.Enviar(QStringLiteral("fin"));
            if (Toca(Momento::TrasFin)) {
                hijo_.Correr(int(azar_.bounded(0, 300)));
                if (!Cortar(estado))
                    return false;
                if (terminado_)
                    break;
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
        if (!hijo_.Terminar()) {
            hijo_.Anotar(QStringLiteral("the station did not end cleanly"));
            return false;
        }
        // The journal holds every row the phones wrote.
        const qint64 diario = Cuenta(base_, QStringLiteral("area = 1"));
        if (diario != telefonos_.Total()) {
            hijo_.Anotar(QStringLiteral("the journal holds %1 rows of %2").arg(diario).arg(telefonos_.Total()));
            return false;
        }
        return true;
    }

    qint32 numero() const { return numero_; }
    bool cortado() const { return cortado_; }
    const Telefonos& telefonos() const { return telefonos_; }
    QString Historia() const { return hijo_.Historia(); }

private:
    // The kill's moment has come (once per bout).
    bool Toca(Momento momento) const { return !cortado_ && momento_ == momento; }

    // Killed and started again: the bout continued from the bout history, or
    // found already ended.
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
        estado = hijo_.Esperar({QStringLiteral("HECHO recuperar")});
        return Hijo::Valor(estado, QStringLiteral("start")) == 1 &&
               Hijo::Valor(estado, QStringLiteral("control")) == numero_;
    }

    BaseDatos& base_;
    const Marcador& m_;
    QRandomGenerator& azar_;
    const Momento momento_;
    Telefonos telefonos_;
    Hijo hijo_;
    qint32 numero_ = 0;
    bool cortado_ = false;
    bool terminado_ = false;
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
        const Marcador m = marcador == QLatin1String("lucha") ? Marcador::Lucha() : Marcador::Formas();
        BaseDatos& base = prueba.base();
        PrepararMarcador(base, m);
        const int cortes = qEnvironmentVariableIsSet("ZEPLAR_CORTES") ? qEnvironmentVariableIntValue("ZEPLAR_CORTES") : 5;
        const quint32 semilla = Semilla();
        QRandomGenerator azar(semilla);
        // Forms bouts have one round: no rest between rounds.
        QList<Momento> momentos{Momento::PrimerSegundo, Momento::MedioRound, Momento::Descanso, Momento::TrasFin,
                                Momento::Pregunta};
        if (m.rondas < 2)
            momentos.removeOne(Momento::Descanso);

        int recuperados = 0, perdidas = 0, filas = 0;
        QStringList hechos;
        for (int corte = 0; corte < cortes; ++corte) {
            const Momento momento = momentos.at(corte % momentos.size());
            Combate combate(base, m, prueba.base().datos(), azar, momento);
            const bool terminado = combate.Correr();
            QVERIFY2(terminado, qPrintable(QStringLiteral("bout %1 (%2, seed %3):\n%4")
                                               .arg(corte + 1)
                                               .arg(QLatin1String(kMomentos[int(momento)]))
                                               .arg(semilla)
                                               .arg(combate.Historia())));
            QVERIFY(combate.cortado());
            const Comparacion c = Comparar(base, m, combate.telefonos(), combate.numero());
            perdidas += c.diferencia;
            filas += combate.telefonos().Total();
            const bool bien = c.marca.startsWith(QLatin1Char('F')) && c.diferencia == 0 && c.votos;
            recuperados += bien;
            hechos << QLatin1String(kMomentos[int(momento)]);
            QVERIFY2(bien, qPrintable(QStringLiteral("bout %1 killed at %2 (seed %3):%4\n%5")
                                          .arg(corte + 1)
                                          .arg(QLatin1String(kMomentos[int(momento)]))
                                          .arg(semilla)
                                          .arg(c.detalle, combate.Historia())));
            // The next bout starts on a journal of its own.
            base.Ejecutar(QStringLiteral("delete from fallos"));
        }
        std::printf("R1 (%s, %s): seed %u, kills at %s, %d rows\nR1: %d kills, %d recovered, %d lost\n",
                    qPrintable(prueba.base().datos().motor), qPrintable(m.nombre), semilla,
                    qPrintable(hechos.join(QStringLiteral(", "))), filas, cortes, recuperados, perdidas);
        QCOMPARE(perdidas, 0);
        QCOMPARE(recuperados, cortes);
    }
};

QTEST_MAIN(PruebaCortesMarcador)
#include "tst_cortes_marcador.moc"
