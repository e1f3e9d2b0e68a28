#include "common/DialectoAccess.h"

#include "common/BaseDatos.h"

#include <QtCore/QDateTime>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QStorageInfo>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlDriver>
#include <QtSql/QSqlQuery>

#include <sqlite3.h>

#include <memory>

namespace zeplar {

namespace {

// SQLite's own connection under Qt's driver; null when there is none.
sqlite3* Manejador(const QSqlDatabase& db)
{
    const QVariant manejador = db.driver()->handle();
    if (!manejador.isValid() || qstrcmp(manejador.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(manejador.constData());
}

} // namespace

void DialectoAccess::Conectar(BaseDatos& base, const DatosConexion& datos) const
{
    base.ConectarAccess(datos.baseDeDatos, QString());
}

QStringList DialectoAccess::ArchivosCompaneros(const QString& archivo) const
{
    return {archivo + QStringLiteral("-journal"), archivo + QStringLiteral("-wal"), archivo + QStringLiteral("-shm"),
            MarcasArchivo::Ruta(archivo)};
}

Marca DialectoAccess::MarcarCombate(BaseDatos& base, qint32 registro, bool enCurso, const QList<qint64>&) const
{
    switch (marcas_.Marcar(base.datos().baseDeDatos, registro, enCurso)) {
    case MarcasArchivo::Toma::Tomada: return Marca::Tomada;
    case MarcasArchivo::Toma::DeOtro: return Marca::Ajena;
    case MarcasArchivo::Toma::SinArchivo: break;
    }
    // Let go, or no file to hold marks in: nothing another station could see
    // either, as where the engine has no marks.
    return enCurso ? Marca::Tomada : Marca::Libre;
}

bool DialectoAccess::CombateMarcadoPorOtra(BaseDatos& base, qint32 registro) const
{
    return marcas_.DeOtro(base.datos().baseDeDatos, registro);
}

QStringList DialectoAccess::SentenciasAlAbrir(const QString& archivo) const
{
    return ModoDeEscritura(QStorageInfo(archivo).fileSystemType());
}

bool DialectoAccess::SistemaDeRed(const QByteArray& tipo)
{
    // Network file systems, cluster file systems on a shared disk, and the
    // shared folders of virtual machines; "fuse.x" is x through FUSE.
    static const QSet<QByteArray> deRed = {
        "nfs",      "nfs4",   "cifs",   "smb3",      "smb2",    "smbfs",    "smbnetfs", "ncpfs",  "afs",
        "coda",     "9p",     "sshfs",  "davfs",     "curlftpfs", "rclone", "s3fs",     "gcsfuse", "ceph",
        "glusterfs", "lustre", "gpfs",  "beegfs",    "orangefs", "pvfs2",   "moosefs",  "gfs2",   "ocfs2",
        "vboxsf",   "vmhgfs", "vmhgfs-fuse",
    };
    QByteArray nombre = tipo.trimmed().toLower();
    if (nombre.startsWith("fuse."))
        nombre = nombre.mid(5);
    return deRed.contains(nombre);
}

QStringList DialectoAccess::ModoDeEscritura(const QByteArray& tipoSistema)
{
    if (tipoSistema.trimmed().isEmpty() || SistemaDeRed(tipoSistema))
        return {QStringLiteral("PRAGMA journal_mode=DELETE"), QStringLiteral("PRAGMA synchronous=FULL")};
    return {QStringLiteral("PRAGMA journal_mode=WAL"), QStringLiteral("PRAGMA synchronous=NORMAL")};
}

void DialectoAccess::AcotarEspera(const QSqlDatabase& db, std::chrono::milliseconds limite) const
{
    if (sqlite3* conexion = Manejador(db))
        sqlite3_busy_timeout(conexion, int((limite.count() > 0 ? limite : kEsperaBloqueo).count()));
}

QString DialectoAccess::AdaptarSqlAccess(const QString& sentencia)
{
    const QString clave = QStringLiteral(" autoincrement primary key");
    QString texto = sentencia.toLower();
    for (const char* tipo : {" int not null", " bigint not null", " smallint not null"})
        texto.replace(QLatin1String(tipo) + clave, clave);
    texto.replace(QLatin1String("bigint"), QLatin1String("long"));
    texto.replace(QLatin1String("password"), QLatin1String("password1"));
    return texto;
}

QString DialectoAccess::AdaptarCreacion(const QString& sentencia) const
{
    QString texto = AdaptarSqlAccess(sentencia);
    // SQLite spells the auto-number key its own way; its keys are 64-bit.
    texto.replace(QLatin1String(" autoincrement primary key"), QLatin1String(" integer primary key autoincrement"));
    // Texts compare without regard to case, as they always have on this engine.
    static const QRegularExpression tipoTexto(QStringLiteral("(\\w\\s+)(varchar\\(\\d+\\)|text)(?=[\\s,)])"));
    texto.replace(tipoTexto, QStringLiteral("\\1\\2 collate nocase"));
    return texto;
}

bool DialectoAccess::ExisteTabla(BaseDatos& base, const QString& tabla) const
{
    QSqlQuery consulta = base.Ejecutar(
        QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type IN ('table', 'view') AND lower(name) = lower(?)"),
        {tabla});
    return consulta.next() && consulta.value(0).toInt() > 0;
}

bool DialectoAccess::ExisteColumna(BaseDatos& base, const QString& tabla, const QString& columna) const
{
    QSqlQuery consulta = base.Ejecutar(
        QStringLiteral("SELECT COUNT(*) FROM pragma_table_info(?) WHERE lower(name) = lower(?)"), {tabla, columna});
    return consulta.next() && consulta.value(0).toInt() > 0;
}

bool DialectoAccess::ExisteIndice(BaseDatos& base, const QString& tabla, const QString& indice) const
{
    QSqlQuery consulta = base.Ejecutar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' "
                                                      "AND lower(tbl_name) = lower(?) AND lower(name) = lower(?)"),
                                       {tabla, indice});
    return consulta.next() && consulta.value(0).toInt() > 0;
}

QString DialectoAccess::NombreCompleto(const QString& apellido, const QString& nombres) const
{
    return QStringLiteral("(%1 || ' ' || %2)").arg(apellido, nombres);
}

QString DialectoAccess::CitarIdentificador(const QString& nombre) const
{
    return Citar(nombre, u'"', u'"');
}

qsizetype DialectoAccess::FilasPorSentencia(qsizetype columnas) const
{
    return FilasEnValores(32766, columnas);
}

bool DialectoAccess::EsTablaDelMotor(const QString& tabla) const
{
    // sqlite_sequence and the other names SQLite reserves for itself.
    return tabla.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive);
}

