// A round's start cut by the database going away, at each of its moments, on
// the real scoreboards (sparring, forms) of a station whose window runs in a
// child process. On MariaDB the station reaches the server through a relay
// that drops the link at the k-th command of the start, for k = 1, 2, ...
// until a start runs whole: before the command reaches the server, and after
// the server carried it out, its answer lost (as when the server stops
// between its work and its reply: at the commit, it went in unknown to the
// station). On the embedded file another station holds
// the file's write lock from several moments after the press on, longer than
// the station waits for it. After each cut the board either runs the bout or
// shows no round; the operator presses the start again until the round runs.
// Counted: records marked running for a bout the board is not running, and
// starts whose bout number is not the one the board would have given (a
// number skipped). Each bout is then decided, and the next moment cuts the
// next one's start.

#include "apoyo/RelevoTcp.h"
#include "apoyo_HijoMarcador.h"
#include "scoreboard/ActaMarcador.h"

#include <algorithm>
#include <cstdio>
#include <memory>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// What the child runs on its connection right before and after a command
// given with "entre".
const std::string kAntes = "SELECT 'antes de la orden'";
const std::string kDespues = "SELECT 'despues de la orden'";
// How long another station holds the embedded file, beyond the station's wait for it.
constexpr int kCerrojo = 400;
// The moments, after the press, at which it takes the file.
constexpr int kDemoras[] = {0, 3, 6, 10, 15, 25, 40};

struct Recuento {
    int momentos = 0;  // starts cut
    int atras = 0;     // of them, the board went back (no round)
    int ajenos = 0;    // records marked running for a bout the board is not running, each once
    int saltados = 0;  // starts under another number than the one due
    QStringList fallos;
};

// Records of the area and type marked running whose number is not the bout's.
int EnCursoAjenos(BaseDatos& base, const Marcador& m, qint32 numero)
{
    return PrimerValor(base,
                       QStringLiteral("select count(*) from movcom where comare = 1 and comtco = ? and "
                                      "comrec like 'P%' and comnco <> ?"),
                       {m.tipo, numero})
        .toInt();
}

class Estacion {
public:
    Estacion(const QString& motor, const Marcador& tablero)
        : prueba_(motor), m_(PrepararUnRound(prueba_.base(), tablero)), azar_(Semilla()),
          telefonos_(prueba_.base().datos(), m_, azar_)
    {
        if (motor == QLatin1String("MySql"))
            relevo_ = std::make_unique<RelevoTcp>(prueba_.base().datos());
        datos_ = relevo_ ? relevo_->Datos() : prueba_.base().datos();
        hijo_ = std::make_unique<Hijo>(m_, datos_, telefonos_);
    }

    bool Lanzar() { return hijo_->Lanzar(); }
    BaseDatos& base() { return prueba_.base(); }
    Hijo& hijo() { return *hijo_; }

    // The start pressed, the link dropping at its k-th command; whether that
    // command was one of the start's.
    bool CortarEnlace(int k, RelevoTcp::Corte corte)
    {
        const int perdidas = relevo_->Perdidas();
        relevo_->CortarTras(kAntes, kDespues, k, corte);
        hijo_->Enviar(QStringLiteral("entre iniciar"));
        estado_ = hijo_->Esperar({QStringLiteral("HECHO iniciar")});
        relevo_->CortarTras({}, {}, 0, corte);
        return relevo_->Perdidas() > perdidas;
    }
    // The start pressed, the file taken by another station that long after.
    void TomarArchivo(int demora)
    {
        hijo_->Enviar(QStringLiteral("iniciar"));
        QThread::msleep(demora);
        {
            const Transaccion cerrojo(base());
            QThread::msleep(kCerrojo);
        }
        estado_ = hijo_->Esperar({QStringLiteral("HECHO iniciar")});
    }
    bool Iniciada() const { return Hijo::Valor(estado_, QStringLiteral("start")) == 1; }

