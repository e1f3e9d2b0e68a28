/*
 * Reaches past the Qt SQL driver to the MySQL client library through the driver's raw handle: the
 * socket, the server thread number, the local-file option, and writes on native prepared
 * statements. Manejo finds the handle, and each entry point returns a neutral value when there is
 * none. EscriturasMySql keeps one prepared statement per SQL text for the handle it was made on.
 * Each Ejecutar binds the values through Enlazar into buffers that live only for that call,
 * executes, and reports affected rows and the new key. A statement that fails to bind or run is
 * closed and dropped, so the next call prepares it again.
 */
#include "common/ClienteMySql.h"

#include <QtCore/QByteArrayView>
#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtCore/QVariant>
#include <QtSql/QSqlDriver>

#include <mysql.h>

#include <vector>

namespace zeplar {

namespace {

// The driver's handle, named as the client library declares its type; null
// when the connection is no open MySQL connection.
MYSQL* Manejo(const QSqlDatabase& db)
{
    const QSqlDriver* controlador = db.driver();
    if (!controlador || !db.isOpen())
        return nullptr;
    const QVariant manejo = controlador->handle();
    // The variant's type name is compared against both spellings of the pointer type, the typedef
    // and the struct behind it.
    const QByteArrayView tipo(manejo.typeName());
    if (tipo != "MYSQL*" && tipo != "st_mysql*")
        return nullptr;
    // The variant holds the MYSQL pointer itself, so constData points at that pointer and is
    // dereferenced once.
    return *static_cast<MYSQL* const*>(manejo.constData());
}

} // namespace

int SocketCliente(const QSqlDatabase& db)
{
    MYSQL* mysql = Manejo(db);
    if (!mysql)
        return -1;
    const int socket = int(mysql_get_socket(mysql));
    // Any negative socket from the library is reported as -1, the same value as for no connection.
    return socket < 0 ? -1 : socket;
}

qint64 SesionCliente(const QSqlDatabase& db)
{
    MYSQL* mysql = Manejo(db);
    return mysql ? qint64(mysql_thread_id(mysql)) : 0;
}

bool PermitirCargaLocal(const QSqlDatabase& db, bool permitir)
{
    MYSQL* mysql = Manejo(db);
    unsigned int valor = permitir ? 1 : 0;
    return mysql && mysql_optionsv(mysql, MYSQL_OPT_LOCAL_INFILE, &valor) == 0;
}

namespace {

// A value as the server takes it: the Qt driver's own conversions.
struct Valor {
    // Enlazar uses one field per value, and the bind points into it, so a Valor must stay in place
    // until the statement has executed.
    long long entero = 0;
    double real = 0;
    signed char logico = 0;
    QByteArray texto;
    MYSQL_TIME fecha{};
    my_bool nulo = 0;
};

// A variant can hold a null QString, QByteArray, date or time without being null itself; these
// count as SQL NULL too.
bool EsNulo(const QVariant& valor)
{
    if (valor.isNull())
        return true;
    switch (valor.typeId()) {
    case QMetaType::QString: return valor.toString().isNull();
    case QMetaType::QByteArray: return valor.toByteArray().isNull();
    case QMetaType::QDate: return valor.toDate().isNull();
    case QMetaType::QTime: return valor.toTime().isNull();
    case QMetaType::QDateTime: return valor.toDateTime().isNull();
    default: return false;
    }
}

void Enlazar(const QVariant& valor, Valor& v, MYSQL_BIND& enlace)
{
    // The bind is zeroed first so that no is_unsigned flag or length from earlier use carries
    // over.
    enlace = MYSQL_BIND{};
    if (EsNulo(valor)) {
        v.nulo = 1;
        enlace.buffer_type = MYSQL_TYPE_NULL;
        enlace.is_null = &v.nulo;
        return;
    }
    // Dates, times and timestamps share this lambda. A missing part keeps the zeros of the
    // value-initialized fecha, and milliseconds become microseconds, e.g. 250 ms gives second_part
    // 250000.
    const auto ponerFecha = [&](const QDate& dia, const QTime& hora, enum_field_types tipo) {
        if (dia.isValid()) {
            v.fecha.year = unsigned(dia.year());
            v.fecha.month = unsigned(dia.month());
            v.fecha.day = unsigned(dia.day());
        }
        if (hora.isValid()) {
            v.fecha.hour = unsigned(hora.hour());
            v.fecha.minute = unsigned(hora.minute());
            v.fecha.second = unsigned(hora.second());
            v.fecha.second_part = static_cast<unsigned long>(hora.msec()) * 1000;
        }
        v.fecha.time_type = tipo == MYSQL_TYPE_DATE   ? MYSQL_TIMESTAMP_DATE
                            : tipo == MYSQL_TYPE_TIME ? MYSQL_TIMESTAMP_TIME
                                                      : MYSQL_TIMESTAMP_DATETIME;
        enlace.buffer_type = tipo;
        enlace.buffer = &v.fecha;
        enlace.buffer_length = sizeof v.fecha;
    };
    switch (valor.typeId()) {
    case QMetaType::Bool:
        v.logico = valor.toBool() ? 1 : 0;
        enlace.buffer_type = MYSQL_TYPE_TINY;
        enlace.buffer = &v.logico;
        return;
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
        // Every signed integer type is sent as 64 bits, so no width is lost.
        v.entero = valor.toLongLong();
        enlace.buffer_type = MYSQL_TYPE_LONGLONG;
        enlace.buffer = &v.entero;
        return;
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        // Unsigned values keep their bit pattern in the signed field, and is_unsigned tells the
        // library to read them back as unsigned.
        v.entero = static_cast<long long>(valor.toULongLong());
        enlace.buffer_type = MYSQL_TYPE_LONGLONG;
        enlace.buffer = &v.entero;
        enlace.is_unsigned = 1;
        return;
    case QMetaType::Float:
    case QMetaType::Double:
        v.real = valor.toDouble();
        enlace.buffer_type = MYSQL_TYPE_DOUBLE;
        enlace.buffer = &v.real;
        return;
    case QMetaType::QDate: ponerFecha(valor.toDate(), QTime(), MYSQL_TYPE_DATE); return;
    case QMetaType::QTime: ponerFecha(QDate(), valor.toTime(), MYSQL_TYPE_TIME); return;
    case QMetaType::QDateTime: {
        const QDateTime momento = valor.toDateTime();
        ponerFecha(momento.date(), momento.time(), MYSQL_TYPE_DATETIME);
        return;
    }
    // Byte arrays are sent unchanged as a blob. Every other type is sent as its UTF-8 string form.
    case QMetaType::QByteArray:
        v.texto = valor.toByteArray();
        enlace.buffer_type = MYSQL_TYPE_BLOB;
        break;
    default:
        v.texto = valor.toString().toUtf8();
        enlace.buffer_type = MYSQL_TYPE_STRING;
        break;
    }
    // The text buffer points into v.texto, which must not change until the statement has executed.
    enlace.buffer = v.texto.data();
    enlace.buffer_length = static_cast<unsigned long>(v.texto.size());
}

// Owns only the statements it prepared, which the destructor closes; the MYSQL handle is borrowed.
class EscriturasMySql final : public EscriturasDirectas {
public:
    explicit EscriturasMySql(MYSQL* mysql) : mysql_(mysql) {}
    ~EscriturasMySql() override
    {
        for (MYSQL_STMT* sentencia : std::as_const(sentencias_))
            mysql_stmt_close(sentencia);
    }

