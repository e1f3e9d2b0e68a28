#include "scoreboard/ActividadMarcador.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace zeplar {

ActividadMarcador::ActividadMarcador(QWidget* tablero, Propia propia, std::function<void()> alActuar)
    : QObject(tablero), tablero_(tablero), propia_(std::move(propia)), alActuar_(std::move(alActuar))
{
    qApp->installEventFilter(this);
}

ActividadMarcador::~ActividadMarcador()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool ActividadMarcador::EsEntrada(QEvent::Type tipo)
{
    switch (tipo) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    // A key that a shortcut takes reaches the focused widget only so.
    case QEvent::ShortcutOverride: return true;
    default: return false;
    }
}

bool ActividadMarcador::EsDelMarcador(const QWidget* control) const
{
    // Up the parents, across windows: a dialog's parent is the window it belongs to.
    for (const QWidget* w = control; w; w = w->parentWidget()) {
        if (w == tablero_)
            return true;
        if (const auto* marco = qobject_cast<const QMdiSubWindow*>(w); marco && marco->widget() == tablero_)
            return true;
        if (std::any_of(mostradas_.cbegin(), mostradas_.cend(), [w](const QPointer<QWidget>& m) { return m == w; }))
            return true;
        if (propia_ && propia_(w))
            return true;
    }
    return false;
}

bool ActividadMarcador::eventFilter(QObject* objeto, QEvent* evento)
{
    const QEvent::Type tipo = evento->type();
    const bool entrada = EsEntrada(tipo);
    // An input event reaches the native window first and then its widget:
    // only the widget says whose it is.
    if ((!entrada && tipo != QEvent::Show && tipo != QEvent::Hide) || !objeto->isWidgetType())
        return false;
    auto* control = static_cast<QWidget*>(objeto);
    if (entrada) {
        ultimaSuya_ = EsDelMarcador(control);
        if (ultimaSuya_)
            alActuar_();
    } else if (tipo == QEvent::Show) {
        if (ultimaSuya_ && control->isWindow() && (control->isModal() || control->windowType() == Qt::Popup)
            && !EsDelMarcador(control))
            mostradas_.append(control);
    } else if (control->isWindow()) {
        mostradas_.removeIf([control](const QPointer<QWidget>& m) { return m.isNull() || m == control; });
    }
    return false;
}

} // namespace zeplar
