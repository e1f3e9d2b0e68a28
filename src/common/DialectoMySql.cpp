#include "common/DialectoMySql.h"

#include "common/BaseDatos.h"
#include "common/ClienteMySql.h"
#include "common/Conversiones.h"
#include "common/ErrorBase.h"

#include <QtCore/QDate>
#include <QtCore/QElapsedTimer>
#include <QtCore/QLocale>
#include <QtCore/QTemporaryFile>
#include <QtCore/QThread>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <functional>
#include <optional>

namespace zeplar {

void DialectoMySql::Conectar(BaseDatos& base, const DatosConexion& datos) const
{
    base.ConectarMySql(datos.servidor, datos.baseDeDatos, datos.usuario, datos.clave);
}

bool DialectoMySql::ExisteTabla(BaseDatos& base, const QString& tabla) const
{
    // Only the program's own database counts, not a namesake elsewhere on the
    // server. Kept prepared: a journal step asks it before it writes.
    bool existe = false;
    base.EjecutarPreparada(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES "
                                          "WHERE TABLE_SCHEMA = ? AND LOWER(TABLE_NAME) = LOWER(?)"),
                           {base.datos().baseDeDatos, tabla},
                           [&existe](QSqlQuery& consulta) { existe = consulta.next() && consulta.value(0).toInt() > 0; });
    return existe;
}

bool DialectoMySql::ExisteIndice(BaseDatos& base, const QString& tabla, const QString& indice) const
{
    QSqlQuery consulta = base.Ejecutar(QStringLiteral("SELECT COUNT(*) FROM information_schema.STATISTICS "
                                                      "WHERE TABLE_SCHEMA = ? AND LOWER(TABLE_NAME) = LOWER(?) "
                                                      "AND LOWER(INDEX_NAME) = LOWER(?)"),
                                       {base.datos().baseDeDatos, tabla, indice});
    return consulta.next() && consulta.value(0).toInt() > 0;
}

bool DialectoMySql::ExisteColumna(BaseDatos& base, const QString& tabla, const QString& columna) const
{
    QSqlQuery consulta = base.Ejecutar(QStringLiteral("SELECT COUNT(*) FROM information_schema.COLUMNS "
                                                      "WHERE TABLE_SCHEMA = ? AND LOWER(TABLE_NAME) = LOWER(?) "
                                                      "AND LOWER(COLUMN_NAME) = LOWER(?)"),
                                       {base.datos().baseDeDatos, tabla, columna});
    return consulta.next() && consulta.value(0).toInt() > 0;
}

qsizetype DialectoMySql::FilasPorSentencia(qsizetype columnas) const
{
    return FilasEnValores(65535, columnas);
}

qint32 DialectoMySql::ProximoAutonumero(BaseDatos& base, const QString& tabla, const QString&) const
{
    QSqlQuery fila = base.Ejecutar(QStringLiteral("SELECT AUTO_INCREMENT FROM information_schema.TABLES "
                                                  "WHERE TABLE_SCHEMA = ? AND TABLE_NAME = ?"),
                                   {base.datos().baseDeDatos, tabla});
    return fila.next() ? ConvertirALargo(fila.value(0)) : 1;
}

QString DialectoMySql::NombreCompleto(const QString& apellido, const QString& nombres) const
{
    return QStringLiteral("CONCAT(%1, ' ', %2)").arg(apellido, nombres);
}

QString DialectoMySql::CitarIdentificador(const QString& nombre) const
{
    return Citar(nombre, u'`', u'`');
}

QString DialectoMySql::CrearBaseSiFalta(const QString& nombre) const
{
    ExigirIdentificador(nombre);
    return QStringLiteral("CREATE DATABASE IF NOT EXISTS %1 CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci")
        .arg(CitarIdentificador(nombre));
}

QStringList DialectoMySql::BorrarBase(const QString& nombre) const
{
    ExigirIdentificador(nombre);
    return {QStringLiteral("DROP DATABASE ") + CitarIdentificador(nombre)};
}

QStringList DialectoMySql::SentenciasAlAbrir(const QString&) const
{
    return {QStringLiteral("SET SESSION TRANSACTION ISOLATION LEVEL REPEATABLE READ")};
}

