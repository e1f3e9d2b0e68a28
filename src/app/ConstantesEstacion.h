#pragma once

#include <QtCore/QString>

namespace zeplar {

class BaseDatos;
struct Sesion;

// The four switches of the constants window: the station's test mode (parmdp of
// its parameter row), its messages, the super-user code shared by every station
// and whether its extended screen is centred.
struct Constantes {
    bool modoPrueba = false;
    bool mensajes = false;
    QString clave;
    bool pantallaCentrada = false;
};

// Throws ErrorBase.
Constantes CargarConstantes(BaseDatos& base, qint16 estacion);

// Writes the four values, all or none, and then puts the test mode and the
// messages into the session. A code that is no key (empty, 0, not a number, or
// longer than the prompt takes) writes nothing and answers false. Throws
// ErrorBase.
bool GrabarConstantes(BaseDatos& base, Sesion& sesion, const Constantes& constantes);

} // namespace zeplar
