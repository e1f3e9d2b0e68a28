#pragma once

#include <QtGui/QFont>
#include <QtWidgets/QLabel>

namespace zeplar {

// The faces the scoreboards draw with: seven-segment digits for clocks and
// counters, DejaVu Sans for every other text.
QFont FuenteDigitos(double puntos, bool negrita = false);
QFont FuenteTexto(double puntos, bool negrita = false);

// The font made as much smaller as the text needs to fit the box on one line
// (or on several, with saltos); the font itself when the text fits.
QFont FuenteAjustada(const QFont& fuente, const QString& texto, const QSize& caja, bool saltos = false);

// A label whose text is drawn smaller when it would not fit, never cut.
class EtiquetaAjustada : public QLabel {
    Q_OBJECT
public:
    explicit EtiquetaAjustada(QWidget* padre = nullptr) : QLabel(padre) {}
    explicit EtiquetaAjustada(const QString& texto, QWidget* padre = nullptr) : QLabel(texto, padre) {}

protected:
    void paintEvent(QPaintEvent* evento) override;
};

} // namespace zeplar