Dialecto::Exclusiva DialectoMySql::TransaccionExclusiva() const
{
    // Locks are the server's: the database's name keeps those of two
    // championships on one server apart. The wait is bounded.
    return {QStringLiteral("SELECT GET_LOCK(CONCAT(DATABASE(), '.', ?), 30)"), {}, {},
            QStringLiteral("SELECT RELEASE_LOCK(CONCAT(DATABASE(), '.', ?))")};
}

namespace {

// A value as a field of the loader's data file: tab between fields, a line a
// row, "\\N" a null, backslash escapes, UTF-8; numbers, dates and times as the
// server reads them.
void AgregarCampo(QByteArray& datos, const QVariant& valor)
{
    if (Dialecto::ValorNulo(valor)) {
        datos += "\\N";
        return;
    }
    switch (valor.typeId()) {
    case QMetaType::Bool:
        datos += valor.toBool() ? '1' : '0';
        return;
    case QMetaType::Float:
    case QMetaType::Double:
        datos += QByteArray::number(valor.toDouble(), 'g', QLocale::FloatingPointShortest);
        return;
    case QMetaType::QDate:
        datos += valor.toDate().toString(Qt::ISODate).toLatin1();
        return;
    case QMetaType::QTime:
        datos += valor.toTime().toString(QStringLiteral("HH:mm:ss")).toLatin1();
        return;
    case QMetaType::QDateTime:
        datos += valor.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1();
        return;
    default:
        break;
    }
    QByteArray texto = valor.toString().toUtf8();
    for (const char c : texto) {
        switch (c) {
        case '\\': datos += "\\\\"; break;
        case '\t': datos += "\\t"; break;
        case '\n': datos += "\\n"; break;
        case '\r': datos += "\\r"; break;
        case '\0': datos += "\\0"; break;
        default: datos += c; break;
        }
    }
}

} // namespace

int DialectoMySql::SocketRed(const QSqlDatabase& db) const
{
    return SocketCliente(db);
}

std::unique_ptr<EscriturasDirectas> DialectoMySql::Escrituras(const QSqlDatabase& db) const
{
    return EscriturasCliente(db);
}

namespace {

// The server's clock with the process list's rows of the sessions that come
// from this connection's client host (USER() names it as the process list
// does), its own marked: the station's other sessions, lost ones included,
// are among them, so one statement with nothing bound reads them all.
const QString kLeerSesiones = QStringLiteral(
    "SELECT UNIX_TIMESTAMP(), p.ID, p.USER, p.HOST, p.DB, p.ID = CONNECTION_ID() "
    "FROM information_schema.PROCESSLIST p "
    "WHERE p.ID = CONNECTION_ID() "
    "OR LEFT(p.HOST, CHAR_LENGTH(SUBSTRING_INDEX(USER(), '@', -1))) = SUBSTRING_INDEX(USER(), '@', -1)");
// The server's start is worked out from whole seconds read by two statements:
// two readings of one server's may differ by a second or two.
constexpr qint64 kHolguraArranque = 2;
// How long an ended session is looked for in the process list at the most.
constexpr std::chrono::milliseconds kEsperaFinSesion{100};

[[noreturn]] void SinIdentidad(const QString& motivo)
{
    throw ErrorBase(QSqlError(motivo, QString(), QSqlError::StatementError), ClaseFallo::Otro);
}

// Runs a statement's text and gives its answer; throws ErrorBase.
using Ejecutor = std::function<QSqlQuery(const QString&)>;

// How long the server has run, in seconds, from the answer to the statement
// that tells it: one row, the seconds in its second column. Throws ErrorBase
// when its answer holds no such number.
qint64 LeerTiempoActivo(QSqlQuery& fila)
{
    if (!fila.next())
        SinIdentidad(QStringLiteral("the server did not tell how long it has run"));
    bool numero = false;
    const qint64 segundos = fila.value(1).toString().trimmed().toLongLong(&numero);
    if (!numero || segundos < 0)
        SinIdentidad(QStringLiteral("the server told how long it has run as \"%1\"").arg(fila.value(1).toString()));
    return segundos;
}

// The sessions of the station's client host as the server lists them, with
// the start of the server that holds them: the connection's own (none when
// the server does not list it) and the others.
struct Sesiones {
    SesionServidor propia;
    QList<SesionServidor> otras;

