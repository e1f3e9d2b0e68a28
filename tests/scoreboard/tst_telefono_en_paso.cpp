#include "apoyo/BaseDePrueba.h"
#include "apoyo/MotorSinTablero.h"
#include "apoyo/SonidosDePrueba.h"
#include "apoyo/TablasMarcador.h"
#include "apoyo/TelefonoEnHilo.h"
#include "apoyo/TextosEspanol.h"
#include "apoyo/TiempoDePrueba.h"
#include "common/Sesion.h"
#include "common/Transaccion.h"
#include "schema/Creacion.h"
#include "schema/TablasIdioma.h"
#include "scoreboard/ActaMarcador.h"
#include "scoreboard/MotorMarcador.h"

#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtTest/QTest>

#include <cstdio>
#include <optional>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

constexpr qint16 kArea = 2;
constexpr qint16 kTipo = 2;
// Steps of each row, every other one on a connection opened again.
constexpr int kPasos = 4;

// When, inside the step, the phone sends its row.
enum class Momento { AntesDeContar, TrasContar };
// The step: a new bout takes the area's journal, or the journal table is made
// anew under the running bout, which keeps its journal. In the latter the
// phone's row comes inside the transaction, once it read the table (before
// the record counts), or once it committed, before the swap (after it).
enum class Paso { CombateNuevo, TablaNueva };

// A board whose record of a running bout is the list of the journal's rows it
// counted (table contadas), written inside the step that gives it the journal.
class MotorDePrueba : public MotorSinTablero {
public:
    MotorDePrueba(BaseDatos& base, const FuenteTextos& textos, Mensajero& mensajero, Sonidos& sonidos,
                  const Sesion& sesion, const FuenteTiempo& tiempo)
        : MotorSinTablero(base, textos, mensajero, sonidos, sesion, tiempo, kTipo)
    {
    }

    using MotorMarcador::CambiarDiario;

    Momento momento = Momento::TrasContar;
    std::function<void()> telefono; // the phone's row, sent inside the step

protected:
    bool AsentarActa(qint32 registro) override
    {
        if (telefono && momento == Momento::AntesDeContar)
            telefono();
        for (const FilaFallo& fila : diario_.Leer(kArea))
            base_.Ejecutar(QStringLiteral("insert into contadas (juez, dueno) values (?, ?)"), {fila.juez, registro});
        if (telefono && momento == Momento::TrasContar)
            telefono();
        return true;
    }
};

struct Mesa {
    explicit Mesa(BaseDatos& base)
        : base(base), textos(QFINDTESTDATA("../../data/Languages")),
          motor(base, textos, mensajero, sonidos, sesion, tiempo)
    {
        CrearTablasDelMotor(base, textos, sesion);
        base.Ejecutar(QStringLiteral("create table contadas (juez varchar(50), dueno int)"));
    }
    // A new bout, marked running on the area; its record's key.
    qint32 Combate()
    {
        base.Ejecutar(QStringLiteral("insert into movcom (comrec, comtco, comare, comnco) values ('P', ?, ?, 1)"),
                      {kTipo, kArea});
        return PrimerValor(base, QStringLiteral("select max(comreg) from movcom")).toInt();
    }
    // Where the row a phone sent under that judge's name is: in a record, in
    // the journal, or both. The name tells the rows apart: a journal made anew
    // gives its keys again.
    int Lugares(const QString& juez)
    {
        return PrimerValor(base, QStringLiteral("select count(*) from contadas where juez = ?"), {juez}).toInt() +
               PrimerValor(base, QStringLiteral("select count(*) from fallos where juez = ?"), {juez}).toInt();
    }

    BaseDatos& base;
    TextosEspanol textos;
    MensajeroDePrueba mensajero;
    Sesion sesion;
    SonidosDePrueba sonidos;
    TiempoDePrueba tiempo;
    MotorDePrueba motor;
};

