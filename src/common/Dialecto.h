#pragma once

#include "common/ErrorBase.h"
#include "common/EscriturasDirectas.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <chrono>
#include <memory>

class QSqlDatabase;

namespace zeplar {

class BaseDatos;
struct DatosConexion;

// A session on a server: its number, and what tells it from a session of
// another client that the server gave the same number once started again.
struct SesionServidor {
    qint64 numero = 0;   // the server's own; 0: none
    qint64 arranque = 0; // when the server started, in seconds since the epoch
    QString usuario;
    QString cliente;     // the client's address and port
    QString base;
};

// What taking a bout's mark found (Dialecto::MarcarCombate).
enum class Marca {
    Tomada, // this connection holds it
    Ajena,  // another station's connection holds it
    Propia, // one of this connection's own lost sessions, which the server is ending, still holds it
    Libre,  // nobody holds it for this connection: let go, or not taken yet
};

// What one database engine says differently. One subclass per engine; nothing
// outside these classes looks at the engine's name.
class Dialecto {
public:
    virtual ~Dialecto() = default;

    // The dialect of an engine name as the settings write it ("Access", "MySql",
    // "Sql Server 2008", "Sql Server 2000"); letter case is ignored, and an
    // unknown name is a SQL Server, as the settings window has always read it.
    static std::unique_ptr<Dialecto> Para(const QString& motor);

    virtual QString Motor() const = 0;
    virtual QString Controlador() const = 0; // the QtSql driver

    // Opens the database through the routine of this engine.
    virtual void Conectar(BaseDatos& base, const DatosConexion& datos) const = 0;
    // What the driver is given as the database's name: the file, the database on
    // the server, or the whole connection text.
    virtual QString NombreConexion(const DatosConexion& datos) const;
    // True when the database is a file of its own: it is removed to be dropped.
    virtual bool BaseEnArchivo() const { return false; }
    // The files a database file of this name may have beside it, which go with
    // it when it is removed (none for a database on a server).
    virtual QStringList ArchivosCompaneros(const QString&) const { return {}; }
    // What the engine is told each time a connection to this database opens.
    virtual QStringList SentenciasAlAbrir(const QString&) const { return {}; }
    // What the client library is set to on each connection that opens, before
    // any statement runs.
    virtual void AjustarCliente(const QSqlDatabase&) const {}
    // The client library's options for a connection to the server: how long
    // its opening and its statements may wait for the network. acotada: an
    // opening while the waits are bounded (a bout runs), which must not hold
    // its caller long when the network goes silent as it opens. Empty when the
    // engine's connection takes none.
    virtual QString OpcionesCliente(bool /*acotada*/) const { return {}; }
    // How long a statement on the open connection waits for another
    // connection's lock on the database before it fails: limite, or the
    // engine's own wait when limite is 0. Only where the engine itself waits
    // for such locks on the connection (the embedded file); a server's
    // statements are bounded as they travel (BaseDatos::EsperasAcotadas).
    virtual void AcotarEspera(const QSqlDatabase&, std::chrono::milliseconds) const {}
    // Writes run on the client library's own prepared statements, one round
    // trip each, for the connection's present opening; null where the driver's
    // own are used.
    virtual std::unique_ptr<EscriturasDirectas> Escrituras(const QSqlDatabase&) const { return nullptr; }
    // The network socket of an open connection to a server, on which a
    // statement that waits too long can be cut; -1 when there is none to cut.
    virtual int SocketRed(const QSqlDatabase&) const { return -1; }
    // The connection's own session on the server, read at each opening; none
    // (number 0) when the engine has no sessions or it cannot be read. The
    // lost sessions given (the connection's and its probe's, from before it
    // was lost) are checked in the same reading and ended on the server, the
    // call returning once they are gone or after a short wait; each only
    // while the server that held it runs still and its number still names it
    // (the same user, client address and port, and database): a number given
    // again after a restart may be another client's. A failure, or any doubt,
    // ends nothing.
    // terminadas, when given, gets the numbers of the lost sessions it found
    // still there and ended.
    virtual SesionServidor Sesion(BaseDatos&, const QList<SesionServidor>& /*perdidas*/ = {},
                                  QList<qint64>* /*terminadas*/ = nullptr) const
    {
        return {};
    }
    // The session of a connection the program opens beside its own (the
    // probe's, SesionSonda), read on it by the thread that opened it; none
    // as Sesion.
    virtual SesionServidor SesionDe(const QSqlDatabase&) const { return {}; }

