#pragma once

#include "ui/Unidades.h"

#include <QtWidgets/QLineEdit>

class QToolButton;

namespace zeplar {

// The typed text box: free text, or a number (sign, digits and at most Decimales
// decimals after "," or "."), with a maximum length (maxLength), password echo
// (setEchoMode) and a switch that allows or refuses pasting from the clipboard.
// A read-only box shows the start of a text too long for it.
class CuadroTexto : public QLineEdit {
    Q_OBJECT
public:
    explicit CuadroTexto(QWidget* padre = nullptr);

    bool Numerico() const { return numerico_; }
    void setNumerico(bool numerico);
    int Decimales() const { return decimales_; }
    void setDecimales(int decimales);
    // The number typed, 0 when there is none.
    double Valor() const;

    // A password field: the text is masked, and the reveal button made here (a
    // child of padre, captioned "Ver", the tool tip given) shows it in clear
    // only while it is down.
    QToolButton* CrearBotonVer(QWidget* padre, const QString& ayuda);

    bool PegarDesdePortapapeles() const { return pegar_; }
    void setPegarDesdePortapapeles(bool pegar) { pegar_ = pegar; }

    // Back colours while the box has the focus and while it is disabled.
    void setBackColorSelect(ColorBgr color);
    void setBackColorDisabled(ColorBgr color);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void contextMenuEvent(QContextMenuEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

private:
    void AplicarModo();
    void PintarFondo(bool conFoco);

    bool numerico_ = false;
    int decimales_ = 0;
    bool pegar_ = true;
    ColorBgr colorFoco_ = -1;
};

} // namespace zeplar
