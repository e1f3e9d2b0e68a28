#pragma once

class QWidget;

namespace zeplar {

// Keeps a control as it is when its window's entry fields are cleared (the
// selection of a combo that is not reset with the others, for one).
void ExcluirDeLimpieza(QWidget* control);

// Empties the window's entry fields: text boxes, numeric edits and date fields
// become empty, combos lose their selection, check boxes are unchecked.
void LimpiarControles(QWidget* ventana);
// Every typed text box of the window: pasting allowed, white behind the selection
// and when disabled, empty.
void InicializarCuadrosTexto(QWidget* ventana);
// Allows pasting into every typed text box of the window.
void HabilitarPegado(QWidget* ventana);

} // namespace zeplar
