/*
 * Walks a window's descendant widgets to empty its entry controls or to set CuadroTexto defaults.
 * LimpiarControles resets each kind in its own way and skips any widget marked through
 * ExcluirDeLimpieza, which sets a dynamic property on it. The CuadroTexto helpers turn on pasting
 * and, in InicializarCuadrosTexto, also set white backgrounds and empty the text.
 */
#include "ui/ControlesVentana.h"

#include "ui/CampoFecha.h"
#include "ui/CuadroTexto.h"
#include "ui/EdicionNumerica.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>

namespace zeplar {

namespace {

const char* const kConservar = "zeplarConservarAlLimpiar";

// A line edit that is a control of its own, not the inner part of another one.
bool CuadroPropio(const QLineEdit* cuadro)
{
    const QWidget* padre = cuadro->parentWidget();
    // Line edits inside spin boxes or combo boxes are left to their owner's own branch.
    return !qobject_cast<const QAbstractSpinBox*>(padre) && !qobject_cast<const QComboBox*>(padre);
}

} // namespace

void ExcluirDeLimpieza(QWidget* control)
{
    control->setProperty(kConservar, true);
}

void LimpiarControles(QWidget* ventana)
{
    // findChildren is recursive, so controls nested in inner containers are reached too.
    for (QWidget* control : ventana->findChildren<QWidget*>()) {
        if (control->property(kConservar).toBool())
            continue;
        if (auto* cuadro = qobject_cast<QLineEdit*>(control)) {
            if (CuadroPropio(cuadro))
                cuadro->clear();
        } else if (auto* numero = qobject_cast<EdicionNumerica*>(control)) {
            numero->Vaciar();
        } else if (auto* fecha = qobject_cast<CampoFecha*>(control)) {
            fecha->setFecha(QDate());
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            // Index -1 leaves the combo with no selection.
            combo->setCurrentIndex(-1);
        } else if (auto* casilla = qobject_cast<QCheckBox*>(control)) {
            casilla->setChecked(false);
        }
    }
}

void InicializarCuadrosTexto(QWidget* ventana)
{
    // White is used for both the selected and the disabled background.
    const ColorBgr blanco = RGB(255, 255, 255);
    for (CuadroTexto* cuadro : ventana->findChildren<CuadroTexto*>()) {
        cuadro->setPegarDesdePortapapeles(true);
        cuadro->setBackColorSelect(blanco);
        cuadro->setBackColorDisabled(blanco);
        cuadro->clear();
    }
}

void HabilitarPegado(QWidget* ventana)
{
    for (CuadroTexto* cuadro : ventana->findChildren<CuadroTexto*>())
        cuadro->setPegarDesdePortapapeles(true);
}

} // namespace zeplar
