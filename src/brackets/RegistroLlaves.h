#pragma once

namespace zeplar {

// Registers the bracket windows with the main window and the text harvest:
// "mbra" ("Brackets") opens the bye-table editor frmbralst. The program calls
// it once at start.
void RegistrarVentanasLlaves();

} // namespace zeplar
