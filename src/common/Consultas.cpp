/*
 * Small query helpers over BaseDatos. Each builds one statement, pasting field, table and
 * condition text in with arg and passing values as bound placeholders, then reads only the rows it
 * needs. Engine-specific pieces come from the connection's dialect: the table check, the multi-key
 * delete, the full-name expression and the autoincrement. TraerCampo turns an ErrorBase into an
 * empty string, while the other helpers let errors reach their caller. The competition-type
 * helpers match stored names to translated texts by position in a fixed key list.
 */
#include "common/Consultas.h"

#include "common/BaseDatos.h"
#include "common/Conversiones.h"
#include "common/Textos.h"

#include <QtSql/QSqlQuery>
#include <limits>

namespace zeplar {

bool ExisteTabla(BaseDatos& base, const QString& tabla)
{
    return base.dialecto().ExisteTabla(base, tabla);
}

// Puts '!' before each '!', '%', '_' and '[' so they match literally, e.g. 50%_a becomes 50!%!_a.
// It only works in a LIKE whose escape character is '!'.
QString EscaparLike(const QString& texto)
{
    QString literal;
    literal.reserve(texto.size());
    for (const QChar letra : texto) {
        if (letra == u'!' || letra == u'%' || letra == u'_' || letra == u'[')
            literal += u'!';
        literal += letra;
    }
    return literal;
}

QString TraerCampo(BaseDatos& base, const QString& tabla, const QString& campo, const QString& campoClave,
                   const QVariant& valorClave)
{
    QString valor;
    try {
        // The key field is trimmed before it is pasted in. Only the first row is read, and no row
        // gives an empty string.
        base.EjecutarPreparada(QStringLiteral("select %1 from %2 where %3 = ?").arg(campo, tabla, campoClave.trimmed()),
                               {valorClave}, [&valor](QSqlQuery& consulta) {
                                   if (consulta.next())
                                       valor = ConvertirATexto(consulta.value(0));
                               });
    } catch (const ErrorBase&) {
        return {};
    }
    return valor;
}

QVariant BuscarValor(BaseDatos& base, const QString& campo, const QString& tabla, const QString& condicion,
                     const QVariant& porDefecto, const QVariantList& valores)
{
    // porDefecto is kept when no row matches.
    QVariant valor = porDefecto;
    base.EjecutarPreparada(QStringLiteral("select %1 from %2 where %3").arg(campo, tabla, condicion), valores,
                           [&valor](QSqlQuery& consulta) {
                               if (consulta.next())
                                   valor = consulta.value(0);
                           });
    return valor;
}

bool ExisteRegistro(BaseDatos& base, const QString& tabla, const QString& campoClave, const QVariant& valorClave)
{
    bool existe = false;
    base.EjecutarPreparada(QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?").arg(campoClave, tabla), {valorClave},
                           [&existe](QSqlQuery& consulta) { existe = consulta.next(); });
    return existe;
}

void ActualizarCampo(BaseDatos& base, const QString& campo, const QString& tabla, const QString& condicion,
                     const QVariant& valor, const QVariantList& valoresCondicion)
{
    // The new value is bound first because its placeholder comes before those in condicion.
    base.EjecutarEscritura(QStringLiteral("update %1 set %2 = ? where %3").arg(tabla, campo, condicion),
                           QVariantList{valor} + valoresCondicion);
}

// Hundreds of rows take a few statements rather than one a row.
constexpr int kClavesPorBorrado = 25;

void BorrarClaves(BaseDatos& base, const QString& tabla, const QString& campoClave, const QVariantList& claves)
{
    // One statement with 25 placeholders is built once and reused for every batch. For example, 60
    // keys run as batches of 25, 25 and 10, and the last batch repeats its tenth key 15 times,
    // which deletes nothing extra. With no keys, no statement runs.
    const QString sentencia = base.dialecto().BorrarPorClaves(tabla, campoClave, kClavesPorBorrado);
    for (qsizetype desde = 0; desde < claves.size(); desde += kClavesPorBorrado) {
        QVariantList tanda = claves.mid(desde, kClavesPorBorrado);
        // One statement for every batch: the last one repeats its last key.
        while (tanda.size() < kClavesPorBorrado)
            tanda.append(tanda.constLast());
        base.EjecutarPreparada(sentencia, tanda);
    }
}

void BorrarPorClaves(BaseDatos& base, const QString& tabla, const QString& campoClave, const QString& condicion,
                     const QVariantList& valores)
{
    QVariantList claves;
    // Keys are collected first and deleted afterwards in batches, rather than inside this query.
    base.EjecutarPreparada(QStringLiteral("select %1 from %2 where %3").arg(campoClave, tabla, condicion), valores,
                           [&claves](QSqlQuery& consulta) {
                               while (consulta.next())
                                   claves.append(consulta.value(0));
                           });
    BorrarClaves(base, tabla, campoClave, claves);
}

QString TraerAutoincremento(const BaseDatos& base)
{
    return base.dialecto().TraerAutoincremento();
}

const QStringList& ClavesTiposCompetencia()
{
    static const QStringList claves{QStringLiteral("Formas"), QStringLiteral("Lucha"), QStringLiteral("Medialucha"),
                                    QStringLiteral("Luchaalpunto")};
    return claves;
}

QString TraerTipoCompetencia(BaseDatos& base, qint16 codigo)
{
    QSqlQuery consulta = base.Ejecutar(QStringLiteral("select tdcnom from maetdc where tdccod = ?"), {codigo});
    return consulta.next() ? ConvertirATexto(consulta.value(0)) : QString();
}

QString NombreTipoCompetencia(BaseDatos& base, const FuenteTextos& textos, qint16 codigo)
{
    const QString guardado = TraerTipoCompetencia(base, codigo);
    const QStringList& claves = ClavesTiposCompetencia();
    // Codes 1 to 4 map to the key list in order, e.g. code 2 gives the Generic text for Lucha. An
    // empty stored name, or a code outside that range, returns the stored name unchanged.
    if (guardado.isEmpty() || codigo < 1 || codigo > claves.size())
        return guardado;
    return textos.TraerTexto(QStringLiteral("Generic"), claves.at(codigo - 1));
}

qint16 ContarCombatesPorTipo(BaseDatos& base, qint16 tipo)
{
    QSqlQuery consulta = base.Ejecutar(QStringLiteral("SELECT COUNT(*) FROM movcom WHERE comtco = ?"), {tipo});
    const qint64 cuenta = consulta.next() ? consulta.value(0).toLongLong() : 0;
    // Counts above 32767 are clipped, e.g. 40000 gives 32767.
    return static_cast<qint16>(std::min<qint64>(cuenta, std::numeric_limits<qint16>::max()));
}

qint32 UltimoCombate(BaseDatos& base)
{
    QSqlQuery consulta = base.Ejecutar(QStringLiteral("SELECT max(comreg) AS ultimo FROM movcom"));
    // Returns 0 when no row comes back.
    return consulta.next() ? ConvertirALargo(consulta.value(0)) : 0;
}

qint16 TraerGraduacion(BaseDatos& base, const QString& nombreCompleto)
{
    // The full name is matched against the dialect's expression joining surname and given names.
    // The left join keeps members who have no movtor row, and only the first row is read.
    QSqlQuery consulta = base.Ejecutar(
        QStringLiteral("SELECT b.torgra FROM miembros a LEFT JOIN movtor b ON b.torsoc = a.registro WHERE %1 = ?")
            .arg(base.dialecto().NombreCompleto(QStringLiteral("a.apellido"), QStringLiteral("a.nombres"))),
        {nombreCompleto});
    return consulta.next() ? ConvertirAEntero(consulta.value(0)) : 0;
}

qint32 TraerRegistroMiembro(BaseDatos& base, const QString& nombreCompleto)
{
    QSqlQuery consulta = base.Ejecutar(
        QStringLiteral("SELECT registro FROM miembros WHERE %1 = ?")
            .arg(base.dialecto().NombreCompleto(QStringLiteral("apellido"), QStringLiteral("nombres"))),
        {nombreCompleto});
    return consulta.next() ? ConvertirALargo(consulta.value(0)) : 0;
}

QString TraerTablaInscripciones()
{
    return QStringLiteral("movtor");
}

// Unlisted codes give an empty string, and several codes share the same name.
QString TraerNombreTipo(int codigoTipo)
{
    switch (codigoTipo) {
    case 2: return QStringLiteral("Integer");
    case 3: case 20: return QStringLiteral("Long");
    case 4: return QStringLiteral("Single");
    case 5: return QStringLiteral("Double");
    case 6: return QStringLiteral("Currency");
    case 7: case 133: case 135: return QStringLiteral("Date");
    case 11: return QStringLiteral("Boolean");
    case 12: case 72: case 128: case 131: case 204: case 205: return QStringLiteral("Variant");
    case 17: return QStringLiteral("Byte");
    case 129: case 130: case 200: case 201: case 202: case 203: return QStringLiteral("String");
    default: return {};
    }
}

} // namespace zeplar
