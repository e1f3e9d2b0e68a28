#pragma once

#include <QtCore/QString>

namespace zeplar {

class BaseDatos;

// The one-line texts that name a category on the bracket boards and in the
// category lists: age class or ages, grades, sex and, for sparring, weights, in
// upper-case Spanish words. Statements that fail throw ErrorBase.

// A forms category (maecdf): "LUCHA" when the code has no row, "LLAVE MANUAL" for
// a category made for a bracket entered by hand, "LUCHA - CATEGORIA LIBRE" for
// ages 0 to 0. The age class is the one whose first age is the category's.
QString DescribirCategoriaFormas(BaseDatos& base, qint32 codigo);

// A sparring category (maecdc); the empty text when the code has no row. The age
// class is the first by code whose first age is at least the category's; the
// weight unit is written in upper case.
QString DescribirCategoriaCombate(BaseDatos& base, qint32 codigo, const QString& unidadPeso);

// A number as the category texts write it: the shortest form that reads back as
// the same number (a value of a single-precision column as that single), with
// the decimal separator of QLocale() and no grouping.
QString TextoNumeroCorto(double valor);

} // namespace zeplar
