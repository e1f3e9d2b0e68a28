#pragma once

#include "common/Dialecto.h"
#include "common/Mensajero.h"
#include "common/Textos.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QVariant>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace zeplar {

class CorteConsultas;
class EscriturasDirectas;
class ReaperturaBase;

// What the station's settings name: engine, server, database (for "Access" the
// file), user and password.
struct DatosConexion {
    QString motor;
    QString servidor;
    QString baseDeDatos;
    QString usuario;
    QString clave;
};

// The program's one database connection. It opens the database on the engine
// the settings name, creating it when missing, tells the operator what went wrong
// when it cannot, and runs every statement with its values bound.
class BaseDatos {
public:
    // How many times a failing connection step is tried when the operator has no
    // way to give up in the message shown.
    static constexpr int kReintentos = 3;

    explicit BaseDatos(Mensajero& mensajero);
    ~BaseDatos();
    BaseDatos(const BaseDatos&) = delete;
    BaseDatos& operator=(const BaseDatos&) = delete;

    void PonerTextos(const FuenteTextos* textos) { textos_ = textos; }
    void PonerTituloMensajes(const QString& titulo) { tituloMensajes_ = titulo; }

    // Opens the database with the routine of the engine the data name.
    void Conectar(const DatosConexion& datos);
    void ConectarMySql(const QString& servidor, const QString& base, const QString& usuario, const QString& clave);
    void ConectarAccess(const QString& archivo, const QString& clave);
    void ConectarSqlServer(const QString& servidor, const QString& base, const QString& usuario,
                           const QString& clave, const QString& motor);
    // Creates an empty database file, readable and writable by its owner only;
    // false when the file cannot be written.
    static bool CrearBaseAccess(const QString& archivo);
    // Creates the database on the server when it lacks it; throws ErrorBase.
    void CrearBaseSqlServer(const QString& servidor, const QString& base, const QString& motor);
    // Closes and opens again on the same engine and data.
    void ReconectarBase();
    // Opens the connection again as it was last set up, asking nothing and
    // telling nothing: for a connection lost while the program runs. The
    // sessions lost on the server, the connection's and its probe's, are
    // ended there as it opens, once checked to be the station's. Refused
    // (false) inside a transaction, which the reopening would lose; false also
    // when the database cannot be reached now.
    bool Reabrir();
    void Cerrar();
    // How the connection is opened again once a statement found it lost: the
    // one way for everyone who uses it (ReaperturaBase).
    ReaperturaBase& Reapertura() { return *reapertura_; }

    // Flags left by the last connect call; closing clears BaseConectada. A
    // database name that is no identifier is refused before anything changes:
    // the connection open before, its data and dialect stay as they were.
    bool BaseConectada() const { return conectada_; }
    bool BaseRecienCreada() const { return recienCreada_; }
    QVariant ValorAuxiliar() const { return valorAuxiliar_; }

    const DatosConexion& datos() const { return datos_; }
    const Dialecto& dialecto() const { return *dialecto_; }
    QSqlDatabase conexion() const;

    // Whether a transaction (Transaccion) is open on the connection.
    bool EnTransaccion() const { return transacciones_ > 0; }

    // Runs one statement, each "?" taking the next value; throws ErrorBase.
    QSqlQuery Ejecutar(const QString& sql, const QVariantList& valores = {});
    // The same for a statement run again and again: it is prepared once and kept
    // for the connection's life (prepared again after the connection is opened
    // anew), then only bound and run. Its rows go to leer, which must not keep
    // the query: when leer returns, the query is finished (an embedded file is
    // let go) and waits for the next run. A run of the same statement from
    // inside leer gets a query of its own. Throws ErrorBase; a statement that
    // failed is prepared anew at its next run. A statement with no reader is a
    // write (EjecutarEscritura).
    void EjecutarPreparada(const QString& sql, const QVariantList& valores,
                           const std::function<void(QSqlQuery&)>& leer = {});
    // What a write did: the rows it changed, and the key it gave a new row
    // (null when none).
    struct Escrita {
        qint64 filas = 0;
        QVariant clave;
    };
    // A write run again and again, as EjecutarPreparada runs it; it tells
    // what it did. Where the engine has them it runs on the client library's
    // own statements (Dialecto::Escrituras): one round trip to the server
    // instead of two. Throws ErrorBase.
    Escrita EjecutarEscritura(const QString& sql, const QVariantList& valores);
    // Rows of a table or of a query text.
    qint32 ContarFilasConsulta(const QString& fuente);

