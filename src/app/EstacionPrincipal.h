#pragma once

#include <QtCore/QString>

namespace zeplar {

class BaseDatos;
class FuenteTextos;
struct Sesion;

// What the main window keeps of the station, apart from its widgets.

// Puts the station's parameter row and the number formats into the session. A
// station without a row gets its default row first (and the table, when the
// database lacks it), so the row is loaded at once. Throws ErrorBase.
void CargarParametrosEstacion(BaseDatos& base, const FuenteTextos& textos, Sesion& sesion);

// Whether the side bar shows: setting "Ocultar menu" of the station, hidden only
// when it is 0, shown when the station has none. Both throw ErrorBase.
bool LeerBarraMenuVisible(BaseDatos& base, qint16 estacion);
void GrabarBarraMenuVisible(BaseDatos& base, qint16 estacion, bool visible);

// Clears the automatic login of the station's config row. Throws ErrorBase.
void QuitarInicioAutomatico(BaseDatos& base, qint16 estacion);

// "Desactivar inicio automático": writes "iniciar automaticamente" = 0 into
// Config.NNN and clears the config row's automatic login, which is what the
// login window follows. Throws ErrorArchivo or ErrorBase.
void DesactivarInicioAutomatico(BaseDatos& base, qint16 estacion);

// The user manual: Manual.pdf in the station's data folder.
QString RutaManual(const Sesion& sesion);

} // namespace zeplar