    // The one of that number, the same as remembered; none when there is none.
    std::optional<SesionServidor> Igual(const SesionServidor& recordada) const;
};

SesionServidor Fila(const QSqlQuery& fila, qint64 activo)
{
    return {fila.value(1).toLongLong(), fila.value(0).toLongLong() - activo, fila.value(2).toString(),
            fila.value(3).toString(), fila.value(4).toString()};
}

bool MismaSesion(const SesionServidor& una, const SesionServidor& otra)
{
    return una.numero != 0 && una.numero == otra.numero && qAbs(una.arranque - otra.arranque) <= kHolguraArranque &&
           una.usuario == otra.usuario && una.cliente == otra.cliente && una.base == otra.base;
}

std::optional<SesionServidor> Sesiones::Igual(const SesionServidor& recordada) const
{
    for (const SesionServidor& sesion : otras)
        if (MismaSesion(sesion, recordada))
            return sesion;
    return std::nullopt;
}

// The server's start and the sessions, in one round trip: how long the server
// has run and the process list, two statements sent together. Throws
// ErrorBase.
Sesiones LeerSesiones(const Ejecutor& ejecutar, const QString& sentenciaTiempoActivo)
{
    QSqlQuery respuesta = ejecutar(sentenciaTiempoActivo + QStringLiteral("; ") + kLeerSesiones);
    const qint64 activo = LeerTiempoActivo(respuesta);
    if (!respuesta.nextResult())
        SinIdentidad(QStringLiteral("the server did not list its sessions"));
    Sesiones sesiones;
    while (respuesta.next()) {
        if (respuesta.value(5).toInt() == 1)
            sesiones.propia = Fila(respuesta, activo);
        else
            sesiones.otras.append(Fila(respuesta, activo));
    }
    return sesiones;
}

// Whether the process list still lists any of those numbers; false when it
// cannot be read.
bool Listadas(const Ejecutor& ejecutar, const QList<qint64>& numeros)
{
    try {
        QSqlQuery filas = ejecutar(kLeerSesiones);
        while (filas.next())
            if (numeros.contains(filas.value(1).toLongLong()))
                return true;
    } catch (const ErrorBase&) {
    }
    return false;
}

} // namespace

QString DialectoMySql::SentenciaTiempoActivo() const
{
    // MySQL 5.7 and 8.0 and MariaDB all answer it, with no privilege needed
    // (the status table of information_schema is gone from MySQL 8.0, and 5.7
    // refuses it by default).
    return QStringLiteral("SHOW GLOBAL STATUS LIKE 'Uptime'");
}

SesionServidor DialectoMySql::Sesion(BaseDatos& base, const QList<SesionServidor>& perdidas,
                                     QList<qint64>* terminadasAqui) const
{
    const Ejecutor ejecutar = [&base](const QString& sql) { return base.Ejecutar(sql); };
    Sesiones sesiones;
    try {
        sesiones = LeerSesiones(ejecutar, SentenciaTiempoActivo());
    } catch (const ErrorBase& error) {
        const QByteArray motivo = error.descripcion().trimmed().toLocal8Bit();
        qWarning("Zeplar: this connection's session on the server could not be read (%s): should the connection be "
                 "lost, its session there will not be ended",
                 motivo.constData());
        for (const SesionServidor& perdida : perdidas)
            qWarning("Zeplar: the lost session %lld was left on the server: it could not be checked and ended (%s)",
                     perdida.numero, motivo.constData());
        return {};
    }
    if (sesiones.propia.numero == 0)
        qWarning("Zeplar: the server does not list this connection's session %lld: should the connection be lost, "
                 "its session there will not be ended",
                 SesionCliente(base.conexion()));
    // Another server's start, or the number now another client's: nothing to end.
    QList<qint64> terminadas;
    for (const SesionServidor& perdida : perdidas) {
        const std::optional<SesionServidor> viva = sesiones.Igual(perdida);
        if (!viva)
            continue;
        try {
            // The number is the server's own, just checked; KILL takes no bound value.
            base.Ejecutar(QStringLiteral("KILL CONNECTION %1").arg(viva->numero));
            terminadas.append(viva->numero);
        } catch (const ErrorBase& error) {
            qWarning("Zeplar: the lost session %lld was left on the server: it could not be ended (%s)",
                     perdida.numero, qPrintable(error.descripcion().trimmed()));
        }
    }
    // Looked for a moment at the most, and only on a link quicker than that
    // moment: on a slower one the next statement reaches the server a round
    // trip after the KILL, later than the look would have ended. A session
    // being ended holds nothing the new one reads (what it had not committed
    // is not seen).
    if (!terminadas.isEmpty() && base.VueltaServidor() < kEsperaFinSesion) {
        QElapsedTimer espera;
        espera.start();
        while (espera.elapsed() < kEsperaFinSesion.count() && Listadas(ejecutar, terminadas))
            QThread::msleep(10);
    }
    if (terminadasAqui)
        *terminadasAqui = terminadas;
    return sesiones.propia;
}

