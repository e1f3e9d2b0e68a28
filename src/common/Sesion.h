#pragma once

#include "common/ParametrosEstacion.h"

#include <QtCore/QString>

namespace zeplar {

// The program-wide state of this station: who and where it is. Set at start-up
// and by the login, read by every window.
struct Sesion {
    qint16 UsuarioActual = 1;        // the station number; keys every per-station row and file
    QString IdiomaActual;            // "Español", "English", "Português" or "Other"
    QString NombreEmpresa;           // the current institution's name
    ParametrosEstacion parametros;   // the station's parameter row
};

} // namespace zeplar
