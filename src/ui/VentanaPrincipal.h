#pragma once

#include <QtCore/QString>

class QMdiArea;
class QPixmap;

namespace zeplar {

// What the windows need of the main window: the area that holds them, the side
// bar they are centred beside, the background, and its popup menus. Sizes are in
// pixels.
class VentanaPrincipal {
public:
    virtual ~VentanaPrincipal() = default;

    // The area that holds the child windows.
    virtual QMdiArea* AreaHijas() = 0;
    // Outer width, border included.
    virtual int AnchoExterior() const = 0;
    // Height of the client area the child windows are centred in.
    virtual int AltoCliente() const = 0;
    // The side bar at the left edge.
    virtual bool BarraMenuVisible() const = 0;
    virtual int AnchoBarraMenu() const = 0;
    // The picture drawn over the whole client area.
    virtual void PonerFondo(const QPixmap& fondo) = 0;
    // Shows one of its popup menus ("zpopRfo", ...) at the mouse and returns when
    // the menu has closed. The entries act on the context's FormularioPopup;
    // "Reestablecer Formulario" is Ventana::RestablecerFormulario on it.
    virtual void MostrarMenuEmergente(const QString& nombre) = 0;
};

} // namespace zeplar
