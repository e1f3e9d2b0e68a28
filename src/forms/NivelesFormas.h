#pragma once

#include <QtCore/QtGlobal>

namespace zeplar {

class BaseDatos;

// The competition level (1 to 3) of an area, kept in its maeare row (areniv).

// The stored level, 1 when the area has no row or the level is not 1 to 3.
// Throws ErrorBase.
qint16 NivelDelArea(BaseDatos& base, qint16 area);
// Stores the level; false and nothing written for a level outside 1 to 3.
// Throws ErrorBase.
bool GrabarNivelDelArea(BaseDatos& base, qint16 area, qint16 nivel);

} // namespace zeplar
