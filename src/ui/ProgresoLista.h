#pragma once

#include <QtWidgets/QLabel>

class QProgressBar;

namespace zeplar {

// Shows the bar from the minimum, ready to advance to the maximum.
void PrepararProgreso(QProgressBar* barra, double minimo, double maximo);
// Hides the bar and puts it back to 0.
void OcultarProgreso(QProgressBar* barra);

// The small borderless wait window shown while a long list fills: one centred
// line of text on cyan.
class VentanaEspera : public QLabel {
    Q_OBJECT
public:
    explicit VentanaEspera(const QString& texto);
};

} // namespace zeplar
