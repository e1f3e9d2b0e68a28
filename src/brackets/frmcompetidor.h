#pragma once

#include "brackets/Marcador.h"

#include <QtWidgets/QDialog>

class QLabel;
class QPushButton;

namespace zeplar {

class ContextoVentanas;
class CuadroTexto;

// The name of the red or the blue competitor of a scoreboard's bout, typed or
// corrected. "&Aceptar" writes it into the scoreboard's competitor (an empty
// name beeps and keeps the dialog); "&Cancelar" and Esc change nothing. A click
// on the label fills in the next automatic name, "Competidor " and a running
// number that goes on from one opening to the next until a scoreboard opens a
// bracket board (Kont = 0).
class frmcompetidor : public QDialog {
    Q_OBJECT
public:
    // The number of the last automatic name given, program-wide.
    static inline qint16 Kont = 0;

    // The caller's: the scoreboard that receives the answer, the colour (1 red,
    // 2 blue) and the name as the scoreboard shows it.
    frmcompetidor(ContextoVentanas& contexto, Marcador* marcador, qint16 color, const QString& nombre,
                  QWidget* padre = nullptr);

    // Shows the dialog modally on the scoreboard's competitor of the colour.
    static void Editar(ContextoVentanas& contexto, Marcador& marcador, qint16 color);

    QLabel* Label1;
    CuadroTexto* Nombre;
    QPushButton* CmdAceptar;
    QPushButton* CmdCancelar;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Aceptar();
    void NombreAutomatico();

    EnlaceMarcador F;
    qint16 Color;
};

} // namespace zeplar
