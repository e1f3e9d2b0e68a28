#pragma once

namespace zeplar {

// Makes the area settings windows, the judges' phone codes and the judges'
// terminals known to the text harvest. None has a main-window entry: the
// scoreboards open the first three, and the terminals list has no opener.
void RegistrarVentanasAjustes();

} // namespace zeplar
