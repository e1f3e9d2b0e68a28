/*
 * Moves a window by keyboard. MoverConTeclas shifts it a fixed step per arrow key, sends it to the
 * origin on Home, and on End places it just beyond the main window's outer width, converting twips
 * to pixels each time; any other key is left for the caller to handle.
 */
#include "ui/MovimientoTeclas.h"

#include "ui/Unidades.h"
#include "ui/VentanaPrincipal.h"

#include <QtWidgets/QWidget>

namespace zeplar {

namespace {

constexpr int kPaso = 100;
constexpr int kMasAllaDelPrincipal = 600;
constexpr int kArribaFin = 690;

} // namespace

bool MoverConTeclas(QWidget* marco, int tecla, const VentanaPrincipal* principal)
{
    // The step is converted from twips on each call, so it follows the current pixel density.
    const int paso = TwipsAPixeles(kPaso);
    switch (tecla) {
    case Qt::Key_Left: marco->move(marco->pos() + QPoint(-paso, 0)); return true;
    case Qt::Key_Right: marco->move(marco->pos() + QPoint(paso, 0)); return true;
    case Qt::Key_Up: marco->move(marco->pos() + QPoint(0, -paso)); return true;
    case Qt::Key_Down: marco->move(marco->pos() + QPoint(0, paso)); return true;
    case Qt::Key_Home: marco->move(0, 0); return true;
    case Qt::Key_End:
        // Places the window to the right of the main window's outer width plus a fixed gap, at a
        // fixed height; both are converted from twips.
        marco->move((principal ? principal->AnchoExterior() : 0) + TwipsAPixeles(kMasAllaDelPrincipal),
                    TwipsAPixeles(kArribaFin));
        return true;
    default: return false;
    }
}

} // namespace zeplar
