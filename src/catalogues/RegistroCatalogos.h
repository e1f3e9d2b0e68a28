#pragma once

namespace zeplar {

// Registers the catalogue windows with the main window: the category and
// modality lists ("mnulla", "mcdf", "mjue") and the bout queries
// ("minfcompcomb", "minfcompform"), and every catalogue window the text harvest
// may build (among them the bout history, which the scoreboards open).
void RegistrarVentanasCatalogos();

} // namespace zeplar
