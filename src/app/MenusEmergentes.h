#pragma once

class QWidget;

namespace zeplar {

class AccionesEmergentes;
struct EntornoVentanas;

// Builds the main window's three popup menus as its children, each named as
// other windows ask for it: "zpopRfo" (restore a window), "zpopPex" (place and
// style a display window) and "zpopDis" (devices). Entries are named for their
// texts (section "mdimenu"). The gamepad tester entry runs what the program
// registered for it (disabled while nothing is); the environment must outlive
// the menus.
void CrearMenusEmergentes(QWidget* principal, AccionesEmergentes& acciones, const EntornoVentanas& entorno);

} // namespace zeplar
