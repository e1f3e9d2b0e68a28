/*
 * Builds the category texts for the boards from one row of maecdf or maecdc, joined with grade
 * names (maegra) and age classes (maecat). Both describers choose an age wording: an age-class
 * name when one matches, else the "MAS DE", "HASTA" or "A" form of TextoEdades. They then add
 * grades and sex, and the sparring text adds weights written by TextoNumeroCorto. Whole numbers
 * are read through EnteroDeCampo, which turns an overflow into 0, so such a column changes the
 * wording instead of throwing.
 */
#include "brackets/DescripcionesCategoria.h"

#include "common/BaseDatos.h"
#include "common/Consultas.h"
#include "common/Conversiones.h"

#include <QtCore/QLocale>
#include <QtSql/QSqlQuery>

#include <charconv>
#include <cmath>

namespace zeplar {

namespace {

// The sex column holds this for a category made for a bracket entered by hand, and it is returned
// as the whole text.
const QString kLlaveManual = QStringLiteral("LLAVE MANUAL");

// A whole number read from a column; what is no number, or too large, is 0.
qint32 EnteroDeCampo(const QVariant& valor)
{
    try {
        // Only an overflow is caught here; any other error of ConvertirALargo passes on.
        return ConvertirALargo(valor);
    } catch (const ErrorDesbordamiento&) {
        return 0;
    }
}

// An age as the texts write it; an empty column writes nothing.
QString Edad(const QVariant& valor)
{
    return valor.isNull() ? QString() : QString::number(EnteroDeCampo(valor));
}

// The age part shared by both texts when no age class names the category.
QString TextoEdades(qint32 desde, qint32 hasta, const QString& textoDesde, const QString& textoHasta)
{
    // Checked in order: an upper age of 99 or more comes first (18 to 99 gives "MAS DE 18 AÑOS "),
    // then a lower age of 0 or 1 (1 to 12 gives "HASTA 12 AÑOS "), otherwise "8 A 12 AÑOS ".
    if (hasta >= 99)
        return QStringLiteral("MAS DE ") + textoDesde + QStringLiteral(" AÑOS ");
    if (desde == 0 || desde == 1)
        return QStringLiteral("HASTA ") + textoHasta + QStringLiteral(" AÑOS ");
    return textoDesde + QStringLiteral(" A ") + textoHasta + QStringLiteral(" AÑOS ");
}

} // namespace

QString TextoNumeroCorto(double valor)
{
    // A weight stored in a single-precision column reads back as a double with
    // the noise of its binary form (40.1 as 40.099998...): such a value is written
    // as the shortest text of the single it came from.
    char texto[64];
    const float simple = float(valor);
    // The single is used only when the value survives a round trip through float exactly;
    // infinities and NaN always take the double path.
    const auto fin = std::isfinite(valor) && double(simple) == valor
                         ? std::to_chars(texto, texto + sizeof texto, simple, std::chars_format::fixed)
                         : std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::fixed);
    const QLocale local;
    // to_chars writes "-" and "."; these become the default QLocale's signs, so 40.1 reads "40,1"
    // under a comma locale.
    return QString::fromLatin1(texto, fin.ptr - texto)
        .replace(QLatin1Char('-'), local.negativeSign())
        .replace(QLatin1Char('.'), local.decimalPoint());
}

QString DescribirCategoriaFormas(BaseDatos& base, qint32 codigo)
{
    // The LEFT JOINs keep the category when a grade or age class is missing; when several age
    // classes share the first age, ordering by catcod makes the lowest code the one read.
    QSqlQuery fila = base.Ejecutar(
        QStringLiteral("SELECT a.cdfcod, a.cdfsex, b.granom, c.granom, a.cdfed1, a.cdfed2, a.cdfgr1, a.cdfgr2, "
                       "d.catnom FROM maecdf a LEFT JOIN maegra b ON a.cdfgr1 = b.gracod "
                       "LEFT JOIN maegra c ON a.cdfgr2 = c.gracod LEFT JOIN maecat d ON a.cdfed1 = d.catini "
                       "WHERE a.cdfcod = ? ORDER BY d.catcod"),
        {codigo});
    // A code with no row is described as plain "LUCHA".
    if (!fila.next())
        return QStringLiteral("LUCHA");
    const QString sexo = fila.value(1).toString();
    if (sexo == kLlaveManual)
        return kLlaveManual;

    const QVariant desde = fila.value(4);
    const QVariant hasta = fila.value(5);
    // Both ages must be present and 0 for an open category; an empty age doesn't qualify.
    if (!desde.isNull() && !hasta.isNull() && EnteroDeCampo(desde) == 0 && EnteroDeCampo(hasta) == 0)
        return QStringLiteral("LUCHA - CATEGORIA LIBRE");

    const QString clase = fila.value(8).toString();
    // Without an age class the text starts with " - ", stripped again at the end; with one it
    // starts with the class name.
    QString texto = clase.isEmpty() ? QStringLiteral(" - ") : clase + QLatin1Char(' ');
    if (!fila.value(6).isNull() && EnteroDeCampo(fila.value(6)) >= 11)
        texto += QStringLiteral("DANES ");
    const QString primero = fila.value(2).toString();
    const QString ultimo = fila.value(3).toString();
    // The same first and last grade name is written once, otherwise "FIRST A LAST"; a missing
    // grade reads as empty text.
    texto += primero == ultimo ? primero + QLatin1Char(' ') : primero + QStringLiteral(" A ") + ultimo + QLatin1Char(' ');
    texto += QLatin1Char(' ');
    // An empty age counts as neither 0 nor 99.
    const qint32 d = desde.isNull() ? -1 : EnteroDeCampo(desde);
    const qint32 h = hasta.isNull() ? -1 : EnteroDeCampo(hasta);
    texto += TextoEdades(d, h, Edad(desde), Edad(hasta));
    texto += sexo;
    // Removes the placeholder of a category without an age class.
    if (texto.startsWith(QLatin1String(" - ")))
        texto.remove(0, 3);
    return texto;
}

