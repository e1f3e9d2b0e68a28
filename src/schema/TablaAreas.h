#pragma once

#include <QtCore/QtGlobal>

namespace zeplar {

class BaseDatos;
class Creacion;
class FuenteTextos;

// The rules, officials and live state of each competition area, one row per area.
// Creates the table with the row of area 1 and sets the station's test mode on.
void CrearTablaMaeare(Creacion& creacion);

// Adds the row of an area that has none yet, with the default rules and
// officials; an area number below 1 adds nothing. The officials' names are the
// "Generic" texts of the moment.
void CrearAreaPorDefecto(BaseDatos& base, const FuenteTextos& textos, qint16 area, qint16 estacion);

} // namespace zeplar
