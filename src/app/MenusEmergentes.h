#pragma once

class QWidget;

namespace zeplar {

class AccionesEmergentes;

// Builds the main window's three popup menus as its children, each named as
// other windows ask for it: "zpopRfo" (restore a window), "zpopPex" (place and
// style a display window) and "zpopDis" (devices). Entries are named for their
// texts (section "mdimenu").
void CrearMenusEmergentes(QWidget* principal, AccionesEmergentes& acciones);

} // namespace zeplar
