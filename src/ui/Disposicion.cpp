/*
 * Scales a window's controls in proportion to a recorded design size. RegistrarDisposicion
 * snapshots each control's geometry and point size along with its treatment, and sets
 * RedimensionActiva and the reference size. RedimensionarControles later multiplies those values
 * by the window's current width and height ratios through EscalarControl. Combos and toolbars keep
 * their own height, and toolbars keep their font as well.
 */
#include "ui/Disposicion.h"

#include "common/Conversiones.h"
#include "ui/ControlNombrado.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QWidget>

namespace zeplar {

float FuenteEscalada(float fuente, float fy)
{
    // Adding 0.5 before rounding biases the result upward: with fy 1.2 and 9 points, 10.8 + 0.5 =
    // 11.3, which rounds to 11.
    return float(RedondearDecimales(fy * fuente + 0.5f, 0));
}

ControlEscalado EscalarControl(const RegistroControl& r, TratoControl trato, float fx, float fy)
{
    // Height and font stay empty for combos and toolbars, so the caller keeps their current
    // height.
    ControlEscalado escalado{fx * r.izquierda, fy * r.arriba, fx * r.ancho, std::nullopt, std::nullopt};
    if (trato != TratoControl::Combo && trato != TratoControl::Barra)
        escalado.alto = fy * r.alto;
    // A recorded size of 0 stands for a font with no point size, so the font is left alone.
    if (trato != TratoControl::Barra && r.fuente > 0)
        escalado.fuente = FuenteEscalada(r.fuente, fy);
    return escalado;
}

namespace {

// The window's controls in order, leaving out other windows and what they hold.
void ReunirControles(const QWidget* padre, QList<QWidget*>& controles)
{
    for (QObject* hijo : padre->children()) {
        auto* widget = qobject_cast<QWidget*>(hijo);
        // Separate windows are skipped along with their children. Widgets that are not controls
        // are not recorded but are still searched, so controls inside groups are collected.
        if (!widget || widget->isWindow())
            continue;
        if (EsControl(widget))
            controles.append(widget);
        ReunirControles(widget, controles);
    }
}

TratoControl Trato(const QWidget* widget)
{
    if (qobject_cast<const QComboBox*>(widget))
        return TratoControl::Combo;
    if (qobject_cast<const QToolBar*>(widget))
        return TratoControl::Barra;
    return TratoControl::Comun;
}

bool Minimizada(const QWidget* widget)
{
    // The walk stops at the window itself, so the state of its owner is never checked.
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget())
        if (widget->isMinimized())
            return true;
    return false;
}

} // namespace

void Disposicion::RegistrarDisposicion(QWidget* ventana, const QSize& diseno)
{
    RedimensionActiva = true;
    controles_.clear();
    QList<QWidget*> controles;
    ReunirControles(ventana, controles);
    for (QWidget* control : controles) {
        const QRect lugar = control->geometry();
        const qreal puntos = control->font().pointSizeF();
        controles_.append({control, Trato(control),
                           {float(lugar.x()), float(lugar.y()), float(lugar.width()), float(lugar.height()),
                            puntos > 0 ? float(puntos) : 0.0f}});
    }
    // An empty design size makes the current size the reference, so scaling starts at a ratio of
    // 1.
    diseno_ = diseno.isEmpty() ? ventana->size() : diseno;
}

void Disposicion::RedimensionarControles(QWidget* ventana) const
{
    if (!RedimensionActiva || Minimizada(ventana) || diseno_.isEmpty())
        return;
    // Designed 800 wide and now 1000 gives fx 1.25, so a control at x 40 moves to 50.
    const float fx = float(ventana->width()) / float(diseno_.width());
    const float fy = float(ventana->height()) / float(diseno_.height());
    for (const Control& control : controles_) {
        QWidget* widget = control.widget;
        // A null entry is skipped.
        if (!widget)
            continue;
        const ControlEscalado e = EscalarControl(control.registro, control.trato, fx, fy);
        widget->setGeometry(qRound(e.izquierda), qRound(e.arriba), qRound(e.ancho),
                            e.alto ? qRound(*e.alto) : widget->height());
        if (e.fuente) {
            QFont fuente = widget->font();
            fuente.setPointSizeF(*e.fuente);
            widget->setFont(fuente);
        }
    }
}

} // namespace zeplar
