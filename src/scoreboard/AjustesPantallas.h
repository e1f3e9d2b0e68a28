#pragma once

#include <QtCore/QString>
#include <QtCore/QVariant>

namespace zeplar {

class BaseDatos;

// A column of the station's parameter row (maeparusu), the default when the
// station has no row or the read fails.
QVariant ParametroEstacion(BaseDatos& base, qint16 estacion, const QString& columna, const QVariant& porDefecto);
// A column of the area's row (maeare), empty when there is none.
QString CampoArea(BaseDatos& base, qint16 area, const QString& columna);

// The station's key "Formulario abierto " and the window's name: 1 while a display is up, 0 after.
void MarcarPantallaAbierta(BaseDatos& base, qint16 estacion, const QString& ventana, bool abierta);

// The path of the competitor's picture (1 red, 2 blue) shared by every station
// (station 0's "Imagen rojo" / "Imagen azul"), trimmed; empty when none or unreadable.
QString RutaImagenCompetidor(BaseDatos& base, qint16 color);

} // namespace zeplar