namespace {

// The primary code of a failure. The driver gives SQLite's code with most
// failures, but not with those of a transaction's start, end or undoing
// (COMMIT meeting a full disk, a busy file): those keep only SQLite's
// message, which is then matched against SQLite's own text for each code
// told apart here. 0 when neither tells.
int CodigoPrimario(const QSqlError& error)
{
    bool numero = false;
    const int codigo = error.nativeErrorCode().toInt(&numero);
    // An extended code keeps its primary one in its low byte.
    if (numero)
        return codigo & 0xff;
    const QString mensaje = error.databaseText().trimmed();
    for (const int primario :
         {SQLITE_BUSY, SQLITE_LOCKED, SQLITE_CANTOPEN, SQLITE_AUTH, SQLITE_READONLY, SQLITE_FULL}) {
        if (mensaje.startsWith(QString::fromUtf8(sqlite3_errstr(primario))))
            return primario;
    }
    return 0;
}

} // namespace

ClaseFallo DialectoAccess::Clasificar(const QSqlError& error) const
{
    switch (CodigoPrimario(error)) {
    case SQLITE_BUSY:   // another connection holds the lock
    case SQLITE_LOCKED:
        return ClaseFallo::Ocupada;
    case SQLITE_CANTOPEN: // cannot open the file
        return ClaseFallo::General;
    case SQLITE_AUTH: // not authorised
        return ClaseFallo::AccesoDenegado;
    case SQLITE_READONLY: // a read-only file, folder or disk
        return ClaseFallo::SoloLectura;
    case SQLITE_FULL: // the disk or the database is full
        return ClaseFallo::SinEspacio;
    default:
        return ClaseFallo::Otro;
    }
}

namespace {

// A value bound as Qt's SQLite driver binds it, so that the bulk path stores
// what a statement would: whole numbers and reals as such, dates, times and
// anything else as their text.
int Ligar(sqlite3_stmt* sentencia, int lugar, const QVariant& valor)
{
    if (Dialecto::ValorNulo(valor))
        return sqlite3_bind_null(sentencia, lugar);
    switch (valor.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
        return sqlite3_bind_int(sentencia, lugar, valor.toInt());
    case QMetaType::Double:
        return sqlite3_bind_double(sentencia, lugar, valor.toDouble());
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return sqlite3_bind_int64(sentencia, lugar, valor.toLongLong());
    case QMetaType::QByteArray: {
        const auto* bytes = static_cast<const QByteArray*>(valor.constData());
        return sqlite3_bind_blob(sentencia, lugar, bytes->constData(), int(bytes->size()), SQLITE_STATIC);
    }
    case QMetaType::QString: {
        // The text lives as long as the rows given.
        const auto* texto = static_cast<const QString*>(valor.constData());
        return sqlite3_bind_text16(sentencia, lugar, texto->unicode(), int(texto->size() * sizeof(QChar)),
                                   SQLITE_STATIC);
    }
    default: {
        QString texto;
        if (valor.typeId() == QMetaType::QDateTime)
            texto = valor.toDateTime().toString(Qt::ISODateWithMs);
        else if (valor.typeId() == QMetaType::QTime)
            texto = valor.toTime().toString(QStringLiteral("hh:mm:ss.zzz"));
        else
            texto = valor.toString();
        return sqlite3_bind_text16(sentencia, lugar, texto.unicode(), int(texto.size() * sizeof(QChar)),
                                   SQLITE_TRANSIENT);
    }
    }
}

} // namespace

bool DialectoAccess::InsertarEnBloque(BaseDatos& base, const QString& tabla, const QStringList& columnas,
                                      const QList<QVariantList>& filas) const
{
    sqlite3* conexion = Manejador(base.conexion());
    QStringList citadas;
    QStringList marcas;
    for (const QString& columna : columnas) {
        citadas << CitarIdentificador(columna);
        marcas << QStringLiteral("?");
    }
    const QString texto = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(CitarIdentificador(tabla), citadas.join(QStringLiteral(", ")),
                                   marcas.join(QStringLiteral(", ")));
    sqlite3_stmt* sentencia = nullptr;
    if (!conexion ||
        sqlite3_prepare16_v2(conexion, texto.utf16(), int(texto.size() * sizeof(QChar)), &sentencia, nullptr) != SQLITE_OK)
        return false;
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> preparada(sentencia, sqlite3_finalize);
    static const QVariant nulo;
    for (const QVariantList& fila : filas) {
        for (qsizetype columna = 0; columna < columnas.size(); ++columna)
            if (Ligar(sentencia, int(columna) + 1, columna < fila.size() ? fila.at(columna) : nulo) != SQLITE_OK)
                return false;
        if (sqlite3_step(sentencia) != SQLITE_DONE)
            return false;
        sqlite3_reset(sentencia);
    }
    return true;
}

} // namespace zeplar
