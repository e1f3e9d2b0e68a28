#include "devices/PantallaX.h"

#include <QtGui/QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

// After Qt: the X headers define names Qt uses (KeyPress, None, Bool).
#include <X11/Xlib.h>

namespace zeplar {

std::optional<PantallaX> PantallaDelPrograma()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* pantalla = x11 ? x11->display() : nullptr;
    if (!pantalla)
        return std::nullopt;
    const int numero = DefaultScreen(pantalla);
    return PantallaX{QString::fromLocal8Bit(DisplayString(pantalla)), DisplayWidth(pantalla, numero),
                     DisplayHeight(pantalla, numero)};
}

} // namespace zeplar
