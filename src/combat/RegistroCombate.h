#pragma once

namespace zeplar {

// Registers the combat scoreboard with the main window ("Lucha") and its windows
// with the text harvest.
void RegistrarVentanasCombate();

} // namespace zeplar
