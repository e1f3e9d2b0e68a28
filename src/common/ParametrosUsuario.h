#pragma once

#include <QtCore/QString>
#include <QtCore/QVariant>

namespace zeplar {

class BaseDatos;

// Settings of one station kept in the table movtemp: a text per key and station
// number (0 = shared by every station; some keys use an area number instead).
// Keys are kept to their first 50 characters. A read or a write that finds the
// connection lost (a server restarted, a session ended) opens it again without
// asking, as everything else that finds it lost does (ReaperturaBase: not
// inside a transaction, which the reopening would drop, and not while the
// server does not answer), and runs once more. Any other failure, and one that
// persists, reaches the caller as ErrorBase with nothing shown: the caller
// decides what it means where it asks.

// The stored text of the key, or the default when the station has none.
QVariant LeerParametroUsuario(BaseDatos& base, qint16 estacion, const QString& clave, const QVariant& porDefecto);

// Stores the value as text, replacing the station's earlier value of the key.
void GrabarParametroUsuario(BaseDatos& base, qint16 estacion, const QString& clave, const QVariant& valor);

// Removes the station's keys that match the LIKE pattern (written with
// ESCAPE '!'), each by its row's key, so another station's settings written
// meanwhile never wait on it.
void BorrarParametrosUsuario(BaseDatos& base, qint16 estacion, const QString& patron);

// Removes the station's temporary keys of a window: those holding its name
// followed by "->".
void BorrarTemporalesFormulario(BaseDatos& base, qint16 estacion, const QString& ventana);

} // namespace zeplar
