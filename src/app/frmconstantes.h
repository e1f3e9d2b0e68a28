#pragma once

#include "app/EntornoVentanas.h"

#include <QtWidgets/QWidget>

class QCheckBox;
class QLabel;
class QToolButton;

namespace zeplar {

class CuadroTexto;

// The constants window: the station's test mode, its messages, the super-user
// code of the privilege prompt and whether its extended screen is centred. It
// loads them when it opens and saves them whenever it closes; a code that is no
// key keeps it open with a message.
class frmconstantes : public QWidget {
    Q_OBJECT
public:
    explicit frmconstantes(EntornoVentanas entorno, QWidget* padre = nullptr);

    // One window at a time, not modal.
    static frmconstantes* Mostrar(const EntornoVentanas& entorno);

    QCheckBox* ModoPrueba;
    QCheckBox* Mensajes;
    QLabel* lblClave;
    CuadroTexto* Clave; // masked; its text shows only while VerClave is down
    QToolButton* VerClave;
    QCheckBox* Pantalla2;

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void Construir();
    void CargarConstantes();
    bool GrabarConstantes();

    EntornoVentanas entorno_;
    ContextoVentanas& contexto_;
};

} // namespace zeplar
