#pragma once

#include "devices/Grabadora.h"

namespace zeplar {

// The program's recorders, one of each kind for the whole program: none when
// the settings name no recorder, the built-in one when they name an ffmpeg
// executable, else an outside program driven by hot keys. It lives as long as
// the application object.
ProveedorGrabadora& GrabadorasDelPrograma();

} // namespace zeplar
