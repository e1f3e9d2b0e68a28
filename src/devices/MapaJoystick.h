#pragma once

#include <QtCore/QString>

#include <array>
#include <optional>

namespace zeplar {

class BaseDatos;
class FuenteTextos;
struct Sesion;

// The eight scoring actions a judge's button may perform, in the order of the
// testers' boxes (each the index of its box).
enum class AccionJoystick : int {
    RojoSumarSuperior = 0, // add a point to red, upper button
    RojoSumarInferior,     // add a point to red, lower button
    RojoRestar,            // take a point from red
    RojoBorrar,            // clear red's points of the judge
    AzulSumarSuperior,
    AzulSumarInferior,
    AzulRestar,
    AzulBorrar,
};
constexpr int kAccionesJoystick = 8;

// The button number (1 to 32, 0 for none) of each action, by action.
using BotonesAcciones = std::array<qint16, kAccionesJoystick>;

// The button map of one device model, a row of maejoy.
struct MapaJoystick {
    qint16 modelo = 0;    // joycod
    QString marca;        // joynom
    BotonesAcciones botones{};
    QString foto;         // joypic: the photo's full path; "" or "0" for none
};

// The photo path names a photo ("" and "0" do not).
bool TieneFoto(const QString& foto);

// The model's first row (the lowest joyreg); none when the model has none. A
// NULL name or photo reads "", a NULL button 0. A failure throws ErrorBase.
std::optional<MapaJoystick> LeerMapaJoystick(BaseDatos& base, qint16 modelo);
// The model's buttons; eight zeros when it has no row, so none of its buttons acts.
BotonesAcciones BotonesDelModelo(BaseDatos& base, qint16 modelo);
// Writes the map over the model's first row, or adds a row when it has none.
// The name is cut to its column's 50 characters. A failure throws ErrorBase.
void GrabarMapaJoystick(BaseDatos& base, const MapaJoystick& mapa);
// Drops maejoy and creates it again with its five default models: every saved
// map is lost (the photo files stay).
void ReiniciarMapasJoystick(BaseDatos& base, const FuenteTextos& textos, const Sesion& sesion);

} // namespace zeplar