SesionServidor DialectoMySql::SesionDe(const QSqlDatabase& db) const
{
    const Ejecutor ejecutar = [this, &db](const QString& sql) {
        QSqlQuery consulta(db);
        consulta.setForwardOnly(true);
        if (!consulta.exec(sql))
            throw ErrorBase(consulta.lastError(), Clasificar(consulta.lastError()));
        return consulta;
    };
    try {
        const SesionServidor propia = LeerSesiones(ejecutar, SentenciaTiempoActivo()).propia;
        if (propia.numero != 0)
            return propia;
        qWarning("Zeplar: the server does not list the probe's session: should it be lost, it will not be ended");
    } catch (const ErrorBase& error) {
        qWarning("Zeplar: the probe's session on the server could not be read (%s): should it be lost, it will not "
                 "be ended",
                 qPrintable(error.descripcion().trimmed()));
    }
    return {};
}

void DialectoMySql::AjustarCliente(const QSqlDatabase& db) const
{
    PermitirCargaLocal(db, false);
}

QString DialectoMySql::OpcionesCliente(bool acotada) const
{
    // A server that does not answer must not freeze the station, neither at
    // the opening nor on a statement whose server went silent. A bounded
    // opening comes right after the server was heard from: a second is long
    // even on a slow link (the statements that follow have their own bound).
    return QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=%1;MYSQL_OPT_READ_TIMEOUT=30;MYSQL_OPT_WRITE_TIMEOUT=30")
        .arg(acotada ? 1 : 10);
}

bool DialectoMySql::InsertarEnBloque(BaseDatos& base, const QString& tabla, const QStringList& columnas,
                                     const QList<QVariantList>& filas) const
{
    QTemporaryFile archivo;
    if (!archivo.open())
        return false;
    QByteArray datos;
    for (const QVariantList& fila : filas) {
        for (qsizetype columna = 0; columna < columnas.size(); ++columna) {
            if (columna > 0)
                datos += '\t';
            AgregarCampo(datos, columna < fila.size() ? fila.at(columna) : QVariant());
        }
        datos += '\n';
    }
    if (archivo.write(datos) != datos.size() || !archivo.flush())
        return false;

    QStringList citadas;
    for (const QString& columna : columnas)
        citadas << CitarIdentificador(columna);
    // The file is the program's own: its name goes into the statement quoted.
    QString ruta = archivo.fileName();
    ruta.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
    QSqlQuery carga(base.conexion());
    bool cargadas;
    {
        const CargaLocalPermitida permitida(base.conexion());
        cargadas = permitida.permitida() &&
                   carga.exec(QStringLiteral("LOAD DATA LOCAL INFILE '%1' INTO TABLE %2 CHARACTER SET utf8mb4 FIELDS "
                                             "TERMINATED BY '\\t' ESCAPED BY '\\\\' LINES TERMINATED BY '\\n' (%3)")
                                  .arg(ruta, CitarIdentificador(tabla), citadas.join(QStringLiteral(", ")))) &&
                   carga.numRowsAffected() == filas.size();
    }
    if (!cargadas)
        return false;
    // The loader takes what a statement refuses with a warning.
    QSqlQuery avisos(base.conexion());
    return avisos.exec(QStringLiteral("SHOW COUNT(*) WARNINGS")) && avisos.next() && avisos.value(0).toLongLong() == 0;
}

