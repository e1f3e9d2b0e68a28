#pragma once

namespace zeplar {

// Registers the windows of the libraries above the main window's (their menu
// and side-bar openers, and the classes the text harvest may build). The
// program calls it once at start, before the first window; a test that needs
// the whole program calls it too.
void RegistrarVentanasPrograma();

} // namespace zeplar
