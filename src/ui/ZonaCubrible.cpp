/*
 * Finds where a display may cover a window: the largest rectangle, free of the window's controls,
 * in which a display of given proportions gets largest. LugaresDeControles walks the widget tree
 * and collects one rectangle per control, looking into containers instead of counting them whole.
 * ParteSinControles adds the caller's extra rectangles and the text boxes of chosen labels. It
 * then hands them to MayorParteLibre, which tries every horizontal strip bounded by zone or
 * obstacle edges and every gap between the obstacles that cross that strip.
 */
#include "ui/ZonaCubrible.h"

#include "ui/TextoAjustado.h"

#include <QtCore/QPair>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractSlider>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyle>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace zeplar {

namespace {

// A control in itself, whatever it holds (a combo's edit, a button's label).
bool EsControlEntero(const QWidget* control)
{
    // These kinds count as one rectangle, even when they have child widgets of their own.
    return qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QComboBox*>(control)
           || qobject_cast<const QAbstractSpinBox*>(control) || qobject_cast<const QLineEdit*>(control)
           || qobject_cast<const QLabel*>(control) || qobject_cast<const QAbstractSlider*>(control);
}

// Adds the places of the controls padre holds; true when it holds any visible
// widget (one set apart included).
bool AgregarControles(const QWidget* ventana, const QWidget* padre, const QList<const QWidget*>& aparte,
                      QList<QRect>& lugares)
{
    // Visible children set apart still make alguno true, so a pane holding only set-apart widgets
    // is neither added nor looked into. Separate windows such as dialogs are skipped.
    bool alguno = false;
    for (const QWidget* hijo : padre->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!hijo->isVisibleTo(ventana) || hijo->isWindow())
            continue;
        alguno = true;
        if (aparte.contains(hijo))
            continue;
        // A child becomes one rectangle when it is a whole control or holds no visible child;
        // otherwise its children are added in its place.
        if (EsControlEntero(hijo) || !AgregarControles(ventana, hijo, aparte, lugares))
            lugares.append(QRect(hijo->mapTo(ventana, QPoint(0, 0)), hijo->size()));
    }
    return alguno;
}

// Where a label's text shows, in the window's coordinates: its font as drawn
// to fit, aligned as the label aligns it.
QRect LugarDelTexto(const QWidget* ventana, const QLabel* etiqueta)
{
    const QFont fuente = FuenteAjustada(etiqueta->font(), etiqueta->text(), etiqueta->size());
    // The text's size is clipped to the label, so text wider than the label never occupies more
    // than the label itself.
    const QSize texto = QFontMetrics(fuente).size(0, etiqueta->text()).boundedTo(etiqueta->size());
    const QRect dentro = QStyle::alignedRect(etiqueta->layoutDirection(), etiqueta->alignment(), texto, etiqueta->rect());
    return dentro.translated(etiqueta->mapTo(ventana, QPoint(0, 0)));
}

} // namespace

QRect MayorParteLibre(const QRect& zona, const QList<QRect>& ocupados, const QSize& proporciones)
{
    // An empty proportion would divide by zero below, so it gives an empty result like an empty
    // zone does.
    if (zona.isEmpty() || proporciones.isEmpty())
        return {};
    // A largest free part is bounded above and below by the zone's edges or by occupied rectangles.
    QList<int> arribas{zona.top()};
    QList<int> abajos{zona.bottom()};
    for (const QRect& r : ocupados) {
        // A free part's top is the zone's top or the row just below an obstacle, and its bottom is
        // the zone's bottom or the row just above one. Edges outside the zone are never
        // candidates.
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
            // Only obstacles overlapping this strip and the zone's width block it. Sorting them by
            // left edge lets the gaps be walked from left to right.
            for (const QRect& r : ocupados)
                if (r.bottom() >= arriba && r.top() <= abajo && r.right() >= zona.left() && r.left() <= zona.right())
                    tramos.append({r.left(), r.right()});
            std::sort(tramos.begin(), tramos.end());
            const auto probar = [&](int izquierda, int derecha) {
                const QRect parte(QPoint(izquierda, arriba), QPoint(derecha, abajo));
                if (parte.isEmpty())
                    return;
                // The scale is the smaller fit. For example, a 400x300 part with 16x9 proportions
                // gives min(25, 33.3) = 25.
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
                // Taking the max handles spans that overlap or nest. With [10,50] and then
                // [30,40], the first gap ends at 9 and desde stays at 51. The gap from 51 to 29 is
                // empty and is skipped.
                desde = std::max(desde, derecha + 1);
            }
            probar(desde, zona.right());
        }
    }
    // Any non-empty part has a scale above zero, so the result is empty only when no gap exists in
    // any strip.
    return mejor;
}

QList<QRect> LugaresDeControles(const QWidget* ventana, const QList<const QWidget*>& aparte)
{
    QList<QRect> lugares;
    AgregarControles(ventana, ventana, aparte, lugares);
    return lugares;
}

QRect ParteSinControles(const QWidget* ventana, const QSize& proporciones, const QList<QRect>& aVeces,
                        const QList<const QLabel*>& porSuTexto)
{
    // Labels judged by their text are set apart from the control walk. They come back below only
    // as their text's rectangle, and only when visible.
    QList<QRect> ocupados = LugaresDeControles(ventana, {porSuTexto.begin(), porSuTexto.end()}) + aVeces;
    for (const QLabel* etiqueta : porSuTexto)
        if (etiqueta->isVisibleTo(ventana))
            ocupados.append(LugarDelTexto(ventana, etiqueta));
    return MayorParteLibre(ventana->rect(), ocupados, proporciones);
}

} // namespace zeplar