    // A bout of the station (its record's key) begins (enCurso) or ends: its
    // mark on the engine (Dialecto::MarcarCombate), from which another
    // station tells a bout under way here from one left interrupted. Taken
    // again whenever the connection opens anew; a failure is passed over
    // (PonerMarcas tries again).
    void MarcarCombate(qint32 registro, bool enCurso);
    // Takes the marks of the bouts under way that the connection does not
    // hold now (not taken yet, refused, or lost with a session or with the
    // side file that held them), once it checked that those it holds still
    // stand; lets go those of bouts no longer under way. No statement when
    // every mark is as it should be. Each failure is passed over.
    void PonerMarcas();
    // The mark of a bout under way here as it stands: what the engine last
    // answered, and which taking of it this is. A mark held without a break
    // keeps its taking; one taken again after it was free for a while (a
    // session the server dropped, a restart, the side file replaced) is a new
    // taking, and whoever runs the bout checks that it is still its own.
    struct EstadoMarca {
        Marca marca = Marca::Libre;
        quint64 toma = 0;
        std::optional<ErrorBase> fallo{}; // why the last try to take it failed, if it did
        // The taking it goes on with once taken: it was never free, held by
        // the connection's lost session until the opening ended it.
        quint64 sigue = 0;
    };
    EstadoMarca MarcaDe(qint32 registro) const { return marcas_.value(registro); }
    // Whether another station's connection holds that bout's mark now;
    // throws ErrorBase.
    bool CombateMarcadoPorOtra(qint32 registro) { return dialecto_->CombateMarcadoPorOtra(*this, registro); }
    // What tells this station's writes from another station's (a bout's
    // record says who saved it last): IdentidadEstacion, read at its first use.
    const QString& Identidad() const;
    // When the server last started, in seconds since the epoch; 0 when not
    // known (the embedded file).
    qint64 ArranqueServidor() const { return sesion_.arranque; }

    // Tells the operator of a failed statement: which database failed (the
    // file, or the database and its server), what the operator can do, in the
    // current language, then the driver's text; the engine's refusal of the user
    // under its own title with the error's number.
    void AvisarError(const QSqlError& error, ClaseFallo clase);
    // The program is ending: failures are no longer told, since no one is left
    // to answer a box; statements still run and still throw.
    void Callar() { callada_ = true; }

    // While it lives, each statement to a server waits at most limite: one that
    // waits longer (the network gone silent) is cut and fails as a lost
    // connection (CorteConsultas). A server that still answers on a session of
    // its own is busy, not lost: its statement runs on, up to a couple of
    // seconds. On the embedded file a statement waits as long at most for
    // another station's lock, then fails as a busy file (ClaseFallo::Ocupada).
    // For the work that must never hold a window. On a slow link each limit
    // grows by a few of the link's measured round trips (CorteConsultas), and
    // a connection opened again meanwhile waits a second at most for the
    // network as it opens.
    // Several may live at once, ending in any order: the shortest limit holds.
    class EsperasAcotadas {
    public:
        EsperasAcotadas(BaseDatos& base, std::chrono::milliseconds limite);
        ~EsperasAcotadas();
        EsperasAcotadas(const EsperasAcotadas&) = delete;
        EsperasAcotadas& operator=(const EsperasAcotadas&) = delete;

    private:
        BaseDatos& base_;
        std::chrono::milliseconds limite_;
    };
    // Statements cut so far for waiting too long.
    int SentenciasCortadas() const;
    // Statements given more time so far, their server busy but answering.
    int SentenciasProlongadas() const;
    // The network's round trip to the server as lately measured on bounded
    // statements (0 when none was, or on the embedded file); each bound grows
    // by a few of it, so a slow link is not taken for a silent one.
    std::chrono::microseconds VueltaServidor() const;
    // A round trip this long or longer is a slow link (a loaded wireless
    // network, a VPN), not a hall's cable.
    static constexpr std::chrono::milliseconds kVueltaLenta{50};
    bool EnlaceLento() const { return VueltaServidor() >= kVueltaLenta; }
    // Whether the server answered on a session of its own since a statement
    // was last cut for waiting too long: it was a slow link, not a silent one.
    bool ServidorRespondeTrasCorte() const;
    // Whether a statement was cut for waiting too long and the server, asked
    // on that session since, has not answered yet, nor failed to: a link
    // that turned slow is not told from a silent one yet.
    bool SinRespuestaTrasCorte() const;
    // Asks the server on that session of its own now, without waiting, so
    // that the link's round trip is known afresh before the next bounded
    // statement, statements or not (a scoreboard's heartbeat asks at every
    // beat). Nothing on the embedded file.
    void SondearEnlace();
    // Before a command's first bounded statement: until the link's round
    // trip has been measured once (the session that asks opening over the
    // link), waits for that, at most limite, so that a slow link is not taken
    // for a silent one by the command's first statements.
    void MedirEnlace(std::chrono::milliseconds limite);

private:
    using Paso = std::function<QSqlError()>;
    enum class Seguir { Si, No };

