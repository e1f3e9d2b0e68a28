/*
 * Moves rows between delimited text files and database tables. On import, LeerArchivoTabla checks
 * the table name; ColumnasCarga finds the writable columns and whether each holds numbers;
 * LeerFilas checks the file line by line against the size limits; Valor converts each field. The
 * rows are kept in FilasArchivoTabla together with their file line numbers, so CargarArchivoTabla
 * can name the line of a row the engine refuses. On export, TextoCampo flattens each value so that
 * it cannot break a line or a field apart.
 */
#include "common/ArchivoTabla.h"

#include "common/ArchivoTexto.h"
#include "common/BaseDatos.h"
#include "common/Conversiones.h"
#include "common/InsercionFilas.h"
#include "common/Regional.h"
#include "common/TiposCampo.h"

#include <QtCore/QLocale>
#include <QtSql/QSqlField>
#include <QtSql/QSqlRecord>
#include <optional>
#include <stdexcept>

namespace zeplar {

namespace {

// A whitespace-only separator, a tab included, counts as blank and becomes the regional list
// separator.
QString Separador(const QString& separador)
{
    return separador.trimmed().isEmpty() ? TraerSeparadorLista() : separador;
}

// Integer and floating types; every other type, such as text, dates or booleans, is written by
// TextoCampo as text.
bool EsNumero(QMetaType tipo)
{
    switch (tipo.id()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

// The columns a file line fills: all but the auto-number key.
// A column the rows are written into, and whether it holds numbers.
struct Columna {
    QSqlField campo;
    bool numerica = false;
};

// The table's record gives the columns in their order. An empty query gives the types, matched by
// lowercase name; a column missing from that list is treated as text.
QList<Columna> ColumnasCarga(BaseDatos& base, const QString& tabla)
{
    const QSqlRecord registro = base.conexion().record(tabla);
    // The engine's own word on a missing table; SQLite tells the declared types here.
    QSqlQuery vacia =
        base.Ejecutar(QStringLiteral("select * from %1 where 1 = 0").arg(base.dialecto().CitarIdentificador(tabla)));
    QHash<QString, bool> numericas;
    for (const TipoCampo& tipo : TiposDeConsulta(vacia, base.dialecto())) {
        const ClaseCampo clase = ClaseDeTipo(tipo.ado);
        numericas.insert(tipo.nombre.toLower(), clase == ClaseCampo::Entero || clase == ClaseCampo::Real);
    }
    QList<Columna> columnas;
    // Auto-value columns are left out, so the first field of a line goes to the first column that
    // is not auto-numbered.
    for (int i = 0; i < registro.count(); ++i)
        if (!registro.field(i).isAutoValue())
            columnas.append({registro.field(i), numericas.value(registro.fieldName(i).toLower())});
    return columnas;
}

// A field as the column takes it; nothing when a numeric column gets no number
// or one too large for any number column.
std::optional<QVariant> Valor(const QString& texto, const Columna& columna)
{
    // No text may hold a NUL: everything shown from it would end there.
    if (texto.contains(QChar(u'\0')))
        return std::nullopt;
    // Text columns take the field unchanged, surrounding spaces included.
    if (!columna.numerica)
        return QVariant(texto);
    const QString cifras = texto.trimmed();
    // An empty or blank numeric field becomes a null of the column's type.
    if (cifras.isEmpty())
        return QVariant(columna.campo.metaType());
    bool entero = false;
    // " 42 " is trimmed to "42" and read as the integer 42; "3,5" fails here and goes on to
    // EsNumerico and ConvertirADoble.
    const qlonglong numero = cifras.toLongLong(&entero);
    if (entero)
        return QVariant(numero);
    if (!EsNumerico(cifras))
        return std::nullopt;
    // A number too large to convert makes the line a bad line instead of an error that escapes.
    try {
        return QVariant(ConvertirADoble(cifras));
    } catch (const ErrorDesbordamiento&) {
        return std::nullopt;
    }
}

// Blank lines are counted too, so line numbers match the file as an editor shows it. The checks
// run in order: line length, row count, separator count, then the length of each field.
void LeerFilas(FilasArchivoTabla& filas, const QString& separador, const QList<Columna>& columnas)
{
    const QString& ruta = filas.ruta;
    const QString contenido = LeerArchivoTexto(ruta, kBytesArchivoTabla);
    int numero = 0;
    // Splitting on "\n" and chopping a trailing "\r" reads LF and CR LF files alike.
    for (QStringView linea : QStringView(contenido).split(u'\n')) {
        ++numero;
        if (linea.endsWith(u'\r'))
            linea.chop(1);
        if (linea.size() > kLargoLineaArchivoTabla)
            throw ErrorArchivo(ruta, LimiteArchivo::LargoLinea, kLargoLineaArchivoTabla, numero);
        if (linea.trimmed().isEmpty())
            continue;
        // The check comes before the row is added, so at most kLineasArchivoTabla rows are kept;
        // blank lines do not count toward it.
        if (filas.valores.size() >= kLineasArchivoTabla)
            throw ErrorArchivo(ruta, LimiteArchivo::Lineas, kLineasArchivoTabla, numero);
        // 64 separators mean 65 fields and are refused; 63 separators, which is 64 fields, pass.
        if (linea.count(separador) >= kCamposArchivoTabla)
            throw ErrorArchivo(ruta, LimiteArchivo::Campos, kCamposArchivoTabla, numero);
        const QList<QStringView> campos = linea.split(separador);
        for (qsizetype i = 0; i < campos.size(); ++i)
            if (campos[i].size() > kLargoCampoArchivoTabla)
                throw ErrorArchivo(ruta, LimiteArchivo::LargoCampo, kLargoCampoArchivoTabla, numero, int(i));
        // Too few fields is a bad line with no detail. Extra fields are ignored, because the loop
        // below runs only over the columns.
        if (campos.size() < columnas.size())
            throw ErrorArchivo(ruta, QString(), numero);
        QVariantList valores;
        valores.reserve(columnas.size());
        for (qsizetype i = 0; i < columnas.size(); ++i) {
            const std::optional<QVariant> valor = Valor(campos[i].toString(), columnas[i]);
            if (!valor)
                throw ErrorArchivo(ruta, QString(), numero);
            valores.append(*valor);
        }
        // lineas and valores grow together: row i of valores came from line lineas[i].
        filas.lineas.append(numero);
        filas.valores.append(valores);
    }
}

// A null becomes an empty field.
QString TextoCampo(const QVariant& valor, const QString& separador)
{
    if (valor.isNull())
        return {};
    switch (valor.typeId()) {
    case QMetaType::Float:
    case QMetaType::Double:
        // Shortest round-trip digits in fixed notation, never an exponent: 2.5 gives "2.5" and
        // 1e20 gives "100000000000000000000".
        return QString::number(valor.toDouble(), 'f', QLocale::FloatingPointShortest);
    default:
        break;
    }
    if (EsNumero(valor.metaType()))
        return valor.toString();
    QString texto = valor.toString();
    // With ";" as separator, "a;b" is written as "a b".
    texto.replace(separador, QStringLiteral(" "));
    texto.replace(u'\r', u' ');
    texto.replace(u'\n', u' ');
    return texto;
}

} // namespace

FilasArchivoTabla LeerArchivoTabla(BaseDatos& base, const QString& ruta, const QString& tabla,
                                   const QString& separador)
{
    // The name is checked before any query is built from it.
    if (!Dialecto::EsIdentificador(tabla))
        throw std::invalid_argument("not a table name");
    const QList<Columna> columnas = ColumnasCarga(base, tabla);
    FilasArchivoTabla filas{ruta, tabla, {}, {}, {}};
    for (const Columna& columna : columnas)
        filas.columnas << columna.campo.name();
    LeerFilas(filas, Separador(separador), columnas);
    return filas;
}

qint32 CargarArchivoTabla(BaseDatos& base, const FilasArchivoTabla& filas)
{
    // Checked again, because the rows passed in may come from elsewhere than LeerArchivoTabla.
    if (!Dialecto::EsIdentificador(filas.tabla))
        throw std::invalid_argument("not a table name");
    try {
        InsertarFilas(base, filas.tabla, filas.columnas, filas.valores);
    } catch (const ErrorFilaRechazada& error) {
        // The refused row's index is mapped through lineas to its line in the file.
        throw ErrorArchivo(filas.ruta, error.descripcion(), filas.lineas.at(error.fila()));
    }
    // The count is of all rows in the table afterwards, not only of those inserted.
    return base.ContarFilasConsulta(filas.tabla);
}

qint32 ImportarArchivoTabla(BaseDatos& base, const QString& ruta, const QString& tabla, const QString& separador)
{
    return CargarArchivoTabla(base, LeerArchivoTabla(base, ruta, tabla, separador));
}

qint32 ExportarConsultaArchivo(BaseDatos& base, const QString& ruta, const QString& consulta,
                               const QString& separador, const QVariantList& valores)
{
    const QString separa = Separador(separador);
    QSqlQuery filas = base.Ejecutar(consulta, valores);
    const int columnas = filas.record().count();
    // The whole file is built in memory and written once; a query with no rows writes a single CR
    // LF.
    QString texto;
    qint32 cuenta = 0;
    while (filas.next()) {
        QStringList campos;
        for (int i = 0; i < columnas; ++i)
            campos << TextoCampo(filas.value(i), separa);
        texto += campos.join(separa) + QStringLiteral("\r\n");
        ++cuenta;
    }
    EscribirArchivoTexto(ruta, texto + QStringLiteral("\r\n"));
    return cuenta;
}

} // namespace zeplar
