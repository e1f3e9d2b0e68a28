#pragma once

#include "common/Dialecto.h"
#include "common/MarcasArchivo.h"

namespace zeplar {

// "Access": the embedded single-file database, an SQLite file.
class DialectoAccess : public Dialecto {
public:
    // How long a statement waits for another connection's lock on the file
    // (another station writing) before it fails "database is locked".
    static constexpr std::chrono::milliseconds kEsperaBloqueo{5000};

    QString Motor() const override { return QStringLiteral("Access"); }
    QString Controlador() const override { return QStringLiteral("QSQLITE"); }
    void Conectar(BaseDatos& base, const DatosConexion& datos) const override;
    bool BaseEnArchivo() const override { return true; }
    // SQLite's journal and write-ahead log with its shared memory: left beside a
    // file made anew, they would be read into it. The areas' marks too.
    QStringList ArchivosCompaneros(const QString& archivo) const override;
    // A lock of one byte (at the record's key) of the file beside the
    // database's, held by the file's open description: the system lets it go
    // when the station closes it or ends. Where the file cannot be opened (a
    // folder that may only be read) there are no marks.
    Marca MarcarCombate(BaseDatos& base, qint32 registro, bool enCurso, const QList<qint64>& propias) const override;
    bool CombateMarcadoPorOtra(BaseDatos& base, qint32 registro) const override;
    // The side file removed or replaced since the marks were taken.
    bool MarcasVigentes(BaseDatos&) const override { return marcas_.Vigente(); }
    void SoltarMarcas() const override { marcas_.Cerrar(); }
    // The station's own clock: the file's stations share no other.
    QString SegundosAhora() const override { return QStringLiteral("CAST(strftime('%s', 'now') AS INTEGER)"); }
    // How the file is written, from the file system it lies on (ModoDeEscritura).
    QStringList SentenciasAlAbrir(const QString& archivo) const override;
    // SQLite's busy wait on the connection: limite, else kEsperaBloqueo.
    void AcotarEspera(const QSqlDatabase& db, std::chrono::milliseconds limite) const override;
    QString TraerAutoincremento() const override { return QStringLiteral("AUTOINCREMENT"); }
    QString AdaptarCreacion(const QString& sentencia) const override;
    bool ExisteTabla(BaseDatos& base, const QString& tabla) const override;
    bool ExisteIndice(BaseDatos& base, const QString& tabla, const QString& indice) const override;
    bool ExisteColumna(BaseDatos& base, const QString& tabla, const QString& columna) const override;
    QString NombreCompleto(const QString& apellido, const QString& nombres) const override;
    QString CitarIdentificador(const QString& nombre) const override;
    bool EsTablaDelMotor(const QString& tabla) const override;
    QString OrdenAleatorio() const override { return QStringLiteral("RANDOM()"); }
    // Within the 32,766 values one statement binds (SQLite 3.32 and later).
    qsizetype FilasPorSentencia(qsizetype columnas) const override;
    // The file's write lock, taken as the transaction starts: a second writer
    // waits for it (the driver's busy wait) before it reads anything.
    Exclusiva TransaccionExclusiva() const override { return {{}, QStringLiteral("BEGIN IMMEDIATE"), {}, {}}; }
    // A deferred transaction that reads first and then writes is refused at
    // once ("database is locked") when another connection wrote meanwhile: the
    // busy wait never applies to it. Taking the write lock first makes it wait.
    QString EmpezarTransaccion() const override { return QStringLiteral("BEGIN IMMEDIATE"); }
    ClaseFallo Clasificar(const QSqlError& error) const override;
    // One prepared row, bound and stepped for each row through SQLite's own
    // interface, as its shell's import does; each value bound as Qt's driver
    // binds it.
    bool InsertarEnBloque(BaseDatos& base, const QString& tabla, const QStringList& columnas,
                          const QList<QVariantList>& filas) const override;

    // The rewrite a creation statement has always received for this engine:
    // lower case, the key column reduced to its name, the keyword and primary
    // key, "bigint" as "long" and "password" as "password1".
    static QString AdaptarSqlAccess(const QString& sentencia);

    // True for a file system, as QStorageInfo names its type, that other
    // machines reach over the network or share (NFS, SMB/CIFS, sshfs, ...).
    static bool SistemaDeRed(const QByteArray& tipo);
    // The statements that set how a file on a file system of that type is
    // written. On a local disk, write-ahead logging, synced at checkpoints
    // only: a write costs one sync at most, and readers never stop a writer.
    // Over the network (or on a file system that cannot be told), the rollback
    // journal synced at every commit: the log's shared memory would not be
    // shared between machines.
    static QStringList ModoDeEscritura(const QByteArray& tipoSistema);

private:
    // Opened at the first mark, beside the file the connection names.
    mutable MarcasArchivo marcas_;
};

} // namespace zeplar