QString DescribirCategoriaCombate(BaseDatos& base, qint32 codigo, const QString& unidadPeso)
{
    QSqlQuery fila = base.Ejecutar(QStringLiteral("SELECT cdcsex, cdcgr1, cdcgr2, cdced1, cdced2, cdcpe1, cdcpe2 "
                                                  "FROM maecdc WHERE cdccod = ?"),
                                   {codigo});
    if (!fila.next())
        return {};
    const QString sexo = fila.value(0).toString();
    const qint32 grado1 = EnteroDeCampo(fila.value(1));
    const qint32 grado2 = EnteroDeCampo(fila.value(2));
    const qint32 edad1 = EnteroDeCampo(fila.value(3));
    const qint32 edad2 = EnteroDeCampo(fila.value(4));
    const double peso1 = ConvertirADoble(fila.value(5));
    const double peso2 = ConvertirADoble(fila.value(6));
    // Releases the first statement's results before the age-class query runs.
    fila.finish();

    QString edades;
    QSqlQuery clase =
        base.Ejecutar(QStringLiteral("SELECT catnom FROM maecat WHERE catini >= ? ORDER BY catcod"), {edad1});
    if (clase.next()) {
        edades = clase.value(0).toString();
    } else {
        const QString d = QString::number(edad1);
        const QString h = QString::number(edad2);
        edades = TextoEdades(edad1, edad2, d, h);
        // These override TextoEdades: 0 to 0 means every age, and 0 to 99 writes no age at all.
        if (edad1 == 0 && edad2 == 0)
            edades = QStringLiteral("TODAS LAS EDADES ");
        if (edad1 == 0 && edad2 == 99)
            edades = QStringLiteral(" ");
    }
    QString texto = edades + QLatin1Char(' ') + sexo + QLatin1Char(' ');

    // Grades 11 to 19 read "DANES", 1 to 19 leaves the grade out, and any other range names both
    // grades from maegra.
    if (grado1 == 11 && grado2 == 19)
        texto += QStringLiteral("DANES ");
    else if (grado1 == 1 && grado2 == 19)
        texto += QLatin1Char(' ');
    else
        texto += TraerCampo(base, QStringLiteral("maegra"), QStringLiteral("granom"), QStringLiteral("gracod"), grado1)
                 + QStringLiteral(" A ")
                 + TraerCampo(base, QStringLiteral("maegra"), QStringLiteral("granom"), QStringLiteral("gracod"), grado2)
                 + QLatin1Char(' ');

    const QString unidad = unidadPeso.toUpper();
    // Checked in order: 0 or less to 999 or more names no weight; an upper of 99 or more gives
    // "MAS DE 60.5 KG"; a lower of 0 or less gives "HASTA 45 KG"; otherwise "DE 45 A 50 KG".
    if (peso1 <= 0 && peso2 >= 999)
        return texto;
    if (peso2 >= 99)
        return texto + QStringLiteral("MAS DE ") + TextoNumeroCorto(peso1) + QLatin1Char(' ') + unidad;
    if (peso1 <= 0)
        return texto + QStringLiteral("HASTA ") + TextoNumeroCorto(peso2) + QLatin1Char(' ') + unidad;
    return texto + QStringLiteral("DE ") + TextoNumeroCorto(peso1) + QStringLiteral(" A ") + TextoNumeroCorto(peso2)
           + QLatin1Char(' ') + unidad;
}

} // namespace zeplar
