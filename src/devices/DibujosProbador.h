#pragma once

#include "devices/SondeoProbador.h"
#include "ui/Unidades.h"

#include <QtWidgets/QWidget>

#include <optional>

namespace zeplar {

// One of the testers' 32 button shapes with its number: grey while the button
// is up, red while it is down, light grey with a grey number beyond the
// device's buttons.
class FormaBoton : public QWidget {
    Q_OBJECT
public:
    FormaBoton(int numero, QWidget* padre);

    void PonerEstado(EstadoBoton estado);
    EstadoBoton Estado() const { return estado_; }
    ColorBgr Relleno() const;
    ColorBgr ColorNumero() const;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    int numero_;
    EstadoBoton estado_ = EstadoBoton::NoDisponible;
};

// The hat: a rim marked every 45 degrees and an arrow towards the direction held.
class DibujoPov : public QWidget {
    Q_OBJECT
public:
    explicit DibujoPov(QWidget* padre);

    // 0 up to 7 clockwise from up; none hides the arrow.
    void PonerFlecha(std::optional<int> flecha);
    std::optional<int> Flecha() const { return flecha_; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    std::optional<int> flecha_;
};

// Two axes as a red cross over the box: left to right and top to bottom.
class DibujoCruz : public QWidget {
    Q_OBJECT
public:
    explicit DibujoCruz(QWidget* padre);

    void PonerEjes(quint32 horizontal, quint32 vertical);
    QPoint Cruz() const;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    quint32 horizontal_ = kEjeCentrado;
    quint32 vertical_ = kEjeCentrado;
};

// The Z axis as a gauge: a scale from 50 to 130 degrees (red below 80) and a needle.
class DibujoEjeZ : public QWidget {
    Q_OBJECT
public:
    explicit DibujoEjeZ(QWidget* padre);

    // The needle's angle in degrees; none draws only the scale.
    void PonerAngulo(std::optional<int> angulo);
    std::optional<int> Angulo() const { return angulo_; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    std::optional<int> angulo_;
};

// A gamepad drawn to fill the box: the device pictures and the large illustration.
class DibujoGamepad : public QWidget {
    Q_OBJECT
public:
    explicit DibujoGamepad(QWidget* padre);

protected:
    void paintEvent(QPaintEvent* evento) override;
};

} // namespace zeplar
