/*
 * Turns the lines of an import file into database rows for one of the six import tables.
 * DisposicionDe gives each table's layout: the field its columns start at, whether field 0 is the
 * record's code, and, for each column, a type, text length, empty-field rule and placeholder
 * value. ConvertirFilas checks every line's code with LeerCodigo and converts its fields through
 * ConvertirLinea and Convertir. Tables without codes keep one row per line in file order; coded
 * ones are laid out by code from 1 to the highest, with gaps filled by placeholder rows. A field
 * that does not convert throws ErrorLineaImportacion with its line, field and text.
 */
#include "schema/FilasImportacion.h"

#include "common/Conversiones.h"

#include <QtCore/QDate>
#include <QtCore/QMap>
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

namespace zeplar {

namespace {

// Codes are 16-bit, so this is the highest a table can hold; it is a double so that it compares
// directly with ConvertirADoble's result.
constexpr double kCodigoMaximo = 32767;

enum class Tipo {
    Cadena,
    Entero16,
    Entero32,
    Entero64,
    Documento,   // a 64-bit number written with dots between its digit groups
    Real,
    EnteroOCero, // 16-bit; what is not a number is 0
    Fecha,       // what is not a date is a bad field
    FechaOVacia  // what is not a date is left empty
};

// What an empty field gives in a numeric column.
enum class Vacio { Nulo, Cero, Error };

// What a placeholder row holds in the column.
enum class Relleno { Nulo, TextoVacio, Cero, No };

// One column of the database table, listed in the order of the fields that feed it.
struct Columna {
    const char* nombre;
    Tipo tipo;
    int largo = 0; // texts: the column's length
    Vacio vacio = Vacio::Nulo;
    Relleno relleno = Relleno::Nulo;
};

// Where conCodigo is false and primerCampo is 1, as for inscriptos, field 0 gives no value. It
// still decides whether the line is read at all, and LeerCodigo still checks it.
struct Disposicion {
    int primerCampo;   // the field of the first column
    bool conCodigo;    // field 0 is the record's code
    QList<Columna> columnas;
};

Columna Texto(const char* nombre, int largo, Relleno relleno = Relleno::Nulo)
{
    return {nombre, Tipo::Cadena, largo, Vacio::Nulo, relleno};
}

Columna Numero(const char* nombre, Tipo tipo, Vacio vacio = Vacio::Nulo, Relleno relleno = Relleno::Nulo)
{
    return {nombre, tipo, 0, vacio, relleno};
}

// Each layout is built once, on the first call, and returned by reference; Inscriptos and any
// value outside the five cases fall through to inscriptos.
const Disposicion& DisposicionDe(TablaImportada tabla)
{
    using enum Tipo;
    static const Disposicion inscriptos{
        1,
        false,
        {Numero("torcod", Entero32),  Numero("torsoc", Entero32), Numero("torndo", Documento),
         Numero("torins", Entero32),  Numero("torgra", Entero32), Numero("toreda", Entero16),
         Texto("torsex", 10),         Numero("toralt", Real),     Numero("torpes", Real),
         Texto("torclu", 2),          Texto("torcfo", 2),         Texto("torcrp", 2),
         Texto("torcrh", 2),          Numero("torcdc", Entero16), Numero("torcdf", Entero16),
         Numero("torlla", Entero16),  Numero("torord", Entero16), Numero("torllf", Entero16),
         Numero("tororf", Entero16),  Numero("torfre", FechaOVacia), Numero("torare", Entero16),
         Numero("torgrl", Entero16),  Numero("torgrf", Entero16), Numero("torpai", Entero32),
         Numero("torlte", Entero16),  Texto("torayn", 40),        Texto("toritf", 10),
         Texto("torpic", 255),        Texto("torape", 20),        Texto("tornom", 30)}};
    static const Disposicion lucha{
        1,
        true,
        {Texto("cdcsex", 20), Numero("cdcgr1", Entero16), Numero("cdcgr2", Entero16), Numero("cdced1", Entero16),
         Numero("cdced2", Entero16), Numero("cdcpe1", Real), Numero("cdcpe2", Real), Texto("cdcpro", 1, Relleno::No),
         Numero("cdcgrp", Entero16, Vacio::Cero, Relleno::Cero), Numero("cdcsum", Entero16, Vacio::Cero, Relleno::Cero),
         Texto("cdcnom", 100, Relleno::TextoVacio)}};
    static const Disposicion formas{
        1,
        true,
        {Texto("cdfsex", 20), Numero("cdfgr1", Entero16), Numero("cdfgr2", Entero16), Numero("cdfed1", Entero16),
         Numero("cdfed2", Entero16), Texto("cdfpro", 1, Relleno::No),
         Numero("cdfgrp", Entero16, Vacio::Cero, Relleno::Cero), Numero("cdfsum", Entero16, Vacio::Cero, Relleno::Cero),
         Texto("cdfnom", 80, Relleno::TextoVacio)}};
    // Every byes field is required: an empty one rejects the line instead of giving null or 0.
    static const Disposicion byes{
        0,
        false,
        {Numero("branum", Entero16, Vacio::Error), Numero("braitm", Entero16, Vacio::Error),
         Numero("bracol", Entero16, Vacio::Error), Numero("bracom", Entero16, Vacio::Error)}};
    static const Disposicion miembros{
        1,
        true,
        {Texto("apellido", 20, Relleno::TextoVacio), Texto("nombres", 30), Numero("nacimiento", Fecha),
         Texto("sexo", 10), Texto("documento", 4), Numero("numero", Entero64), Texto("profesion", 50),
         Texto("telefono", 50), Texto("movil", 50), Numero("graduacion", EnteroOCero), Texto("email", 50),
         Numero("instructor", Entero16), Texto("nacionalidad", 20), Numero("ecivil", Entero16),
         Texto("domicilio", 50), Texto("codigopostal", 8), Texto("localidad", 30), Texto("nombrepadre", 50),
         Texto("ocupacionpadre", 50), Texto("telefono2", 50), Texto("email2", 50), Texto("nombremadre", 50),
         Texto("ocupacionmadre", 50), Texto("telefono3", 50), Texto("email3", 50), Numero("lugar", EnteroOCero),
         Numero("clase", Entero16), Numero("matricula", Entero16), Texto("password", 20), Numero("nivel", Entero16),
         Texto("estado", 1), Numero("escuela", EnteroOCero), Numero("registracion", Fecha), Texto("foto", 255)}};
    static const Disposicion escuelas{
        1,
        true,
        {Texto("escnom", 60, Relleno::TextoVacio), Texto("escabr", 7), Numero("escdir", Entero16),
         Numero("escest", Entero16), Texto("escpic", 255), Numero("esccat", Entero16)}};

    switch (tabla) {
    case TablaImportada::CategoriasLucha:
        return lucha;
    case TablaImportada::CategoriasFormas:
        return formas;
    case TablaImportada::Byes:
        return byes;
    case TablaImportada::Miembros:
        return miembros;
    case TablaImportada::Escuelas:
        return escuelas;
    case TablaImportada::Inscriptos:
        break;
    }
    return inscriptos;
}

// A number written with a sign, decimals or thousands separators, rounded.
std::optional<qint64> Entero64(const QString& texto)
{
    // Rounds first, and std::round takes halves away from zero. The bound 9.2e18 lies below the
    // qint64 maximum of about 9.22e18, so the cast cannot overflow, and a NaN fails the test as
    // well.
    const double doble = std::round(ConvertirADoble(texto));
    if (!(std::fabs(doble) < 9.2e18))
        return std::nullopt;
    return static_cast<qint64>(doble);
}

// A whole number, or a number with a decimal point, that fits its column: the
// common case, read without the general number rules.
std::optional<QVariant> NumeroLlano(const QString& cifras, Tipo tipo)
{
    bool numero = false;
    if (tipo == Tipo::Real) {
        const double doble = cifras.toDouble(&numero);
        return numero && std::isfinite(doble) ? std::optional(QVariant(doble)) : std::nullopt;
    }
    // For integer columns only plain digits with an optional sign parse; "1.5" or "1,000" fail
    // here and go on to the general rules in Convertir.
    const qlonglong entero = cifras.toLongLong(&numero);
    if (!numero)
        return std::nullopt;
    switch (tipo) {
    case Tipo::Entero16:
        // A value out of the column's range, such as 40000 for a 16-bit column, gives nothing here
        // and is left to the general path.
        return entero >= -32768 && entero <= 32767 ? std::optional(QVariant(int(entero))) : std::nullopt;
    case Tipo::Entero32:
        return entero >= INT_MIN && entero <= INT_MAX ? std::optional(QVariant(qint32(entero))) : std::nullopt;
    default:
        // Entero64 and Documento take any value toLongLong accepts.
        return QVariant(qint64(entero));
    }
}

// The value a field gives its column; nothing when it does not convert.
std::optional<QVariant> Convertir(const QString& texto, const Columna& columna)
{
    // No column holds a NUL: every text shown from it would end there.
    if (texto.contains(QChar(u'\0')))
        return std::nullopt;
    // Text is cut to the column's length: a 25-character surname in the 20-character apellido
    // column keeps only its first 20.
    if (columna.tipo == Tipo::Cadena)
        return QVariant(texto.left(columna.largo));
    if (columna.tipo == Tipo::FechaOVacia || columna.tipo == Tipo::Fecha) {
        if (const std::optional<QDate> fecha = ConvertirAFecha(texto))
            return QVariant(*fecha);
        // A blank Fecha field, or any unreadable FechaOVacia field, becomes a null date; only an
        // unreadable, non-blank Fecha field is bad.
        if (columna.tipo == Tipo::FechaOVacia || texto.trimmed().isEmpty())
            return QVariant(QMetaType(QMetaType::QDate));
        return std::nullopt;
    }
    try {
        if (columna.tipo == Tipo::EnteroOCero)
            return QVariant(int(ConvertirAEntero(texto)));
        // Documento drops its dots first, so "12.345.678" is read as 12345678.
        const QString cifras = columna.tipo == Tipo::Documento ? QString(texto).remove(u'.') : texto;
        if (cifras.trimmed().isEmpty()) {
            switch (columna.vacio) {
            case Vacio::Nulo:
                // The null is typed as double for Real and as a 64-bit integer for every other
                // numeric column.
                return QVariant(QMetaType(columna.tipo == Tipo::Real ? QMetaType::Double : QMetaType::LongLong));
            case Vacio::Cero:
                return QVariant(0);
            case Vacio::Error:
                return std::nullopt;
            }
        }
        if (const std::optional<QVariant> llano = NumeroLlano(cifras, columna.tipo))
            return llano;
        // The general path, for what the fast path refused: signs, decimals or separators that the
        // shared number rules accept.
        if (!EsNumerico(cifras))
            return std::nullopt;
        switch (columna.tipo) {
        case Tipo::Entero16:
            return QVariant(int(ConvertirAEntero(cifras)));
        case Tipo::Entero32:
            return QVariant(ConvertirALargo(cifras));
        case Tipo::Real:
            return QVariant(ConvertirADoble(cifras));
        default:
            break;
        }
        const std::optional<qint64> numero = Entero64(cifras);
        return numero ? std::optional(QVariant(*numero)) : std::nullopt;
    } catch (const ErrorDesbordamiento&) {
        // A number too large for its conversion is a bad field, just like one that is no number at
        // all.
        return std::nullopt;
    }
}

QVariant ValorRelleno(const Columna& columna)
{
    switch (columna.relleno) {
    case Relleno::TextoVacio:
        return QStringLiteral("");
    case Relleno::Cero:
        return 0;
    case Relleno::No:
        return QStringLiteral("N");
    case Relleno::Nulo:
        break;
    }
    // The null is typed as a string for text columns and as a 64-bit integer for the rest.
    return QVariant(QMetaType(columna.tipo == Tipo::Cadena ? QMetaType::QString : QMetaType::LongLong));
}

// The record's code: 1 to 32767, or nothing when field 0 is no positive number.
// A number above 32767 in field 0 is a bad line in every file.
std::optional<qint16> LeerCodigo(const LineaImportada& linea)
{
    // Field 0 exists here, because ConvertirFilas calls this only after finding it non-empty.
    const QString& campo = linea.campos.at(0);
    bool entero = false;
    const int llano = campo.toInt(&entero); // the common case: plain digits
    if (entero) {
        // A code past 32767 rejects the line for every table, even those without codes: "40000" in
        // field 0 throws, while "0" or "-3" give nothing.
        if (llano > kCodigoMaximo)
            throw ErrorLineaImportacion(linea.linea, 0, campo);
        return llano < 1 ? std::nullopt : std::optional<qint16>(qint16(llano));
    }
    // A field 0 such as "abc" gives no code, so a code-keyed table drops that line.
    if (!EsNumerico(campo))
        return std::nullopt;
    double numero = 0;
    try {
        numero = ConvertirADoble(campo);
    } catch (const ErrorDesbordamiento&) {
        // A value too large to convert counts as above the maximum, so the check below throws for
        // it.
        numero = HUGE_VAL;
    }
    if (numero > kCodigoMaximo)
        throw ErrorLineaImportacion(linea.linea, 0, campo);
    if (numero < 1)
        return std::nullopt;
    return ConvertirAEntero(campo);
}

QVariantList ConvertirLinea(const LineaImportada& linea, const Disposicion& disposicion,
                           QList<FechaVaciada>& fechasVaciadas)
{
    QVariantList valores;
    valores.reserve(disposicion.columnas.size());
    int campo = disposicion.primerCampo;
    static const QString kVacio;
    for (const Columna& columna : disposicion.columnas) {
        // A line shorter than the layout reads its missing fields as empty text, which each
        // column's empty-field rule then decides.
        const QString& texto = campo < linea.campos.size() ? linea.campos.at(campo) : kVacio;
        const std::optional<QVariant> valor = Convertir(texto, columna);
        if (!valor)
            throw ErrorLineaImportacion(linea.linea, campo, texto);
        // A FechaOVacia field whose non-blank text became a null date is recorded with its line,
        // field and text; a blank field is not recorded.
        if (columna.tipo == Tipo::FechaOVacia && valor->isNull() && !texto.trimmed().isEmpty())
            fechasVaciadas.append({linea.linea, campo, texto});
        valores.append(*valor);
        ++campo;
    }
    return valores;
}

} // namespace

ErrorLineaImportacion::ErrorLineaImportacion(int linea, int campo, const QString& valor, const QString& detalle)
    : std::runtime_error(
          QStringLiteral("line %1, field %2: %3 %4").arg(linea).arg(campo).arg(valor, detalle).toStdString()),
      linea_(linea), campo_(campo), valor_(valor), detalle_(detalle)
{
}

qsizetype FilasImportacion::FilasDelArchivo() const
{
    return std::count_if(lineas.cbegin(), lineas.cend(), [](int linea) { return linea > 0; });
}

FilasImportacion ConvertirFilas(TablaImportada tabla, const ArchivoImportado& archivo)
{
    const Disposicion& disposicion = DisposicionDe(tabla);
    FilasImportacion filas;
    for (const Columna& columna : disposicion.columnas)
        filas.columnas << QLatin1String(columna.nombre);

    if (!disposicion.conCodigo) {
        filas.valores.reserve(archivo.lineas.size());
        filas.lineas.reserve(archivo.lineas.size());
    }
    // Kept in code order. QMap::insert replaces, so when two lines share a code the later line's
    // row is kept.
    QMap<qint16, std::pair<int, QVariantList>> porCodigo;
    for (const LineaImportada& linea : archivo.lineas) {
        // A line with an empty field 0 is skipped in every table, byes included, before its code
        // is read.
        if (linea.campos.value(0).isEmpty())
            continue;
        const std::optional<qint16> codigo = LeerCodigo(linea);
        if (!disposicion.conCodigo) {
            filas.valores.append(ConvertirLinea(linea, disposicion, filas.fechasVaciadas));
            filas.lineas.append(linea.linea);
        } else if (codigo) {
            porCodigo.insert(*codigo, {linea.linea, ConvertirLinea(linea, disposicion, filas.fechasVaciadas)});
        }
    }
    if (!disposicion.conCodigo)
        return filas;

    QVariantList relleno;
    for (const Columna& columna : disposicion.columnas)
        relleno.append(ValorRelleno(columna));
    const int mayor = porCodigo.isEmpty() ? 0 : porCodigo.lastKey();
    for (int codigo = 1; codigo <= mayor; ++codigo) {
        const auto fila = porCodigo.constFind(qint16(codigo));
        filas.valores.append(fila == porCodigo.cend() ? relleno : fila->second);
        filas.lineas.append(fila == porCodigo.cend() ? 0 : fila->first);
    }
    return filas;
}

} // namespace zeplar
