#pragma once

class QDialog;

namespace zeplar {

struct EntornoVentanas;

// What the forms dialogs share, called at the end of their constructor: the
// dark back colour with white texts, the fixed design size in twips, the window
// layer (a loose dialog, always centred when asked) and F8, the text harvest
// of the window.
void PrepararDialogoFormas(QDialog* dialogo, const EntornoVentanas& entorno, int ancho, int alto, bool centrado);

} // namespace zeplar
