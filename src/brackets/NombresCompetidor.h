#pragma once

#include <QtCore/QString>

namespace zeplar {

class BaseDatos;

// A competitor as the boards and scoreboards show it: the stored name, a blank
// and the school's abbreviation between brackets, "RIVAS ELENA (ABC)".

// The stored name of a shown one: when the text holds both "(" and ")", what
// stands before the first "(" without the blank before it; otherwise the text
// as it is.
QString QuitarEscuela(const QString& mostrado);

// The folder of the school logos of a station, ending in a separator: its
// station parameter (parcdi), or Logos in the program folder when the station
// has no parameter row. Throws ErrorBase.
QString CarpetaLogos(BaseDatos& base, qint16 estacion);

// The logo file of the school shown after a competitor's name (the text between
// the first "(" and the first ")" after it is the abbreviation): the station's
// logo folder followed by the school's picture file. Empty when the text shows
// no school or no school has that abbreviation. Throws ErrorBase.
QString LogoEscuela(BaseDatos& base, qint16 estacion, const QString& mostrado);

} // namespace zeplar
