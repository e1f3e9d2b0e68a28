#pragma once

namespace zeplar {

// Registers the forms windows the main window opens and the text harvest builds.
void RegistrarVentanasFormas();

} // namespace zeplar
