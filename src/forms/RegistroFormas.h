#pragma once

namespace zeplar {

// Registers the forms windows with the main window and the text harvest: "m0402"
// ("Formas", also the side bar's btn0003) opens the forms scoreboard frmforcom.
// The program calls it once at start.
void RegistrarVentanasFormas();

} // namespace zeplar
