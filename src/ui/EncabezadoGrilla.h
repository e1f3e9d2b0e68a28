#pragma once

#include <QtWidgets/QHeaderView>

namespace zeplar {

// The heading row of a grid: a heading wider than its column is drawn in a
// smaller font, whole, rather than cut at both ends.
class EncabezadoGrilla : public QHeaderView {
    Q_OBJECT
public:
    explicit EncabezadoGrilla(QWidget* padre = nullptr);

    // The font the column's heading is drawn in.
    QFont FuenteSeccion(int columna) const;

protected:
    void paintSection(QPainter* pintor, const QRect& caja, int columna) const override;

private:
    // The room a heading has in a column of that width.
    QSize Espacio(int ancho) const;
};

} // namespace zeplar
