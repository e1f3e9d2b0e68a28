/*
 * Builds category names from the editors' field values and finds the age class for typed ages.
 * TextoEdades and TextoPesos each pick a single phrase by testing the values in a fixed order,
 * then write the fields as typed rather than as converted. GenerarNombreCategoria joins class,
 * ages, sex, grades and weights with spaces, so blank parts leave doubled spaces. BuscarClaseEdad
 * is the only part that reaches the database.
 */
#include "catalogues/NombreCategoria.h"

#include "catalogues/Numeros.h"
#include "common/BaseDatos.h"
#include "common/Conversiones.h"

#include <QtSql/QSqlQuery>

namespace zeplar {

namespace {

// A field as the name writes it: trimmed, an empty field as 0.
QString Tecleado(const QString& texto)
{
    const QString limpio = texto.trimmed();
    return limpio.isEmpty() ? QStringLiteral("0") : limpio;
}

QString TextoEdades(const DatosNombreCategoria& d)
{
    const qint32 e1 = NumeroTecleado(d.edad1);
    const qint32 e2 = NumeroTecleado(d.edad2);
    // The order of the tests matters: ages 0 and 99 give a blank, 12 and 99 give "MAS DE 12 AÑOS
    // ", 1 and 10 give "HASTA 10 AÑOS ", and 8 and 12 give "8 A 12 AÑOS ".
    if (e1 == 0 && e2 == 99)
        return QStringLiteral(" ");
    if (e1 == 0 && e2 == 0)
        return QStringLiteral("TODAS LAS EDADES ");
    if (e2 >= 99)
        return QStringLiteral("MAS DE ") + Tecleado(d.edad1) + QStringLiteral(" AÑOS ");
    if (e1 == 0 || e1 == 1)
        return QStringLiteral("HASTA ") + Tecleado(d.edad2) + QStringLiteral(" AÑOS ");
    return Tecleado(d.edad1) + QStringLiteral(" A ") + Tecleado(d.edad2) + QStringLiteral(" AÑOS ");
}

QString TextoPesos(const DatosNombreCategoria& d)
{
    const double p1 = ConvertirADoble(d.peso1.trimmed());
    const double p2 = ConvertirADoble(d.peso2.trimmed());
    const QString unidad = d.unidadPeso.toUpper();
    // With the unit "kg", weights 70 and 150 give "MAS DE 70 KG", 0 and 50 give "HASTA 50 KG", and
    // 50 and 60 give "DE 50 A 60 KG".
    if (p1 <= 0 && p2 >= 999)
        return {};
    if (p2 >= 99)
        return QStringLiteral("MAS DE ") + Tecleado(d.peso1) + QLatin1Char(' ') + unidad;
    if (p1 <= 0)
        return QStringLiteral("HASTA ") + Tecleado(d.peso2) + QLatin1Char(' ') + unidad;
    return QStringLiteral("DE ") + Tecleado(d.peso1) + QStringLiteral(" A ") + Tecleado(d.peso2) + QLatin1Char(' ')
           + unidad;
}

} // namespace

QString GenerarNombreCategoria(const DatosNombreCategoria& d)
{
    QString nombre;
    if (d.claseEdad) {
        // The default classes carry their ages in their name: a category with
        // the class's own ages does not say them twice.
        const QString edades = TextoEdades(d);
        // A class named "X 8 A 12 AÑOS" with ages 8 and 12 already ends with the ages, so they are
        // left out; a blank age phrase never counts as said.
        const bool dichas = !edades.trimmed().isEmpty() && d.claseEdad->trimmed().endsWith(edades.trimmed());
        nombre = *d.claseEdad + QLatin1Char(' ') + (dichas ? QString() : edades) + QLatin1Char(' ');
    }
    nombre += d.sexo + QLatin1Char(' ');
    // The grade pairs 11–19 and 1–19 are written as "DANES" and as nothing; any other pair is
    // written by the names shown.
    if (d.grado1 == 11 && d.grado2 == 19)
        nombre += QStringLiteral("DANES ");
    else if (d.grado1 == 1 && d.grado2 == 19)
        nombre += QLatin1Char(' ');
    else
        nombre += d.nombreGrado1 + QStringLiteral(" A ") + d.nombreGrado2 + QLatin1Char(' ');
    if (d.conPesos)
        nombre += TextoPesos(d);
    return nombre;
}

QString ProponerNombreCategoriaFormas(const QString& sexo, const QString& grado1, const QString& edad1,
                                      const QString& edad2)
{
    return QStringLiteral("FORMAS ") + sexo + QLatin1Char(' ') + grado1 + QLatin1Char(' ') + edad1 + QStringLiteral(" A ")
           + edad2 + QStringLiteral(" AÑOS");
}

std::optional<QString> BuscarClaseEdad(BaseDatos& base, const QString& edad1, const QString& edad2)
{
    // Ages 8 to 12 match a class from 6 to 14 but not one from 10 to 14; an empty field counts as
    // 0.
    QSqlQuery clase = base.Ejecutar(
        QStringLiteral("SELECT catnom FROM maecat WHERE catini <= ? AND catfin >= ? ORDER BY catcod"),
        {NumeroTecleado(edad1), NumeroTecleado(edad2)});
    if (!clase.next())
        return std::nullopt;
    return clase.value(0).toString();
}

} // namespace zeplar
