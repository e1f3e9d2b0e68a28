#pragma once

#include "common/MensajeroQt.h"

#include <QtWidgets/QMessageBox>
#include <memory>

namespace zeplar {

class FuenteTextos;

// A message-box style as the windows write it: buttons (0 OK, 1 OK and Cancel,
// 2 Abort, Retry and Ignore, 3 Yes, No and Cancel, 4 Yes and No, 5 Retry and
// Cancel) + icon (16 critical, 32 question, 48 exclamation, 64 information) +
// default button (0 first, 256 second, 512 third).
struct EstiloMensaje {
    QList<QMessageBox::StandardButton> botones;
    QMessageBox::Icon icono = QMessageBox::NoIcon;
    int porDefecto = 0; // position among the buttons
};
EstiloMensaje DecodificarEstilo(int estilo);

// Button ids of the answers: 1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No.
int IdDeBoton(QMessageBox::StandardButton boton);

// The box of the style, every button labelled in the current language; the button
// of the id, when the box has it, takes the given text instead.
std::unique_ptr<QMessageBox> CrearCajaMensaje(const FuenteTextos& textos, const QString& texto, int estilo,
                                              const QString& titulo, int idBoton = 0,
                                              const QString& textoBoton = {});
// The id of the button pressed; closing the box counts as Cancel (2).
int RespuestaCaja(const QMessageBox& caja);

// Message boxes whose buttons speak the program's language.
class MensajeroVentanas : public MensajeroQt {
public:
    explicit MensajeroVentanas(const FuenteTextos& textos) : textos_(textos) {}

    // Shows the box and returns the id of the button pressed.
    qint16 MostrarMensajeBoton(const QString& texto, int estilo, const QString& titulo, int idBoton,
                               const QString& textoBoton);

protected:
    Respuesta Presentar(const CajaMensaje& caja) override;

private:
    const FuenteTextos& textos_;
};

} // namespace zeplar
