#pragma once

namespace zeplar {

// Registers what both scoreboards share: the next-bouts display, for the text
// harvest and for the bracket boards that fill it.
void RegistrarVentanasMarcador();

} // namespace zeplar
