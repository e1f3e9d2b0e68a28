/*
 * Describes each column of an executed query as a name, an ADO type number and a defined size. For
 * each column, TiposDeConsulta first tries the SQLite statement handle behind the query. When that
 * yields a declared type, TipoDeclarado parses the declaration text. Otherwise TipoInformado maps
 * the Qt meta type that QtSql reports, and sends any type it does not list to TipoTexto, which
 * asks the dialect for a character length. Tipo fills in the fixed size from TamanoFijo whenever
 * no size is passed, and ClaseDeTipo sorts an ADO number into the four classes the search dialogs
 * use.
 */
#include "common/TiposCampo.h"

#include "common/Dialecto.h"

#include <QtCore/QRegularExpression>
#include <QtSql/QSqlField>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtSql/QSqlResult>
#include <sqlite3.h>

namespace zeplar {

namespace {

// ADO's defined size of the types that have a fixed one.
int TamanoFijo(int ado)
{
    // Any number not listed here, including every text and binary type, gets 0, the unknown size.
    switch (ado) {
    case 2: case 11: return 2;
    case 3: case 4: return 4;
    case 5: case 6: case 7: case 20: case 135: return 8;
    case 17: return 1;
    case 131: return 19;
    default: return 0;
    }
}

TipoCampo Tipo(const QString& nombre, int ado, int tamano = -1)
{
    // Only a negative size (the default -1) is replaced by the fixed size; an explicit 0 or 4 is
    // kept. So Tipo(n, 135) gives size 8, while Tipo(n, 135, 4) keeps 4.
    return {nombre, ado, tamano < 0 ? TamanoFijo(ado) : tamano};
}

// The shortest text length that only a long text reaches.
constexpr int kLargoTextoLargo = 65535;

// A text of the length the driver reports.
TipoCampo TipoTexto(const QString& nombre, int largoInformado, const Dialecto& dialecto)
{
    // The dialect turns the driver's reported length into characters; any negative result is
    // clamped to 0, the unknown size.
    const int largo = qMax(0, dialecto.LargoDeTexto(largoInformado));
    // A length of 65535 or more becomes long text 203 with size 0; a length of 30 becomes text 200
    // with size 30.
    return largo >= kLargoTextoLargo ? Tipo(nombre, 203, 0) : Tipo(nombre, 200, largo);
}

// The type QtSql reports, for engines that report one.
TipoCampo TipoInformado(const QSqlField& campo, const Dialecto& dialecto)
{
    // Sizes here come from TamanoFijo, not from the field. Unsigned types map to the same ADO
    // number as their signed ones, and QTime joins QDateTime as 135.
    switch (campo.metaType().id()) {
    case QMetaType::Short: case QMetaType::UShort: return Tipo(campo.name(), 2);
    case QMetaType::Int: case QMetaType::UInt: return Tipo(campo.name(), 3);
    case QMetaType::LongLong: case QMetaType::ULongLong: return Tipo(campo.name(), 20);
    case QMetaType::Char: case QMetaType::SChar: case QMetaType::UChar: return Tipo(campo.name(), 17);
    case QMetaType::Float: return Tipo(campo.name(), 4);
    case QMetaType::Double: return Tipo(campo.name(), 5);
    case QMetaType::Bool: return Tipo(campo.name(), 11);
    case QMetaType::QDate: return Tipo(campo.name(), 7);
    case QMetaType::QDateTime: case QMetaType::QTime: return Tipo(campo.name(), 135);
    case QMetaType::QByteArray: return Tipo(campo.name(), 205);
    // Strings, and every meta type not listed above, become text sized by the field's reported
    // length.
    default: return TipoTexto(campo.name(), campo.length(), dialecto);
    }
}

// Yields a declared type only when the query's result exposes a SQLite statement handle. Any other
// driver, an invalid handle or a null statement gives nullptr, which makes the caller use the
// reported type instead.
const char* DeclaradoSqlite(const QSqlQuery& consulta, int columna)
{
    const QSqlResult* resultado = consulta.result();
    if (!resultado)
        return nullptr;
    const QVariant manejador = resultado->handle();
    // The type-name check guards the cast below, which reads the variant's payload as a
    // sqlite3_stmt pointer.
    if (!manejador.isValid() || qstrcmp(manejador.typeName(), "sqlite3_stmt*") != 0)
        return nullptr;
    sqlite3_stmt* sentencia = *static_cast<sqlite3_stmt* const*>(manejador.constData());
    // sqlite3_column_decltype gives null for a column that is an expression rather than a table
    // column, so such columns also fall back to the reported type.
    return sentencia ? sqlite3_column_decltype(sentencia, columna) : nullptr;
}

// A declared column type ("smallint", "varchar(30)", "datetime", ...).
TipoCampo TipoDeclarado(const QString& nombre, const QString& declarado)
{
    // The lower-cased declaration splits into a base of letters and spaces and an optional first
    // number in parentheses; later arguments, such as the scale in "decimal(10,2)", are skipped.
    // For example, "varchar(30)" gives "varchar" and 30, and "double precision" stays one base.
    static const QRegularExpression forma(QStringLiteral(R"(^\s*([a-z ]*?)\s*(?:\(\s*(\d+)[^)]*\))?\s*$)"));
    const QRegularExpressionMatch partes = forma.match(declarado.toLower());
    // A declaration that does not fit the pattern, such as "int8" with a digit in its name, leaves
    // both captures empty, so it ends as text of size 0.
    const QString base = partes.captured(1);
    // Without parentheses the length is 0, the unknown size.
    const int largo = partes.captured(2).toInt();

    if (base == u"smallint")
        return Tipo(nombre, 2);
    if (base == u"int" || base == u"integer" || base == u"long" || base == u"counter" || base == u"mediumint")
        return Tipo(nombre, 3);
    if (base == u"bigint")
        return Tipo(nombre, 20);
    if (base == u"tinyint" || base == u"byte")
        return Tipo(nombre, 17);
    if (base == u"single")
        return Tipo(nombre, 4);
    if (base == u"float" || base == u"double" || base == u"real" || base == u"double precision")
        return Tipo(nombre, 5);
    if (base == u"money" || base == u"currency")
        return Tipo(nombre, 6);
    if (base == u"decimal" || base == u"numeric")
        return Tipo(nombre, 131);
    if (base == u"datetime" || base == u"timestamp")
        return Tipo(nombre, 135);
    // The small date-time keeps type 135 but with a defined size of 4.
    if (base == u"smalldatetime")
        return Tipo(nombre, 135, 4);
    if (base == u"date")
        return Tipo(nombre, 7);
    if (base == u"bit" || base == u"boolean" || base == u"bool" || base == u"yesno")
        return Tipo(nombre, 11);
    if (base == u"blob" || base == u"longbinary" || base == u"image")
        return Tipo(nombre, 205);
    if (base == u"text" || base == u"memo" || base == u"longtext" || base == u"ntext")
        return Tipo(nombre, 203, 0);
    if (base == u"char")
        return Tipo(nombre, 129, largo);
    if (base == u"nchar")
        return Tipo(nombre, 130, largo);
    if (base == u"nvarchar")
        return Tipo(nombre, 202, largo);
    // Any other base, including "varchar" and an empty one, becomes variable text with the parsed
    // length; "varchar(30)" gives 200 with size 30.
    return Tipo(nombre, 200, largo);
}

} // namespace

// The same index i selects the record's field and the statement's declared column, so the list has
// one entry per column, in result order.
QList<TipoCampo> TiposDeConsulta(const QSqlQuery& consulta, const Dialecto& dialecto)
{
    const QSqlRecord registro = consulta.record();
    QList<TipoCampo> tipos;
    tipos.reserve(registro.count());
    for (int i = 0; i < registro.count(); ++i) {
        // The declared text is converted at once, while the statement still owns the pointer.
        const char* declarado = DeclaradoSqlite(consulta, i);
        tipos.append(declarado ? TipoDeclarado(registro.fieldName(i), QString::fromUtf8(declarado))
                               : TipoInformado(registro.field(i), dialecto));
    }
    return tipos;
}

// Numeric (131) counts as an integer here. Currency 6, byte 17, boolean 11 and every text or
// binary type fall to Texto.
ClaseCampo ClaseDeTipo(int ado)
{
    switch (ado) {
    case 2: case 3: case 20: case 131: return ClaseCampo::Entero;
    case 4: case 5: return ClaseCampo::Real;
    case 7: case 135: return ClaseCampo::Fecha;
    default: return ClaseCampo::Texto;
    }
}

} // namespace zeplar
