/*
 * A horizontal header that draws each section in a font shrunk by FuenteAjustada. The font is
 * sized to the section's width minus the style's header margin on both sides, and to the header's
 * height. FuenteSeccion gives callers the same font that paintSection draws with.
 */
#include "ui/EncabezadoGrilla.h"

#include "ui/TextoAjustado.h"

#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionHeader>

namespace zeplar {

EncabezadoGrilla::EncabezadoGrilla(QWidget* padre) : QHeaderView(Qt::Horizontal, padre) {}

QSize EncabezadoGrilla::Espacio(int ancho) const
{
    const int margen = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    // Both sides are kept at 1 pixel or more, so a collapsed column, or margins wider than the
    // column, never yield an empty or negative box. A 10-pixel column with 6-pixel margins gives
    // width 1.
    return {qMax(1, ancho - 2 * margen), qMax(1, height())};
}

QFont EncabezadoGrilla::FuenteSeccion(int columna) const
{
    const QString texto = model() ? model()->headerData(columna, orientation()).toString() : QString();
    return FuenteAjustada(font(), texto, Espacio(sectionSize(columna)));
}

void EncabezadoGrilla::paintSection(QPainter* pintor, const QRect& caja, int columna) const
{
    if (!caja.isValid())
        return;
    QStyleOptionHeader opcion;
    initStyleOption(&opcion);
    initStyleOptionForIndex(&opcion, columna);
    opcion.rect = caja;
    const QFont fuente = FuenteAjustada(font(), opcion.text, Espacio(caja.width()));
    pintor->save();
    pintor->setFont(fuente);
    opcion.fontMetrics = QFontMetrics(fuente);
    style()->drawControl(QStyle::CE_Header, &opcion, pintor, this);
    pintor->restore();
}

} // namespace zeplar