    // The keyword written into an auto-number key column.
    virtual QString TraerAutoincremento() const = 0;
    // The CREATE TABLE statement as this engine must receive it.
    virtual QString AdaptarCreacion(const QString& sentencia) const;
    // The statement that creates an index of the table on the columns listed
    // ("a, b"); the program's own names only.
    virtual QString CrearIndice(const QString& indice, const QString& tabla, const QString& columnas) const;
    // True when the table has an index of that name; throws ErrorBase.
    virtual bool ExisteIndice(BaseDatos& base, const QString& tabla, const QString& indice) const = 0;
    // True when the table has a column of that name; throws ErrorBase.
    virtual bool ExisteColumna(BaseDatos& base, const QString& tabla, const QString& columna) const = 0;

    // True when the engine has the table; throws ErrorBase when it cannot tell
    // (a failure is never taken for an absent table).
    virtual bool ExisteTabla(BaseDatos& base, const QString& tabla) const = 0;
    // The full name of a member, surname, one blank and given names, as this
    // engine joins texts.
    virtual QString NombreCompleto(const QString& apellido, const QString& nombres) const = 0;
    // The name between this engine's quotes, each closing quote inside it
    // doubled, so that any name stays one identifier.
    virtual QString CitarIdentificador(const QString& nombre) const = 0;
    // The statement that gives a table another name. Both names must be
    // identifiers (std::invalid_argument otherwise).
    virtual QString RenombrarTabla(const QString& tabla, const QString& nuevoNombre) const;
    // The statement that sets the table aside under the name apartada and
    // gives the table nueva its name, both in one step: another connection's
    // statement on the table waits for it, then finds the one or the other,
    // never none. Empty where the engine has none (its table changes belong
    // to the transaction instead). The names must be identifiers
    // (std::invalid_argument otherwise).
    virtual QString SustituirTabla(const QString& /*tabla*/, const QString& /*nueva*/,
                                   const QString& /*apartada*/) const
    {
        return {};
    }
    // The statement that bounds, in whole seconds, how long the connection's
    // next statements wait for another connection that holds a table they
    // change (its definition's lock), after which they fail with the
    // connection kept; with 0, the one that gives back the server's own wait.
    // Empty where the engine has none (the embedded file's wait is
    // AcotarEspera's).
    virtual QString EsperaPorTablas(int /*segundos*/) const { return {}; }
    // Whether the statement failed because another connection held what it
    // needed (a table's or a row's lock) past its wait.
    virtual bool EsperaVencida(const QSqlError&) const { return false; }
    // The mark of a bout (its record's key) that the connection's station
    // runs, which another connection can see and which the engine lets go
    // with the connection: a station that ended, or lost its connection,
    // leaves none. Taken (enCurso) or let go; what the engine answered to
    // the taking (a letting go answers Libre). propias: the numbers of the
    // connection's own sessions lost before it opened again, whose marks the
    // server may not have let go yet. Throws ErrorBase. Where the engine has
    // no such marks a taking answers Tomada: nothing tells otherwise.
    virtual Marca MarcarCombate(BaseDatos&, qint32 /*registro*/, bool enCurso,
                                const QList<qint64>& /*propias*/) const
    {
        return enCurso ? Marca::Tomada : Marca::Libre;
    }
    // Whether another connection holds the bout's mark; throws ErrorBase.
    virtual bool CombateMarcadoPorOtra(BaseDatos&, qint32 /*registro*/) const { return false; }
    // Whether the marks go with the connection's session on the server (which
    // holds them until it ends), rather than with something of the station's
    // own that outlives a reopening (the embedded file's side file).
    virtual bool MarcasDeLaSesion() const { return false; }
    // Whether the marks the connection holds still stand where others look
    // for them (the embedded file's side file may have been removed or put
    // back meanwhile: marks on a file no one opens any more are none).
    virtual bool MarcasVigentes(BaseDatos&) const { return true; }
    // The connection closes: the marks it holds go, where the engine does not
    // let them go itself.
    virtual void SoltarMarcas() const {}
    // The server's clock as whole seconds since the epoch, as an expression
    // a statement writes or reads.
    virtual QString SegundosAhora() const = 0;
    // The statement that makes the table's auto-number key give siguiente
    // next (a table the program just made); empty where table changes belong
    // to the transaction, since the engine numbers on from the rows there.
    // The name must be an identifier (std::invalid_argument otherwise).
    virtual QString NumerarDesde(const QString& /*tabla*/, qint64 /*siguiente*/) const { return {}; }
    // True for a table the engine keeps for itself, not one of the program's.
    virtual bool EsTablaDelMotor(const QString&) const { return false; }
    // The characters a text column holds, from the length the driver reports.
    virtual int LargoDeTexto(int largoInformado) const { return largoInformado; }
    virtual QString OrdenAleatorio() const = 0;
    // The key the next row of a table will get from its auto-number column: the
    // highest key plus 1 (1 for an empty table). Table and column are the
    // program's own names. Throws ErrorBase.
    virtual qint32 ProximoAutonumero(BaseDatos& base, const QString& tabla, const QString& columnaClave) const;
    // How many rows of that many columns one INSERT may carry ("VALUES (...),
    // (...)"), every value bound: within the values the engine binds in one
    // statement (1 where an INSERT carries one row). At least 1.
    virtual qsizetype FilasPorSentencia(qsizetype columnas) const;
    // True when creating, renaming and dropping tables are part of the open
    // transaction, false when the engine commits each of them at once.
    virtual bool TablasEnTransaccion() const { return true; }
    // A savepoint of the open transaction: the statement that sets it, those
    // that undo what followed it and leave it, and the one that keeps what
    // followed it (empty when nothing is needed).
    virtual QString MarcarPunto(const QString& nombre) const;
    virtual QStringList VolverAlPunto(const QString& nombre) const;
    virtual QString LiberarPunto(const QString& nombre) const;
    // What makes a transaction run alone among the transactions of every
    // connection that take a lock of the same name, so that what it checked
    // still holds when it writes: the statement that takes the lock before the
    // transaction starts, the one that starts it (empty: the driver's own),
    // the one that takes the lock once it started, and the one that lets the
    // lock go after it ended. Empty ones are not run; the lock's name is the
    // one value each binds. Taking answers one row holding 1, or no row.
    struct Exclusiva {
        QString antes;
        QString empezar;
        QString despues;
        QString soltar;
    };
    virtual Exclusiva TransaccionExclusiva() const = 0;
    // The statement that starts a transaction that will write, so that it
    // waits for another connection's writing instead of being refused midway;
    // empty: the driver's own.
    virtual QString EmpezarTransaccion() const { return {}; }
    // Inserts many rows (a value missing at the end of a row is a null) into
    // the columns of a table, the program's own names, by the engine's own bulk
    // path, inside the open transaction, the values never in a statement's
    // text. False when the engine has none, refuses a row, or would store a
    // value otherwise than a bound statement does (its loader warns, or passes
    // a row over): the caller undoes what went in and inserts by statements.
    virtual bool InsertarEnBloque(BaseDatos& base, const QString& tabla, const QStringList& columnas,
                                  const QList<QVariantList>& filas) const;
    // Statement that creates the database when the server lacks it (empty when
    // the engine has no such statement). A server's database name must be an
    // identifier (std::invalid_argument otherwise).
    virtual QString CrearBaseSiFalta(const QString& nombre) const;
    // Deletes the rows of the table whose key column holds one of cuantas
    // values bound; each row looked up by its key, whatever the table's size.
    virtual QString BorrarPorClaves(const QString& tabla, const QString& clave, int cuantas) const;
    // An INSERT that writes the value of the table's auto-number key itself, as
    // this engine must receive it (the table's name comes from the program).
    virtual QString InsertarConClave(const QString& tabla, const QString& insercion) const;
    // The statements that drop the database on its server, none for a file. A
    // server's database name must be an identifier (std::invalid_argument
    // otherwise).
    virtual QStringList BorrarBase(const QString& nombre) const;

    virtual ClaseFallo Clasificar(const QSqlError& error) const = 0;

    // True for names made only of letters, digits and underscores: the only
    // table, column and database names the program puts into a statement.
    static bool EsIdentificador(const QString& nombre);
    // Throws std::invalid_argument for a name that is not an identifier.
    static void ExigirIdentificador(const QString& nombre);

    // A null as Qt's drivers bind one: no value, or a null text, bytes, date,
    // time or moment. A bulk path writes nulls where a statement would.
    static bool ValorNulo(const QVariant& valor);

protected:
    // The name between the quotes, the closing one doubled inside it.
    static QString Citar(const QString& nombre, QChar abre, QChar cierra);
    // Auto-number keys declared smallint become int: a 16-bit key runs out of
    // numbers on a busy day.
    static QString EnsancharClaves(const QString& sentencia, const QString& palabraClave);
    // How many rows of that many columns fit in that many bound values; at least 1.
    static qsizetype FilasEnValores(qsizetype valores, qsizetype columnas);
};

} // namespace zeplar
