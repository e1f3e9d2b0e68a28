#pragma once

#include <QtCore/QString>
#include <QtCore/QVariant>

namespace zeplar {

class BaseDatos;

// Settings of one station kept in the table movtemp: a text per key and station
// number (0 = shared by every station; some keys use an area number instead).
// Keys are kept to their first 50 characters. When the connection is lost the
// routines reconnect and try again a few times; any other failure is shown to
// the operator and the routine goes on without the value.

// The stored text of the key, or the default when the station has none.
QVariant LeerParametroUsuario(BaseDatos& base, qint16 estacion, const QString& clave, const QVariant& porDefecto);

// Stores the value as text, replacing the station's earlier value of the key.
void GrabarParametroUsuario(BaseDatos& base, qint16 estacion, const QString& clave, const QVariant& valor);

// Removes the station's temporary keys of a window: those holding its name
// followed by "->". Failures reach the caller as ErrorBase.
void BorrarTemporalesFormulario(BaseDatos& base, qint16 estacion, const QString& ventana);

} // namespace zeplar
