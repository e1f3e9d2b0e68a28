/*
 * A line edit that works either as free text or as a number checked by a regular-expression
 * validator, and that can refuse pasting by keyboard, context menu or middle click. setNumerico
 * and setDecimales both rebuild the validator through AplicarModo, so they can be called in either
 * order. Focus-in and focus-out drive PintarFondo, which reads the focus colour stored by
 * setBackColorSelect. The disabled colour is written straight into the palette.
 */
#include "ui/CuadroTexto.h"

#include "common/Conversiones.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QKeyEvent>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

namespace zeplar {

namespace {

// Builds the numeric pattern: an optional sign, any digits, and, only when decimales is above
// zero, one "." or "," followed by up to that many digits. With decimales 2 the pattern is
// ^[+-]?[0-9]*(?:[.,][0-9]{0,2})?$, so "-12,5" matches and "1.234" does not. With 0, no separator
// is accepted at all. Every part is optional, so an empty text or a lone sign also matches.
QRegularExpression FormaNumero(int decimales)
{
    const QString parteDecimal = decimales > 0 ? QStringLiteral("(?:[.,][0-9]{0,%1})?").arg(decimales) : QString();
    return QRegularExpression(QStringLiteral("^[+-]?[0-9]*") + parteDecimal + QStringLiteral("$"));
}

} // namespace

CuadroTexto::CuadroTexto(QWidget* padre) : QLineEdit(padre)
{
    // A box the program fills shows the start of a text longer than itself,
    // not its end.
    connect(this, &QLineEdit::textChanged, this, [this] {
        // Only a box the user cannot edit and is not in is moved back to its start, so the cursor
        // of someone typing is never disturbed.
        if (isReadOnly() && !hasFocus())
            setCursorPosition(0);
    });
}

void CuadroTexto::setNumerico(bool numerico)
{
    numerico_ = numerico;
    AplicarModo();
}

void CuadroTexto::setDecimales(int decimales)
{
    // Negative counts are clamped to 0, which accepts integers only.
    decimales_ = qMax(0, decimales);
    AplicarModo();
}

void CuadroTexto::AplicarModo()
{
    // Whatever validator is set is deleted before the new one is installed; in text mode none is
    // installed, so any text is accepted.
    delete validator();
    setValidator(numerico_ ? new QRegularExpressionValidator(FormaNumero(decimales_), this) : nullptr);
}

double CuadroTexto::Valor() const
{
    return ConvertirADoble(text());
}

void CuadroTexto::keyPressEvent(QKeyEvent* evento)
{
    // When pasting is off, both the standard paste shortcut and Shift+Insert are swallowed.
    // Accepting the event keeps it from reaching the parent; every other key goes on to QLineEdit.
    if (!pegar_ && (evento->matches(QKeySequence::Paste) || (evento->key() == Qt::Key_Insert
                                                             && evento->modifiers() == Qt::ShiftModifier))) {
        evento->accept();
        return;
    }
    QLineEdit::keyPressEvent(evento);
}

void CuadroTexto::contextMenuEvent(QContextMenuEvent* evento)
{
    QMenu* menu = createStandardContextMenu();
    if (!pegar_) {
        for (QAction* accion : menu->actions()) {
            // The standard menu's paste entry is found by its object name; it stays visible but
            // disabled.
            if (accion->objectName() == u"edit-paste")
                accion->setEnabled(false);
        }
    }
    // A new menu is built on each right click and deletes itself when closed, since popup returns
    // at once.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(evento->globalPos());
}

void CuadroTexto::mouseReleaseEvent(QMouseEvent* evento)
{
    // The middle button pastes the X selection.
    if (!pegar_ && evento->button() == Qt::MiddleButton) {
        evento->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(evento);
}

void CuadroTexto::setBackColorSelect(ColorBgr color)
{
    // The colour is stored for later focus-ins, and the repaint applies it at once if the box
    // already has the focus.
    colorFoco_ = color;
    PintarFondo(hasFocus());
}

void CuadroTexto::setBackColorDisabled(ColorBgr color)
{
    QPalette paleta = palette();
    paleta.setColor(QPalette::Disabled, QPalette::Base, ColorDesdeBgr(color, paleta));
    setPalette(paleta);
}

void CuadroTexto::PintarFondo(bool conFoco)
{
    QPalette paleta = palette();
    // A colour of -1 means none was set, so the base colour of a default-constructed palette is
    // used. Both the Active and Inactive groups are written, so the colour holds when the window
    // loses activation while the box keeps the focus.
    const QColor fondo = conFoco && colorFoco_ != -1 ? ColorDesdeBgr(colorFoco_, paleta)
                                                     : QPalette().color(QPalette::Active, QPalette::Base);
    paleta.setColor(QPalette::Active, QPalette::Base, fondo);
    paleta.setColor(QPalette::Inactive, QPalette::Base, fondo);
    setPalette(paleta);
}

void CuadroTexto::focusInEvent(QFocusEvent* evento)
{
    PintarFondo(true);
    QLineEdit::focusInEvent(evento);
}

void CuadroTexto::focusOutEvent(QFocusEvent* evento)
{
    PintarFondo(false);
    QLineEdit::focusOutEvent(evento);
}

QToolButton* CuadroTexto::CrearBotonVer(QWidget* padre, const QString& ayuda)
{
    // The box is masked as soon as the button is made; the button starts unchecked, which matches
    // the masked state.
    setEchoMode(QLineEdit::Password);
    auto* boton = new QToolButton(padre);
    boton->setText(QStringLiteral("Ver"));
    boton->setToolTip(ayuda);
    boton->setCheckable(true);
    connect(boton, &QToolButton::toggled, this,
            [this](bool ver) { setEchoMode(ver ? QLineEdit::Normal : QLineEdit::Password); });
    return boton;
}

} // namespace zeplar