// The isolation level the server gives the sessions that open from now on,
// set for a test and put back as it was at the test's end, whatever the end.
class AislamientoDelServidor {
public:
    explicit AislamientoDelServidor(const QString& nivel)
    {
        QSqlDatabase db = ConexionAlServidor(kNombre, ServidorMySql(), QStringLiteral("information_schema"));
        QSqlQuery consulta(db);
        if (!db.open() || !consulta.exec(QStringLiteral("SELECT @@GLOBAL.tx_isolation")) || !consulta.next()) {
            fallo_ = db.lastError().text() + consulta.lastError().text();
            return;
        }
        previo_ = consulta.value(0).toString().replace(QLatin1Char('-'), QLatin1Char(' '));
        if (!Poner(nivel))
            previo_.clear();
    }
    ~AislamientoDelServidor()
    {
        if (!previo_.isEmpty())
            Poner(previo_);
        QSqlDatabase::database(kNombre, false).close();
        QSqlDatabase::removeDatabase(kNombre);
    }
    AislamientoDelServidor(const AislamientoDelServidor&) = delete;
    AislamientoDelServidor& operator=(const AislamientoDelServidor&) = delete;

    // Empty once the level is set.
    QString Fallo() const { return fallo_; }

private:
    bool Poner(const QString& nivel)
    {
        QSqlQuery consulta(QSqlDatabase::database(kNombre, false));
        // The level is one of the test's own words.
        if (consulta.exec(QStringLiteral("SET GLOBAL TRANSACTION ISOLATION LEVEL ") + nivel))
            return true;
        fallo_ = consulta.lastError().text();
        return false;
    }

    static inline const QString kNombre = QStringLiteral("aislamiento");
    QString previo_; // as the server had it, in the statement's words
    QString fallo_;
};

} // namespace

Q_DECLARE_METATYPE(Momento)
Q_DECLARE_METATYPE(Paso)

