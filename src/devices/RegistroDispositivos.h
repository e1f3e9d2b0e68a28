#pragma once

namespace zeplar {

// Registers the gamepad testers: the side-bar button "btn0005" opens frmgamepad,
// the menu entry "mcgp" and the devices popup's "zpopDisJoy" open frmJoystick
// modally; both classes are offered to the text harvest.
void RegistrarVentanasDispositivos();

} // namespace zeplar
