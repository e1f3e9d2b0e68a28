#pragma once

#include "app/EntornoVentanas.h"

#include <QtWidgets/QDialog>

namespace zeplar {

class BotonColor;
class CuadroTexto;
class RelojDelMarcador;

// The area clock dialog: the operator sets the scoreboard's round clock in
// minutes and seconds; with no round under way the time also becomes the
// area's round time. A field out of range keeps the focus.
class frmsetclock : public QDialog {
    Q_OBJECT
public:
    frmsetclock(const EntornoVentanas& entorno, RelojDelMarcador* marcador, QWidget* padre = nullptr);

    CuadroTexto* MinR;
    CuadroTexto* SegR;
    BotonColor* CmdAceptar;
    BotonColor* CmdCancelar;

    // CmdAceptar: false (and the focus on the field) while a field is out of range.
    bool Aceptar();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool Valido(CuadroTexto* campo) const;

    EntornoVentanas entorno_;
    RelojDelMarcador* marcador_;
};

} // namespace zeplar