QString DialectoMySql::SustituirTabla(const QString& tabla, const QString& nueva, const QString& apartada) const
{
    for (const QString& nombre : {tabla, nueva, apartada})
        ExigirIdentificador(nombre);
    return QStringLiteral("RENAME TABLE %1 TO %2, %3 TO %1")
        .arg(CitarIdentificador(tabla), CitarIdentificador(apartada), CitarIdentificador(nueva));
}

QString DialectoMySql::EsperaPorTablas(int segundos) const
{
    return segundos > 0 ? QStringLiteral("SET SESSION lock_wait_timeout = %1").arg(segundos)
                        : QStringLiteral("SET SESSION lock_wait_timeout = DEFAULT");
}

bool DialectoMySql::EsperaVencida(const QSqlError& error) const
{
    return error.nativeErrorCode().toInt() == 1205;
}

QString DialectoMySql::NumerarDesde(const QString& tabla, qint64 siguiente) const
{
    ExigirIdentificador(tabla);
    return QStringLiteral("ALTER TABLE %1 AUTO_INCREMENT = %2").arg(CitarIdentificador(tabla)).arg(siguiente);
}

Marca DialectoMySql::MarcarCombate(BaseDatos& base, qint32 registro, bool enCurso, const QList<qint64>& propias) const
{
    if (!enCurso) {
        base.EjecutarEscritura(QStringLiteral("DO RELEASE_LOCK(CONCAT(DATABASE(), '.combate en curso ', ?))"), {registro});
        return Marca::Libre;
    }
    // The answer and, when it was no, who holds the lock, in one reading.
    Marca marca = Marca::Libre;
    base.EjecutarPreparada(QStringLiteral("SELECT GET_LOCK(CONCAT(DATABASE(), '.combate en curso ', ?), 0), "
                                          "IS_USED_LOCK(CONCAT(DATABASE(), '.combate en curso ', ?))"),
                           {registro, registro}, [&marca, &propias](QSqlQuery& fila) {
                               if (!fila.next())
                                   return;
                               if (fila.value(0).toInt() == 1)
                                   marca = Marca::Tomada;
                               else if (!fila.value(1).isNull())
                                   marca = propias.contains(fila.value(1).toLongLong()) ? Marca::Propia
                                                                                        : Marca::Ajena;
                           });
    return marca;
}

bool DialectoMySql::CombateMarcadoPorOtra(BaseDatos& base, qint32 registro) const
{
    QSqlQuery fila = base.Ejecutar(QStringLiteral("SELECT COALESCE(IS_USED_LOCK(CONCAT(DATABASE(), '.combate en curso ', "
                                                  "?)) <> CONNECTION_ID(), 0)"),
                                   {registro});
    return fila.next() && fila.value(0).toInt() != 0;
}

QString DialectoMySql::BorrarPorClaves(const QString& tabla, const QString& clave, int cuantas) const
{
    QStringList claves(cuantas, QStringLiteral("SELECT ?"));
    claves.first() = QStringLiteral("SELECT CAST(? AS SIGNED) AS k");
    return QStringLiteral("DELETE %1 FROM (%3) AS claves STRAIGHT_JOIN %1 ON %1.%2 = claves.k")
        .arg(tabla, clave, claves.join(QStringLiteral(" UNION ALL ")));
}

ClaseFallo DialectoMySql::Clasificar(const QSqlError& error) const
{
    switch (error.nativeErrorCode().toInt()) {
    case 1044: // access denied to the database
    case 1045: // access denied for the user
    case 1142: // command denied
    case 1698: // access denied (socket authentication)
        return ClaseFallo::AccesoDenegado;
    case 2002: // cannot connect through the socket
    case 2003: // cannot connect to the server
    case 2005: // unknown host
    case 2006: // server has gone away
    case 2013: // lost connection
    case 2055: // lost connection at handshake
        return ClaseFallo::General;
    case 1290: // the server runs with --read-only
    case 1792: // a read-only transaction
    case 1836: // read-only mode
        return ClaseFallo::SoloLectura;
    case 1021: // disk full
    case 1114: // the table is full
        return ClaseFallo::SinEspacio;
    default:
        return ClaseFallo::Otro;
    }
}

} // namespace zeplar
