#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>

namespace zeplar {

// What one window reads of, or tells, another window through a typed
// interface that the other window implements. The window is held by QPointer:
// once it has closed the link answers none, so a write into a closed window is
// skipped instead of reaching freed memory.
template <class Interfaz>
class EnlaceVentana {
public:
    EnlaceVentana() = default;
    // A window (a QObject) that implements the interface.
    template <class Ventana>
    EnlaceVentana(Ventana* ventana) : objeto_(ventana), interfaz_(ventana)
    {
    }
    // A window found by its class and the interface it implements.
    EnlaceVentana(QObject* ventana, Interfaz* interfaz) : objeto_(interfaz ? ventana : nullptr), interfaz_(interfaz) {}

    // The interface while the window lives, else none.
    Interfaz* get() const { return objeto_ ? interfaz_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    Interfaz* operator->() const { return get(); }

private:
    QPointer<QObject> objeto_;
    Interfaz* interfaz_ = nullptr;
};

} // namespace zeplar
