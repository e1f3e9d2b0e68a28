#pragma once

#include "common/Dialecto.h"

namespace zeplar {

// "MySql": a MySQL or MariaDB server.
class DialectoMySql : public Dialecto {
public:
    QString Motor() const override { return QStringLiteral("MySql"); }
    QString Controlador() const override { return QStringLiteral("QMYSQL"); }
    void Conectar(BaseDatos& base, const DatosConexion& datos) const override;
    QString TraerAutoincremento() const override { return QStringLiteral("AUTO_INCREMENT"); }
    bool ExisteTabla(BaseDatos& base, const QString& tabla) const override;
    bool ExisteIndice(BaseDatos& base, const QString& tabla, const QString& indice) const override;
    bool ExisteColumna(BaseDatos& base, const QString& tabla, const QString& columna) const override;
    QString NombreCompleto(const QString& apellido, const QString& nombres) const override;
    QString CitarIdentificador(const QString& nombre) const override;
    // The driver reports a text column's length in bytes of utf8mb4, the
    // character set it talks to the server in: four bytes a character.
    int LargoDeTexto(int largoInformado) const override { return largoInformado / 4; }
    QString OrdenAleatorio() const override { return QStringLiteral("RAND()"); }
    QString SegundosAhora() const override { return QStringLiteral("UNIX_TIMESTAMP()"); }
    // The table's own counter, which does not go back when its last rows are deleted.
    qint32 ProximoAutonumero(BaseDatos& base, const QString& tabla, const QString& columnaClave) const override;
    bool TablasEnTransaccion() const override { return false; }
    // Within the 65,535 values one prepared statement binds.
    qsizetype FilasPorSentencia(qsizetype columnas) const override;
    // RENAME TABLE of both, which the server does as one.
    QString SustituirTabla(const QString& tabla, const QString& nueva, const QString& apartada) const override;
    // The session's lock_wait_timeout, which a RENAME TABLE waits for
    // another session's hold on its tables; DEFAULT gives back the server's.
    QString EsperaPorTablas(int segundos) const override;
    // ER_LOCK_WAIT_TIMEOUT.
    bool EsperaVencida(const QSqlError& error) const override;
    // ALTER TABLE … AUTO_INCREMENT.
    QString NumerarDesde(const QString& tabla, qint64 siguiente) const override;
    // A named lock of the server, for this database, held by the session;
    // the taking reads the server's answer and, when refused, who holds it.
    Marca MarcarCombate(BaseDatos& base, qint32 registro, bool enCurso, const QList<qint64>& propias) const override;
    bool CombateMarcadoPorOtra(BaseDatos& base, qint32 registro) const override;
    // Every session reads at REPEATABLE READ, whatever the server gives new
    // sessions: a transaction's plain reads all see the rows as its first
    // read found them. A journal step deletes by their keys the rows that a
    // plain read finds (BorrarPorClaves), which are then the rows its record
    // counted; a phone's row committed meanwhile stays in the journal. At
    // READ COMMITTED that read would find it, and it would go uncounted.
    QStringList SentenciasAlAbrir(const QString&) const override;
    // Local files off (ClienteMySql.h).
    void AjustarCliente(const QSqlDatabase& db) const override;
    QString OpcionesCliente(bool acotada) const override;
    int SocketRed(const QSqlDatabase& db) const override;
    std::unique_ptr<EscriturasDirectas> Escrituras(const QSqlDatabase& db) const override;
    // The server's start (its clock less how long it has run) and the process
    // list's rows of the sessions from the connection's client host, its own
    // and the lost ones among them, in one round trip with nothing bound; a
    // lost one the same as remembered is ended with KILL CONNECTION, then,
    // on a link quicker than the wait, the process list is asked until it is
    // gone (on a slower one the next statement reaches the server that much
    // after the KILL anyway). When the rows cannot be read, or a check cannot
    // be made, the program's log says so: no session is remembered, none is
    // ended.
    SesionServidor Sesion(BaseDatos& base, const QList<SesionServidor>& perdidas = {},
                          QList<qint64>* terminadas = nullptr) const override;
    bool MarcasDeLaSesion() const override { return true; }
    SesionServidor SesionDe(const QSqlDatabase& db) const override;
    // A named lock of the server, for this database, taken before the
    // transaction reads anything and held until it ended.
    Exclusiva TransaccionExclusiva() const override;
    // LOAD DATA LOCAL INFILE of a data file the program writes (the client
    // sends it, allowed for that statement alone), then the server's warnings
    // counted.
    bool InsertarEnBloque(BaseDatos& base, const QString& tabla, const QStringList& columnas,
                          const QList<QVariantList>& filas) const override;
    QString CrearBaseSiFalta(const QString& nombre) const override;
    // The keys as a table of their own, read first and joined to the table,
    // so each row is found by its key: for a list of keys in a small table
    // the server would rather scan the table, locking every row and the gaps
    // between (an index named by force does not change that, nor does a
    // join whose order the server chooses).
    QString BorrarPorClaves(const QString& tabla, const QString& clave, int cuantas) const override;
    QStringList BorrarBase(const QString& nombre) const override;
    ClaseFallo Clasificar(const QSqlError& error) const override;

protected:
    // The statement that tells how long the server has run: one row, the
    // seconds in its second column.
    virtual QString SentenciaTiempoActivo() const;
};

} // namespace zeplar
