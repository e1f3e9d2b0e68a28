#pragma once

class QWidget;

namespace zeplar {

class VentanaPrincipal;

// The keys that move a window: the arrows by 100 twips, Home to the top left
// corner, End beside the main window (its width + 600 twips, top 690 twips; a
// missing main window counts as 0 wide). False for any other key.
bool MoverConTeclas(QWidget* marco, int tecla, const VentanaPrincipal* principal);

} // namespace zeplar
