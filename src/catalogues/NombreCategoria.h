#pragma once

#include <QtCore/QString>
#include <optional>

namespace zeplar {

class BaseDatos;

// What the category editors' name generator reads, as the fields stand.
struct DatosNombreCategoria {
    std::optional<QString> claseEdad; // name of the age class holding the ages, as stored
    QString edad1;                    // ages and weights as typed (an empty field reads as 0)
    QString edad2;
    QString sexo;                     // the text chosen
    qint32 grado1 = 0;                // grade codes chosen (0: none)
    qint32 grado2 = 0;
    QString nombreGrado1;             // their names as shown
    QString nombreGrado2;
    bool conPesos = false;            // sparring categories name their weights
    QString peso1;
    QString peso2;
    QString unidadPeso;               // the station's weight unit
};

// The name of a category, in upper-case Spanish words: the age class and ages
// when a class holds the ages, the sex, the grades and, for sparring, the
// weights in the unit upper-cased.
QString GenerarNombreCategoria(const DatosNombreCategoria& datos);

// The simpler forms proposal: "FORMAS", the sex, the first grade and the ages.
QString ProponerNombreCategoriaFormas(const QString& sexo, const QString& grado1, const QString& edad1,
                                      const QString& edad2);

// The name of the first age class, by code, whose ages hold the whole range
// typed; none when no class does. Throws ErrorBase.
std::optional<QString> BuscarClaseEdad(BaseDatos& base, const QString& edad1, const QString& edad2);

} // namespace zeplar
