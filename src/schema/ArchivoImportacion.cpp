/*
 * Reads a semicolon-separated import file into numbered lines of fields. It enforces limits on
 * file size, number of lines, line length, fields per line and field length, and throws
 * ErrorArchivo with the limit and the line number when one is passed. It also maps TablaImportada
 * values to table names and keys through one table indexed by the enum's number.
 */
#include "schema/ArchivoImportacion.h"

#include "common/ArchivoTexto.h"

#include <algorithm>
#include <utility>

namespace zeplar {

namespace {

// A table's name and its key text.
struct Tabla {
    const char* nombre;
    const char* clave;
};

// The order must follow TablaImportada's numbering, because entries are found by casting the enum
// to an index.
constexpr Tabla kTablas[kTablasImportadas] = {
    {"movtor", "Inscriptos"}, {"maecdc", "CategoriasdeLucha"}, {"maecdf", "CategoriasdeFormas"},
    {"maebra", "Brackets"},   {"miembros", "Miembros"},        {"maeesc", "Escuelas"},
};

const Tabla& DatosTabla(TablaImportada tabla)
{
    return kTablas[static_cast<qint16>(tabla)];
}

// Calls the step with every line of the text and its number: CR LF, a CR alone
// or a LF alone ends a line; a text ending in a line break has no empty last
// line.
template <typename Paso>
void RecorrerLineas(const QString& texto, Paso paso)
{
    qsizetype inicio = 0;
    int numero = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c != u'\r' && c != u'\n')
            continue;
        // For "a\r\nb\rc\n" the step gets "a" as 1, "b" as 2 and "c" as 3. Empty lines are passed
        // too, so numbers match the file's lines.
        paso(QStringView(texto).mid(inicio, i - inicio), ++numero);
        if (c == u'\r' && i + 1 < texto.size() && texto[i + 1] == u'\n')
            ++i;
        inicio = i + 1;
    }
    if (inicio < texto.size())
        paso(QStringView(texto).mid(inicio), ++numero);
}

bool EnBlanco(QStringView linea)
{
    return linea.trimmed().isEmpty();
}

} // namespace

QList<TablaImportada> TablasImportadas()
{
    QList<TablaImportada> tablas;
    for (qint16 numero = 0; numero < kTablasImportadas; ++numero)
        tablas.append(static_cast<TablaImportada>(numero));
    return tablas;
}

TablaImportada TablaDeNumero(qint16 numero)
{
    // Any number outside 0 to kTablasImportadas - 1 gives Inscriptos.
    return numero >= 0 && numero < kTablasImportadas ? static_cast<TablaImportada>(numero)
                                                       : TablaImportada::Inscriptos;
}

QString NombreTablaImportada(TablaImportada tabla)
{
    return QLatin1String(DatosTabla(tabla).nombre);
}

QString ClaveTablaImportada(TablaImportada tabla)
{
    return QLatin1String(DatosTabla(tabla).clave);
}

// Splits on ';', so "a;;b;" gives "a", "", "b", "" and an empty line gives one empty field. A
// field with '"', '?' or '\'' loses the first two and has apostrophes turned into spaces. A field
// equal to the one in the same place on the previous line reuses that QString, whose data is then
// shared.
QStringList LimpiarLinea(QStringView linea, const QStringList& anterior)
{
    QStringList campos;
    campos.reserve(linea.count(u';') + 1);
    for (qsizetype inicio = 0;;) {
        const qsizetype fin = linea.indexOf(u';', inicio);
        const QStringView parte = linea.mid(inicio, (fin < 0 ? linea.size() : fin) - inicio);
        const qsizetype lugar = campos.size();
        if (parte.contains(u'"') || parte.contains(u'?') || parte.contains(u'\'')) {
            QString campo = parte.toString();
            campo.remove(u'"');
            campo.remove(u'?');
            campo.replace(u'\'', u' ');
            campos.append(campo);
        } else if (lugar < anterior.size() && anterior.at(lugar) == parte) {
            campos.append(anterior.at(lugar));
        } else {
            campos.append(parte.toString());
        }
        if (fin < 0)
            return campos;
        inicio = fin + 1;
    }
}

qint32 ContarFilasUsadas(const QString& ruta)
{
    // A full read, so it counts non-blank lines and throws on the same limits.
    return qint32(LeerArchivoImportacion(ruta).lineas.size());
}

ArchivoImportado LeerArchivoImportacion(const QString& ruta)
{
    // The file is read up to kBytesImportacion.
    const QString texto = LeerArchivoTexto(ruta, kBytesImportacion);
    ArchivoImportado archivo;
    archivo.ruta = ruta;
    // The reservation is capped at the line limit, even when the file has more breaks.
    archivo.lineas.reserve(std::min<qsizetype>(texto.count(u'\n') + 1, kLineasImportacion));
    RecorrerLineas(texto, [&](QStringView linea, int numero) {
        // Checked before the blank test, so an overlong blank line also throws.
        if (linea.size() > kLargoLineaImportacion)
            throw ErrorArchivo(ruta, LimiteArchivo::LargoLinea, kLargoLineaImportacion, numero);
        // Blank lines are dropped but keep their place in the numbering.
        if (EnBlanco(linea))
            return;
        if (archivo.lineas.size() >= kLineasImportacion)
            throw ErrorArchivo(ruta, LimiteArchivo::Lineas, kLineasImportacion, numero);
        // n separators make n + 1 fields, so reaching the limit in separators means one field too
        // many.
        if (linea.count(u';') >= kCamposImportacion)
            throw ErrorArchivo(ruta, LimiteArchivo::Campos, kCamposImportacion, numero);
        QStringList campos =
            LimpiarLinea(linea, archivo.lineas.isEmpty() ? QStringList() : archivo.lineas.constLast().campos);
        for (qsizetype campo = 0; campo < campos.size(); ++campo)
            if (campos.at(campo).size() > kLargoCampoImportacion)
                throw ErrorArchivo(ruta, LimiteArchivo::LargoCampo, kLargoCampoImportacion, numero, int(campo));
        if (archivo.lineas.isEmpty())
            archivo.columnas = int(campos.size());
        // With a first line of three fields, "a;b" becomes "a", "b", "" and "a;b;c;d" drops "d".
        // The next line then compares its fields with this padded or cut list.
        campos.resize(archivo.columnas);
        archivo.lineas.append({numero, std::move(campos)});
    });
    return archivo;
}

} // namespace zeplar
