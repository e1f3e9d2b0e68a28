#pragma once

namespace zeplar {

class BaseDatos;
struct ParametrosEstacion;
struct Sesion;

// Loads into sesion.parametros the station's parameter row (fixed defaults when
// the station has none), the current championship of the station's institution,
// the "Activar mensajes" setting and the short names of the station's weight and
// height units. A failing query reaches the caller as ErrorBase.
void CargarParametrosUsuario(BaseDatos& base, Sesion& sesion);

// The program's ten number masks with their decimals.
void InicializarFormatos(ParametrosEstacion& parametros);

} // namespace zeplar
