#include "ui/ZonaCubrible.h"

#include <QtCore/QPair>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractSlider>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace zeplar {

namespace {

// A control in itself, whatever it holds (a combo's edit, a button's label).
bool EsControlEntero(const QWidget* control)
{
    return qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QComboBox*>(control)
           || qobject_cast<const QAbstractSpinBox*>(control) || qobject_cast<const QLineEdit*>(control)
           || qobject_cast<const QLabel*>(control) || qobject_cast<const QAbstractSlider*>(control);
}

void AgregarControles(const QWidget* ventana, const QWidget* padre, QList<QRect>& lugares)
{
    for (const QWidget* hijo : padre->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!hijo->isVisibleTo(ventana) || hijo->isWindow())
            continue;
        const qsizetype antes = lugares.size();
        if (!EsControlEntero(hijo))
            AgregarControles(ventana, hijo, lugares);
        if (lugares.size() == antes)
            lugares.append(QRect(hijo->mapTo(ventana, QPoint(0, 0)), hijo->size()));
    }
}

} // namespace

QRect MayorParteLibre(const QRect& zona, const QList<QRect>& ocupados, const QSize& proporciones)
{
    if (zona.isEmpty() || proporciones.isEmpty())
        return {};
    // A largest free part is bounded above and below by the zone's edges or by occupied rectangles.
    QList<int> arribas{zona.top()};
    QList<int> abajos{zona.bottom()};
    for (const QRect& r : ocupados) {
        if (r.bottom() + 1 <= zona.bottom())
            arribas.append(r.bottom() + 1);
        if (r.top() - 1 >= zona.top())
            abajos.append(r.top() - 1);
    }
    QRect mejor;
    double escalaMejor = 0;
    for (const int arriba : std::as_const(arribas)) {
        for (const int abajo : std::as_const(abajos)) {
            if (abajo < arriba)
                continue;
            QList<QPair<int, int>> tramos;
            for (const QRect& r : ocupados)
                if (r.bottom() >= arriba && r.top() <= abajo && r.right() >= zona.left() && r.left() <= zona.right())
                    tramos.append({r.left(), r.right()});
            std::sort(tramos.begin(), tramos.end());
            const auto probar = [&](int izquierda, int derecha) {
                const QRect parte(QPoint(izquierda, arriba), QPoint(derecha, abajo));
                if (parte.isEmpty())
                    return;
                const double escala = std::min(double(parte.width()) / proporciones.width(),
                                               double(parte.height()) / proporciones.height());
                const bool mayor = escala > escalaMejor
                                   || (escala == escalaMejor
                                       && qint64(parte.width()) * parte.height() > qint64(mejor.width()) * mejor.height());
                if (mayor) {
                    escalaMejor = escala;
                    mejor = parte;
                }
            };
            int desde = zona.left();
            for (const auto& [izquierda, derecha] : std::as_const(tramos)) {
                probar(desde, izquierda - 1);
                desde = std::max(desde, derecha + 1);
            }
            probar(desde, zona.right());
        }
    }
    return mejor;
}

QList<QRect> LugaresDeControles(const QWidget* ventana)
{
    QList<QRect> lugares;
    AgregarControles(ventana, ventana, lugares);
    return lugares;
}

QRect ParteSinControles(const QWidget* ventana, const QSize& proporciones, const QList<QRect>& aVeces)
{
    return MayorParteLibre(ventana->rect(), LugaresDeControles(ventana) + aVeces, proporciones);
}

} // namespace zeplar
