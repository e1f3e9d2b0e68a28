#pragma once

#include <QtCore/QString>

class QWidget;

namespace zeplar {

class BaseDatos;

// How a public display window shows, stored per station in movtemp under the
// window's name followed by " windowstate" (0 normal, 2 maximised) and
// " borderstyle" (0 no border, 2 sizable border); 2 when not stored.
constexpr int kEstadoNormal = 0;
constexpr int kEstadoMaximizado = 2;
constexpr int kSinBordes = 0;
constexpr int kConBordes = 2;

QString ClaveEstadoVentana(const QString& ventana);
QString ClaveBordeVentana(const QString& ventana);

// A display window's load applies both: the border before the window first
// shows, the state once its geometry has been restored (its first show). Any
// other stored value changes nothing, and so does a database that cannot
// answer: neither throws nor tells the operator.
void AplicarBordePantalla(QWidget* ventana, BaseDatos& base, qint16 estacion);
void AplicarEstadoPantalla(QWidget* ventana, BaseDatos& base, qint16 estacion);

} // namespace zeplar
