/*
 * Reads the window manager's properties, from the root window or a given window, on one Xlib
 * connection that the constructor opens and the destructor closes, and fakes a left click through
 * XTest. Every reader goes through Ventanas, which gives an empty list when the connection failed,
 * the property is absent or its items are not 32-bit, so the single-window readers then give 0.
 */
#include "EscritorioX.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace zeplar::pruebas {

namespace {

Display* De(void* conexion)
{
    return static_cast<Display*>(conexion);
}

} // namespace

EscritorioX::EscritorioX() : conexion_(XOpenDisplay(nullptr)) {}

EscritorioX::~EscritorioX()
{
    if (conexion_)
        XCloseDisplay(De(conexion_));
}

QList<quint64> EscritorioX::Ventanas(quint64 ventana, const char* propiedad, unsigned long tipo) const
{
    QList<quint64> ventanas;
    if (!conexion_)
        return ventanas;
    Display* d = De(conexion_);
    Atom devuelto = 0;
    int formato = 0;
    unsigned long cuantos = 0;
    unsigned long restan = 0;
    unsigned char* datos = nullptr;
    const Window raiz = ventana ? Window(ventana) : DefaultRootWindow(d);
    // Asks for up to 4096 items from offset 0 and leaves the property in place; an unset property
    // gives no data.
    if (XGetWindowProperty(d, raiz, XInternAtom(d, propiedad, False), 0, 4096, False, tipo, &devuelto, &formato,
                           &cuantos, &restan, &datos) == Success
        && datos && formato == 32) {
        // Xlib hands 32-bit items back as one unsigned long each, even where long is 64 bits.
        const auto* lista = reinterpret_cast<const unsigned long*>(datos);
        for (unsigned long i = 0; i < cuantos; ++i)
            ventanas.append(quint64(lista[i]));
    }
    if (datos)
        XFree(datos);
    return ventanas;
}

bool EscritorioX::HayGestor() const
{
    return !Ventanas(0, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).isEmpty();
}

QList<quint64> EscritorioX::Pila() const
{
    return Ventanas(0, "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
}

quint64 EscritorioX::TransitoriaDe(quint64 ventana) const
{
    return Ventanas(ventana, "WM_TRANSIENT_FOR", XA_WINDOW).value(0);
}

quint64 EscritorioX::Activa() const
{
    return Ventanas(0, "_NET_ACTIVE_WINDOW", XA_WINDOW).value(0);
}

void EscritorioX::Clic(const QPoint& punto)
{
    if (!conexion_)
        return;
    Display* d = De(conexion_);
    // Screen -1 is the current one; XFlush sends the press and release at once, since nothing else
    // here flushes.
    XTestFakeMotionEvent(d, -1, punto.x(), punto.y(), CurrentTime);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    XFlush(d);
}

} // namespace zeplar::pruebas