// A judge's row sent while a step gives the area's journal to its owner's
// record and empties it (a new bout's round starting over a bout left
// running) ends in exactly one place: that record, or the journal the next
// bout counts; one sent while the journal table is made anew under a running
// bout ends in that bout's journal, once, and the rows it had keep their
// keys. So whatever isolation level the server gives new sessions.
class PruebaTelefonoEnPaso : public QObject {
    Q_OBJECT

private slots:
    void filaDuranteElPaso_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("nivel"); // the server's default for new sessions
        QTest::addColumn<Momento>("momento");
        QTest::addColumn<Paso>("paso");
        const std::pair<Momento, const char*> momentos[] = {{Momento::AntesDeContar, "before the record counts"},
                                                           {Momento::TrasContar, "after the record counted"}};
        const std::pair<Paso, const char*> pasos[] = {{Paso::CombateNuevo, ""},
                                                     {Paso::TablaNueva, "the table made anew, "}};
        for (const auto& [paso, nombre] : pasos)
            for (const auto& [momento, texto] : momentos) {
                QTest::addRow("%sembedded file, %s", nombre, texto)
                    << QStringLiteral("Access") << QString() << momento << paso;
                for (const char* nivel : {"READ COMMITTED", "REPEATABLE READ"})
                    QTest::addRow("%sMariaDB, %s, %s", nombre, nivel, texto)
                        << QStringLiteral("MySql") << QString::fromLatin1(nivel) << momento << paso;
            }
    }
    void filaDuranteElPaso()
    {
        QFETCH(QString, motor);
        QFETCH(QString, nivel);
        QFETCH(Momento, momento);
        QFETCH(Paso, paso);
        if (motor == QLatin1String("MySql") && !HayServidorMySql())
            QSKIP("No MariaDB server given (ZEPLAR_PRUEBA_MYSQL_SERVIDOR is empty); run scripts/test.");
        std::optional<AislamientoDelServidor> aislamiento;
        if (!nivel.isEmpty()) {
            aislamiento.emplace(nivel);
            QVERIFY2(aislamiento->Fallo().isEmpty(), qPrintable(aislamiento->Fallo()));
        }
        // Opened once the server's default is set, as a station opens.
        BaseDePrueba prueba(motor);
        QVERIFY2(prueba.base().BaseConectada(), "the test database did not open");
        BaseDatos& base = prueba.base();
        Mesa m(base);
        TelefonoEnHilo telefono(base.datos());
        QVERIFY2(telefono.Abierto(), qPrintable(telefono.Fallo()));

        qint32 dueno = m.Combate();
        ActaMarcador(base).TomarDiario(kArea, dueno);
        DiarioFallos diario(base);
        Creacion creacion(base, m.textos, m.sesion);
        const DiarioFallos::CreadorTabla crear = [&](const QString& nombre) { CrearTablaFallosComo(creacion, nombre); };
        // Each row under a judge's name of its own.
        QStringList enviadas;
        const auto enviar = [&] {
            enviadas << QString::number(enviadas.size() + 1);
            return telefono.Enviar(kArea, enviadas.constLast());
        };
        for (int vez = 0; vez < kPasos; ++vez) {
            if (vez % 2 == 1) {
                base.conexion().close();
                QVERIFY(base.Reabrir());
            }
            // The running bout's rows, sent before the step.
            for (int k = 0; k < 2; ++k) {
                QVERIFY(enviar() == TelefonoEnHilo::Envio::Dentro);
                QVERIFY2(telefono.Entregada() > 0, qPrintable(telefono.Fallo()));
            }
            std::optional<TelefonoEnHilo::Envio> envio;
            if (paso == Paso::TablaNueva) {
                // The running bout's rows go on under their keys.
                const QStringList antes =
                    FilasUnidas(base, QStringLiteral("select registro, juez from fallos order by registro"));
                diario.PrepararTablaNueva(crear);
                {
                    Transaccion transaccion(base);
                    diario.RehacerTabla(crear, {kArea});
                    if (momento == Momento::AntesDeContar)
                        envio = enviar();
                    transaccion.Confirmar();
                }
                if (momento == Momento::TrasContar)
                    envio = enviar();
                diario.PonerTablaNueva();
                QVERIFY(envio && *envio != TelefonoEnHilo::Envio::SinRespuesta);
                QVERIFY2(telefono.Entregada() > 0, qPrintable(telefono.Fallo()));
                QCOMPARE(FilasUnidas(base, QStringLiteral("select registro, juez from fallos order by registro"))
                             .mid(0, antes.size()),
                         antes);
            } else {
                m.motor.momento = momento;
                m.motor.telefono = [&] { envio = enviar(); };
                QVERIFY(m.motor.CambiarDiario({kArea, 0, true, {}, {}, [&] { return dueno = m.Combate(); }}));
                m.motor.telefono = nullptr;
                QVERIFY(envio && *envio != TelefonoEnHilo::Envio::SinRespuesta);
                QVERIFY2(telefono.Entregada() > 0, qPrintable(telefono.Fallo()));
            }
            QCOMPARE(ActaMarcador(base).DiarioDe(kArea), dueno);
        }

        int perdidas = 0;
        int dobles = 0;
        for (const QString& juez : enviadas) {
            const int lugares = m.Lugares(juez);
            perdidas += lugares == 0 ? 1 : 0;
            dobles += lugares > 1 ? 1 : 0;
        }
        if (!nivel.isEmpty()) {
            pasos_ += kPasos;
            perdidas_ += perdidas;
            dobles_ += dobles;
        }
        QCOMPARE(perdidas, 0);
        QCOMPARE(dobles, 0);
    }

    void cleanupTestCase()
    {
        if (pasos_ == 0)
            return;
        std::printf("R2: a phone row during a journal step, READ COMMITTED and REPEATABLE READ, %d steps: %d lost, "
                    "%d counted twice\n",
                    pasos_, perdidas_, dobles_);
        std::fflush(stdout);
    }

private:
    int pasos_ = 0;
    int perdidas_ = 0;
    int dobles_ = 0;
};

QTEST_GUILESS_MAIN(PruebaTelefonoEnPaso)
#include "tst_telefono_en_paso.moc"
