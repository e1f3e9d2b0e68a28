#pragma once

namespace zeplar {

// Registers the bracket library's windows for the main window and the text
// harvest; the program calls it once at start.
void RegistrarVentanasLlaves();

} // namespace zeplar
