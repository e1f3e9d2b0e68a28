#pragma once

#include <QtCore/QtGlobal>
#include <QtSql/QSqlRecord>

#include <optional>

namespace zeplar {

class BaseDatos;
class Creacion;
class FuenteTextos;

// The rules, officials and live state of each competition area, one row per area.
// Creates the table with the row of area 1 and sets the station's test mode on.
void CrearTablaMaeare(Creacion& creacion);

// Each station writes its own area's row by its number, often inside a
// round's transactions: the index on the number lets the server lock that
// row alone, so twenty areas' writes never wait on each other or meet in a
// deadlock. Made with the table (and by the table check on one without it).
inline constexpr const char* kIndiceAreas = "maeare_arenum";
void CrearIndiceAreas(Creacion& creacion);

// Adds the row of an area that has none yet, with the default rules and
// officials; an area number below 1 adds nothing. The officials' names are the
// "Generic" texts of the moment.
void CrearAreaPorDefecto(BaseDatos& base, const FuenteTextos& textos, qint16 area, qint16 estacion);

// The row of an area, the first one the area has; an area without one gets
// its default row first (CrearAreaPorDefecto). The area is read again and
// created inside one transaction that runs alone among those of the other
// stations (Transaccion's exclusive form), so that two stations opening the
// same new area at once add one row: the second reads the row of the first.
// Nothing for an area number below 1 that has no row. Throws ErrorBase.
std::optional<QSqlRecord> LeerOCrearArea(BaseDatos& base, const FuenteTextos& textos, qint16 area,
                                         qint16 estacion);

} // namespace zeplar
