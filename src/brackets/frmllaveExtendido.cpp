/*
 * Ties the operator's bracket board to its public copy. One button opens the copy or closes it
 * through the guarded pointer extendido_, and RecordarExtendido sets that pointer when the copy is
 * opened from elsewhere. The Extended button's background is switched between green and white, and
 * ParteCubrible tells where a display may lie over the board.
 */
#include "brackets/frmllave2.h"
#include "brackets/frmllave.h"
#include "ui/BotonColor.h"
#include "ui/Framej.h"
#include "ui/Ventana.h"
#include "ui/VentanaPantalla.h"

namespace zeplar {

namespace {
// Colours are given as BGR values, as ColorBgr takes them.
constexpr ColorBgr kColorEncendido = 0x00FF00;
constexpr ColorBgr kColorApagado = 0xFFFFFF;
} // namespace

void frmllave::AlternarExtendido()
{
    if (extendido_) {
        CerrarVentana(extendido_);
        return;
    }
    extendido_ = frmllave2::Abrir(*this);
}

void frmllave::MenuExtendido()
{
    if (auto* extendido = qobject_cast<VentanaPantalla*>(extendido_.data()))
        extendido->AbrirMenu();
}

void frmllave::RecordarExtendido(QWidget* extendido)
{
    extendido_ = extendido;
}

void frmllave::ColorearExtended(bool encendido)
{
    Extended->setBackColor(encendido ? kColorEncendido : kColorApagado);
}

void frmllave::CerrarExtendido()
{
    if (extendido_)
        CerrarVentana(extendido_);
}

// The area a display may cover is the board outside its controls, measured against the public
// board's design size in twips. The centred name box is left out even while it is hidden.
QRect frmllave::ParteCubrible() const
{
    // The name box shows at times, centred on the board: never under a display.
    QRect cuadro(QPoint(), InpFra->size());
    cuadro.moveCenter(rect().center());
    return ParteSinControles(this, QSize(kAnchoTableroPublico, kAltoTableroPublico), {cuadro});
}

} // namespace zeplar
