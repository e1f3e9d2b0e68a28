/*
 * Shows, advances from the start and hides a progress bar, each helper ignoring a null bar, and
 * builds a fixed-size wait window whose light cyan border surrounds a cyan line of text, with its
 * sizes converted from twips.
 */
#include "ui/ProgresoLista.h"

#include "ui/Unidades.h"

#include <QtWidgets/QProgressBar>
#include <cmath>

namespace zeplar {

void PrepararProgreso(QProgressBar* barra, double minimo, double maximo)
{
    if (!barra)
        return;
    // The double bounds are rounded to the nearest whole number, because QProgressBar takes
    // integers.
    barra->setRange(int(std::lround(minimo)), int(std::lround(maximo)));
    barra->setValue(barra->minimum());
    barra->setVisible(true);
    // repaint draws at once rather than waiting for the event loop, which may stay busy while the
    // list fills.
    barra->repaint();
}

void OcultarProgreso(QProgressBar* barra)
{
    if (!barra)
        return;
    barra->setVisible(false);
    // The value is reset after hiding, ready for the next PrepararProgreso.
    barra->setValue(0);
}

VentanaEspera::VentanaEspera(const QString& texto)
    : QLabel(texto, nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setAlignment(Qt::AlignCenter);
    setFixedSize(TwipsAPixeles(5820), TwipsAPixeles(585));
    // The light cyan window shows as a border around the cyan line.
    const int margen = TwipsAPixeles(180);
    // The wide border, in the lighter colour, forms the window's outer band around the cyan text
    // area.
    setStyleSheet(QStringLiteral("QLabel { background-color: %1; border: %2px solid %3; }")
                      .arg(QColor(0, 255, 255).name())
                      .arg(margen)
                      .arg(QColor(192, 255, 255).name()));
}

} // namespace zeplar
