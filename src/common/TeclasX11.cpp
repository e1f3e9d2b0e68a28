#include "common/Teclas.h"

#include <QtGui/QGuiApplication>

// After Qt: the X headers define names Qt uses (KeyPress, None, Bool).
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace zeplar {

bool PulsarTecla(quint8 tecla)
{
    if (tecla < kTeclaF1 || tecla > kTeclaF12)
        return false;
    // Only a program shown on X may talk to the X display; offscreen it must not
    // press keys on whatever desktop DISPLAY happens to name.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    Display* pantalla = XOpenDisplay(nullptr);
    if (!pantalla)
        return false;
    int evento = 0, error = 0, mayor = 0, menor = 0;
    bool enviada = false;
    if (XTestQueryExtension(pantalla, &evento, &error, &mayor, &menor)) {
        const KeyCode codigo = XKeysymToKeycode(pantalla, XK_F1 + (tecla - kTeclaF1));
        if (codigo != 0) {
            enviada = XTestFakeKeyEvent(pantalla, codigo, True, CurrentTime) &&
                      XTestFakeKeyEvent(pantalla, codigo, False, CurrentTime);
            XSync(pantalla, False);
        }
    }
    XCloseDisplay(pantalla);
    return enviada;
}

} // namespace zeplar
