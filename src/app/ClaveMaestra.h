#pragma once

#include <QtCore/QString>

namespace zeplar {

class BaseDatos;

// The privilege prompt takes keys of at most this many characters.
constexpr int kLargoClaveTecleada = 8;

// The super-user code: setting "Superclave" shared by every station (station 0),
// by default the code of Zeplar.ini. 0 when the stored value is no valid key,
// and 0 never matches a typed key. Both throw ErrorBase.
qint32 LeerClaveMaestra(BaseDatos& base);
void GrabarClaveMaestra(BaseDatos& base, qint32 clave);

} // namespace zeplar
