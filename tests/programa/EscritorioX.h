#pragma once

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QtGlobal>

namespace zeplar::pruebas {

// The X server's desktop as the window manager keeps it, read on a connection
// of its own (the display of DISPLAY), and the mouse of the operator, driven
// through the X Test extension. Windows are X window ids.
class EscritorioX {
public:
    EscritorioX();
    ~EscritorioX();
    EscritorioX(const EscritorioX&) = delete;
    EscritorioX& operator=(const EscritorioX&) = delete;

    bool Abierto() const { return conexion_ != nullptr; }
    // A window manager owns the screen (_NET_SUPPORTING_WM_CHECK).
    bool HayGestor() const;
    // The managed windows, the lowest first (_NET_CLIENT_LIST_STACKING).
    QList<quint64> Pila() const;
    // The window this one is transient for (WM_TRANSIENT_FOR); 0 when none.
    quint64 TransitoriaDe(quint64 ventana) const;
    // The window the window manager gave the keyboard (_NET_ACTIVE_WINDOW).
    quint64 Activa() const;
    // A left click at a point of the screen.
    void Clic(const QPoint& punto);

private:
    QList<quint64> Ventanas(quint64 ventana, const char* propiedad, unsigned long tipo) const;

    void* conexion_ = nullptr;
};

} // namespace zeplar::pruebas