    // Pressed again, as the operator does, until the round runs; its bout's
    // number is checked against the one due, and the running records of the
    // area against it. Then the bout is decided. False when the station
    // cannot go on.
    bool Comprobar(qint32 debido, Recuento& cuenta, const QString& momento)
    {
        Hijo& hijo = *hijo_;
        for (int intento = 0; intento < 40 && !Iniciada(); ++intento) {
            hijo.Correr(500);
            hijo.Enviar(QStringLiteral("iniciar"));
            estado_ = hijo.Esperar({QStringLiteral("HECHO iniciar")});
        }
        if (!Iniciada()) {
            cuenta.fallos << momento + QStringLiteral(": no round started\n") + hijo.Historia();
            return false;
        }
        const qint32 numero = Hijo::Valor(estado_, QStringLiteral("control"));
        // Those left by earlier moments stay: each counts once.
        const int ajenos = EnCursoAjenos(base(), m_, numero);
        cuenta.ajenos = std::max(cuenta.ajenos, ajenos);
        cuenta.saltados += numero != debido;
        if (ajenos > 0 || numero != debido)
            cuenta.fallos << momento + QStringLiteral(": bout %1 of %2 due, %3 other running records")
                                           .arg(numero)
                                           .arg(debido)
                                           .arg(ajenos);
        // Red ahead in this bout's journal: phones of its own, whose rows are this bout's alone.
        Telefonos(base().datos(), m_, azar_).Decidir();
        hijo.Enviar(QStringLiteral("fin"));
        for (;;) {
            const QString linea = hijo.Esperar({QStringLiteral("HECHO fin"), QStringLiteral("PREGUNTA")});
            if (!linea.startsWith(QLatin1String("PREGUNTA"))) {
                if (linea.isEmpty()) {
                    cuenta.fallos << momento + QStringLiteral(": the bout did not end\n") + hijo.Historia();
                    return false;
                }
                break;
            }
            hijo.Enviar(m_.respuestaEmpate);
        }
        if (!RegistroDe(base(), m_, numero).second.startsWith(QLatin1Char('F'))) {
            cuenta.fallos << momento + QStringLiteral(": bout %1 not saved decided\n").arg(numero) + hijo.Historia();
            return false;
        }
        return true;
    }
    qint32 Debido() { return ActaMarcador(base()).NumeroLibre(m_.tipo, 1); }

private:
    BaseDePrueba prueba_;
    const Marcador m_;
    QRandomGenerator azar_;
    Telefonos telefonos_; // the area's phones, silent
    std::unique_ptr<RelevoTcp> relevo_;
    DatosConexion datos_;
    std::unique_ptr<Hijo> hijo_;
    QString estado_;
};

} // namespace

class PruebaInicioCortado : public QObject {
    Q_OBJECT

private slots:
    void cortes_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("tablero");
        for (const char* motor : {"MySql", "Access"})
            for (const char* tablero : {"lucha", "formas"})
                QTest::addRow("%s, %s", motor, tablero) << QString::fromLatin1(motor) << QString::fromLatin1(tablero);
    }
    void cortes()
    {
        QFETCH(QString, motor);
        QFETCH(QString, tablero);
        const bool servidor = motor == QLatin1String("MySql");
        if (servidor && !HayServidorMySql())
            QSKIP("No MariaDB server given (ZEPLAR_PRUEBA_MYSQL_SERVIDOR is empty); run scripts/test.");
        const bool lucha = tablero == QLatin1String("lucha");
        Estacion estacion(motor, lucha ? Marcador::Lucha() : Marcador::Formas());
        QVERIFY2(estacion.Lanzar(), qPrintable(estacion.hijo().Historia()));
        Recuento cuenta;
        QElapsedTimer reloj;
        qint32 debido = 0;
        const auto momento = [&](const QString& nombre, bool cortado) {
            const bool iniciada = estacion.Iniciada();
            cuenta.momentos += cortado;
            cuenta.atras += cortado && !iniciada;
            const bool seguir = estacion.Comprobar(debido, cuenta, nombre);
            qInfo("%s: %s, %.1f s", qPrintable(nombre),
                  !cortado ? "not cut" : iniciada ? "ran" : "went back, started again", reloj.restart() / 1000.0);
            return seguir;
        };
        reloj.start();
        if (servidor) {
            // Until a start runs whole: each of its commands has been the one
            // the link dropped at, before it and after it.
            bool seguir = true;
            for (int k = 1; k < 200 && seguir; ++k) {
                for (const RelevoTcp::Corte corte : {RelevoTcp::Corte::Orden, RelevoTcp::Corte::Respuesta}) {
                    debido = estacion.Debido();
                    const bool cortado = estacion.CortarEnlace(k, corte);
                    const QString nombre = QStringLiteral("command %1 %2").arg(k).arg(
                        corte == RelevoTcp::Corte::Orden ? QStringLiteral("lost on its way")
                                                         : QStringLiteral("carried out, its answer lost"));
                    seguir = momento(nombre, cortado) && cortado;
                    if (!seguir)
                        break;
                }
            }
        } else {
            for (const int demora : kDemoras) {
                debido = estacion.Debido();
                estacion.TomarArchivo(demora);
                if (!momento(QStringLiteral("locked %1 ms after the press").arg(demora), true))
                    break;
            }
        }
        QVERIFY2(estacion.hijo().Terminar(), qPrintable(estacion.hijo().Historia()));
        std::printf("R2: a server stopped inside a start, %d moments: %d running records for a bout not started, "
                    "%d numbers skipped (%s, %s: %d went back to no round, %d ran)\n",
                    cuenta.momentos, cuenta.ajenos, cuenta.saltados, lucha ? "sparring" : "forms",
                    servidor ? "MariaDB, the link lost before and after each command of the start"
                             : "embedded file, locked by another station at moments after the press",
                    cuenta.atras, cuenta.momentos - cuenta.atras);
        QVERIFY2(cuenta.fallos.isEmpty(), qPrintable(cuenta.fallos.join(QStringLiteral("\n\n"))));
        // The start's commands were each cut, the commit among them.
        if (servidor)
            QVERIFY(cuenta.momentos >= 5);
    }
};

QTEST_MAIN(PruebaInicioCortado)
#include "tst_inicio_cortado.moc"
