#pragma once

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QSizeF>
#include <optional>

class QWidget;

namespace zeplar {

// How a control follows its window.
enum class TratoControl {
    Comun, // place, size and font
    Combo, // place and width; its height comes from its font
    Barra  // toolbar: place and width; height and font stay
};

// Where a control sat at design size, in the window's units; a font size of 0
// means the control has no font to scale.
struct RegistroControl {
    float izquierda = 0;
    float arriba = 0;
    float ancho = 0;
    float alto = 0;
    float fuente = 0;
};

// What a control becomes at the factors; the values it keeps are left empty.
struct ControlEscalado {
    float izquierda = 0;
    float arriba = 0;
    float ancho = 0;
    std::optional<float> alto;
    std::optional<float> fuente;
};

// The font size at a vertical factor: the recorded size times the factor plus one
// half, rounded to a whole number (halves away from zero).
float FuenteEscalada(float fuente, float fy);
ControlEscalado EscalarControl(const RegistroControl& registro, TratoControl trato, float fx, float fy);

// A window's layout at design size: one record per control, in the window's
// order, and its client size. A window may scale its controls in proportion to
// its size from these records. Every window keeps its own layout; each control
// is matched by reference, so a control added or removed later is never given
// another control's record.
class Disposicion {
public:
    // The controls are the window's named widgets, Qt's inner parts and the
    // windows it holds (menus, dialogs) aside; timers take no record. The design
    // size is the window's present size unless given (a window may already have
    // been made smaller than its design, as a child window in a small area is).
    // Switches the re-layout on.
    void RegistrarDisposicion(QWidget* ventana, const QSize& diseno = {});
    // Scales every recorded control to the window's current client size; nothing
    // while switched off, while the window is minimised or before a registration.
    void RedimensionarControles(QWidget* ventana) const;

    bool RedimensionActiva = false;

    int Registros() const { return int(controles_.size()); }

private:
    struct Control {
        QPointer<QWidget> widget;
        TratoControl trato;
        RegistroControl registro;
    };
    QList<Control> controles_;
    QSizeF diseno_;
};

} // namespace zeplar