    QString Texto(const QString& etiqueta) const;
    // The message of a failure: what failed and what to do, then the driver's
    // text. alAbrir: the database could not be opened at all.
    QString MensajeFallo(const QSqlError& error, ClaseFallo clase, bool alAbrir) const;
    void AvisarFallo(const QSqlError& error, ClaseFallo clase, bool alAbrir);
    Respuesta Avisar(const QString& texto, const QString& titulo, Botones botones, Icono icono);
    QSqlDatabase NuevaConexion(const QString& controlador);
    Seguir PasoMySql(const Paso& paso, const QString& servidor);
    QString MensajeFalloMySql(const QSqlError& error, const QString& servidor) const;
    QSqlError AbrirArchivo(const QString& archivo);
    // What the engine is told each time the connection opens; the session it
    // opened is remembered, and the lost ones given are ended on the server
    // (Dialecto::Sesion).
    // perdidaPropia: the number of the connection's own session lost, 0 for none.
    void AjustarConexion(QSqlDatabase& db, const QList<SesionServidor>& perdidas = {}, qint64 perdidaPropia = 0);
    void OlvidarPreparadas();
    // Every mark went with the connection or its side file.
    void MarcasPerdidas();
    // False, after telling the operator, for a name that is no identifier.
    bool NombreBaseAceptado(const QString& base);
    void Usar(const DatosConexion& datos);

    // Lets go the locks of the transaction that ended (their statement and
    // name); a failure is passed over: a lock also goes with the connection.
    void SoltarBloqueos();
    // The shortest limit of the EsperasAcotadas alive (0: none), told to the
    // engine where it waits for locks itself.
    void PonerLimiteEspera(std::chrono::milliseconds limite);
    // What bounds the statements to a server, made at its first use; none on
    // the embedded file or while the connection is not open.
    CorteConsultas* Corte();
    // Around each statement sent: its wait bounded while EsperasAcotadas lives.
    void EmpezarSentencia();
    void TerminarSentencia();
    class Sentencia {
    public:
        explicit Sentencia(BaseDatos& base) : base_(base) { base_.EmpezarSentencia(); }
        ~Sentencia() { base_.TerminarSentencia(); }
        Sentencia(const Sentencia&) = delete;
        Sentencia& operator=(const Sentencia&) = delete;

    private:
        BaseDatos& base_;
    };

    friend class Transaccion;

    struct Preparada {
        QSqlQuery consulta;
        bool enUso = false;
    };

    Mensajero& mensajero_;
    const FuenteTextos* textos_ = nullptr;
    QString tituloMensajes_;
    std::unique_ptr<Dialecto> dialecto_;
    DatosConexion datos_;
    QString nombreConexion_;
    bool conectada_ = false;
    bool recienCreada_ = false;
    bool callada_ = false;
    QList<std::chrono::milliseconds> cotas_; // of the EsperasAcotadas alive
    std::chrono::milliseconds limiteEspera_{0}; // the shortest of them; 0: statements wait as long as the library lets them
    std::unique_ptr<CorteConsultas> corte_;
    std::unique_ptr<ReaperturaBase> reapertura_;
    QVariant valorAuxiliar_;
    SesionServidor sesion_; // the connection's on the server, kept once lost until it is opened again
    int transacciones_ = 0; // Transaccion objects open on the connection
    QHash<QString, std::shared_ptr<Preparada>> preparadas_; // by statement, on the open connection
    std::unique_ptr<EscriturasDirectas> escrituras_;        // on the open connection, made at the first write
    QList<std::pair<QString, QString>> bloqueos_; // held until the outermost transaction ends
    QHash<qint32, int> combatesEnCurso_;  // the station's bouts under way, by record, and the boards running each
    QHash<qint32, EstadoMarca> marcas_;  // the marks of those bouts, and of any still held
    quint64 tomas_ = 0;                  // marks taken so far
    QList<qint64> sesionesPerdidas_;     // the connection's own sessions ended as it last opened again
    mutable QString identidad_;
    bool poniendoMarcas_ = false;
};

// Runs a step that reads or writes the database; a failed statement is told to
// the operator (BaseDatos::AvisarError). False when the step failed.
bool ConBase(BaseDatos& base, const std::function<void()>& paso);
// The same for a step a running bout may meet with the database away or busy
// with another station's writing (a display, a recorder, a window's place):
// that failure is passed over, the board's lasting notice tells it; any other
// is told.
bool ConBaseSalvoCaida(BaseDatos& base, const std::function<void()>& paso);

} // namespace zeplar