    // True only when the connection's current handle is the one these statements were prepared on.
    bool De(const QSqlDatabase& db) const override { return Manejo(db) == mysql_; }

    bool Ejecutar(const QString& sql, const QVariantList& valores, qint64& filas, QVariant& clave,
                  QSqlError& error) override
    {
        // Statements are cached by their exact SQL text; on a miss, one is prepared and stored.
        MYSQL_STMT* sentencia = sentencias_.value(sql);
        if (!sentencia) {
            sentencia = mysql_stmt_init(mysql_);
            if (!sentencia) {
                error = QSqlError(QStringLiteral("Unable to prepare statement"), QString::fromUtf8(mysql_error(mysql_)),
                                  QSqlError::StatementError, QString::number(mysql_errno(mysql_)));
                return false;
            }
            const QByteArray texto = sql.toUtf8();
            if (mysql_stmt_prepare(sentencia, texto.constData(), static_cast<unsigned long>(texto.size())) != 0)
                return Fallar(sentencia, QStringLiteral("Unable to prepare statement"), error, false);
            sentencias_.insert(sql, sentencia);
        }
        // A count mismatch also drops the cached statement. For example, 2 values for 3
        // placeholders fail before any binding.
        if (mysql_stmt_param_count(sentencia) != static_cast<unsigned long>(valores.size())) {
            error = QSqlError(QStringLiteral("Unable to bind values"),
                              QStringLiteral("%1 values for %2 parameters")
                                  .arg(valores.size())
                                  .arg(mysql_stmt_param_count(sentencia)),
                              QSqlError::StatementError);
            Olvidar(sql, sentencia);
            return false;
        }
        // Both vectors are sized once, before Enlazar takes addresses into them, so no
        // reallocation can move the buffers.
        std::vector<Valor> datos(size_t(valores.size()));
        std::vector<MYSQL_BIND> enlaces(size_t(valores.size()));
        for (qsizetype i = 0; i < valores.size(); ++i)
            Enlazar(valores.at(i), datos[size_t(i)], enlaces[size_t(i)]);
        // A statement without placeholders needs no bind call.
        if (!enlaces.empty() && mysql_stmt_bind_param(sentencia, enlaces.data()) != 0)
            return Fallar(sentencia, QStringLiteral("Unable to bind values"), error, true, sql);
        if (mysql_stmt_execute(sentencia) != 0)
            return Fallar(sentencia, QStringLiteral("Unable to execute statement"), error, true, sql);
        // Rows a statement gives back anyway are read and let go.
        if (mysql_stmt_field_count(sentencia) > 0) {
            // Storing and then freeing drains any result rows, so the statement is left with none
            // pending.
            mysql_stmt_store_result(sentencia);
            mysql_stmt_free_result(sentencia);
        }
        filas = qint64(mysql_stmt_affected_rows(sentencia));
        const my_ulonglong nueva = mysql_stmt_insert_id(sentencia);
        // An insert id of 0 means no key was generated and is reported as a null variant.
        clave = nueva == 0 ? QVariant() : QVariant(qulonglong(nueva));
        return true;
    }

private:
    // Records the library's message and code for the failed step. It then removes the statement
    // from the cache when it was stored (guardada), or only closes it when it never was.
    bool Fallar(MYSQL_STMT* sentencia, const QString& paso, QSqlError& error, bool guardada, const QString& sql = {})
    {
        error = QSqlError(paso, QString::fromUtf8(mysql_stmt_error(sentencia)), QSqlError::StatementError,
                          QString::number(mysql_stmt_errno(sentencia)));
        if (guardada)
            Olvidar(sql, sentencia);
        else
            mysql_stmt_close(sentencia);
        return false;
    }
    void Olvidar(const QString& sql, MYSQL_STMT* sentencia)
    {
        sentencias_.remove(sql);
        mysql_stmt_close(sentencia);
    }

    MYSQL* mysql_;
    QHash<QString, MYSQL_STMT*> sentencias_;
};

} // namespace

// The returned object borrows the handle; De tells whether a connection still carries it.
std::unique_ptr<EscriturasDirectas> EscriturasCliente(const QSqlDatabase& db)
{
    MYSQL* mysql = Manejo(db);
    if (!mysql)
        return nullptr;
    return std::make_unique<EscriturasMySql>(mysql);
}

} // namespace zeplar
