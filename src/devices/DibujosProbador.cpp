/*
 * Widgets of the joystick tester that draw a device's state: numbered buttons, the hat switch's
 * direction, the crosshair of the two main axes, a dial for a third axis and a fixed gamepad
 * picture. Each widget keeps the last state it was given, and its setter asks for a repaint only
 * when that state changes. paintEvent draws from the stored state alone, with colours held as
 * ColorBgr and converted through Color. DibujoCruz takes its position from
 * SondeoProbador::PosicionCruz, so the placement rule lives there.
 */
#include "devices/DibujosProbador.h"

#include <QtCore/QtMath>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace zeplar {

namespace {

// Colours in ColorBgr form; Color turns them into QColor before painting.
constexpr ColorBgr kGris = 0x808080;
constexpr ColorBgr kGrisClaro = 0xC0C0C0;
constexpr ColorBgr kRojo = 0x0000FF;
constexpr ColorBgr kNegro = 0x000000;

QColor Color(ColorBgr color)
{
    // The components are split out by name and handed over in QColor's red, green, blue order.
    return QColor(Rojo(color), Verde(color), Azul(color));
}

// The point at a distance from the origin, at an angle counted counter-clockwise
// from the right, on a canvas whose y grows downwards.
QPointF EnAngulo(QPointF origen, double radio, double grados)
{
    const double radianes = qDegreesToRadians(grados);
    // The sine is negated because screen y grows downwards. Example: 0 degrees points right, 90
    // points straight up.
    return origen + QPointF(radio * qCos(radianes), -radio * qSin(radianes));
}

} // namespace

FormaBoton::FormaBoton(int numero, QWidget* padre) : QWidget(padre), numero_(numero) {}

void FormaBoton::PonerEstado(EstadoBoton estado)
{
    // Repaints only when the state changes, so repeated calls with the same state cost nothing.
    if (estado == estado_)
        return;
    estado_ = estado;
    update();
}

ColorBgr FormaBoton::Relleno() const
{
    // Pressed is red, released gray; NoDisponible and any other state fall to light gray.
    switch (estado_) {
    case EstadoBoton::Pulsado:
        return kRojo;
    case EstadoBoton::Suelto:
        return kGris;
    default:
        return kGrisClaro;
    }
}

ColorBgr FormaBoton::ColorNumero() const
{
    return estado_ == EstadoBoton::NoDisponible ? kGris : kNegro;
}

void FormaBoton::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(Color(estado_ == EstadoBoton::NoDisponible ? kGris : kNegro));
    pintor.setBrush(Color(Relleno()));
    // The half-pixel inset centres the one-pixel antialiased border on pixels, so it stays whole
    // inside the widget.
    pintor.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    pintor.setPen(Color(ColorNumero()));
    pintor.drawText(rect(), Qt::AlignCenter, QString::number(numero_));
}

DibujoPov::DibujoPov(QWidget* padre) : QWidget(padre) {}

void DibujoPov::PonerFlecha(std::optional<int> flecha)
{
    if (flecha == flecha_)
        return;
    flecha_ = flecha;
    update();
}

void DibujoPov::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    const QPointF centro = QRectF(rect()).center();
    // Two pixels less than half the shorter side leaves room for the two-pixel pen.
    const double radio = std::min(width(), height()) / 2.0 - 2;
    pintor.setPen(QPen(Qt::black, 2));
    for (int k = 0; k < 8; ++k) {
        // Eight ticks, clockwise from the top: k 0 points up, 2 right, 4 down, 6 left.
        const double angulo = 90.0 - 45.0 * k;
        pintor.drawLine(EnAngulo(centro, radio * 0.85, angulo), EnAngulo(centro, radio, angulo));
    }
    pintor.setPen(QPen(Qt::darkGray, 1));
    pintor.drawEllipse(centro, 3, 3);
    if (!flecha_)
        return;
    // The arrow uses the same numbering as the ticks. Example: flecha 2 gives angle 0, pointing
    // right; the tip lies at 0.75 of the radius and the base at 0.3, with wings 0.2 to each side.
    const double angulo = 90.0 - 45.0 * *flecha_;
    const QPointF punta = EnAngulo(centro, radio * 0.75, angulo);
    const QPointF base = EnAngulo(centro, radio * 0.3, angulo);
    const QPointF ala1 = EnAngulo(base, radio * 0.2, angulo + 90);
    const QPointF ala2 = EnAngulo(base, radio * 0.2, angulo - 90);
    pintor.setPen(QPen(Color(kRojo), 1));
    pintor.setBrush(Color(kRojo));
    pintor.drawPolygon(QPolygonF({punta, ala1, ala2}));
}

DibujoCruz::DibujoCruz(QWidget* padre) : QWidget(padre) {}

void DibujoCruz::PonerEjes(quint32 horizontal, quint32 vertical)
{
    if (horizontal == horizontal_ && vertical == vertical_)
        return;
    horizontal_ = horizontal;
    vertical_ = vertical;
    update();
}

QPoint DibujoCruz::Cruz() const
{
    return SondeoProbador::PosicionCruz(size(), horizontal_, vertical_);
}

void DibujoCruz::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    const QPoint cruz = Cruz();
    pintor.setPen(QPen(Color(kRojo), 1));
    // A cross 21 pixels wide and high, centred on the axes' position.
    pintor.drawLine(cruz.x() - 10, cruz.y(), cruz.x() + 10, cruz.y());
    pintor.drawLine(cruz.x(), cruz.y() - 10, cruz.x(), cruz.y() + 10);
}

DibujoEjeZ::DibujoEjeZ(QWidget* padre) : QWidget(padre) {}

void DibujoEjeZ::PonerAngulo(std::optional<int> angulo)
{
    if (angulo == angulo_)
        return;
    angulo_ = angulo;
    update();
}

void DibujoEjeZ::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    // The origin 15 pixels above the middle of the bottom edge.
    const QPointF origen(width() / 2.0, height() - 15.0);
    const double largo = width() - 25.0;
    // Nine ticks from 50 to 130 degrees in steps of 10; 50, 60 and 70 are red, the rest black.
    // Each tick runs 8 pixels inward from the needle's length.
    for (int angulo = 50; angulo <= 130; angulo += 10) {
        pintor.setPen(QPen(angulo < 80 ? Color(kRojo) : Qt::black, 1));
        pintor.drawLine(EnAngulo(origen, width() - 33.0, angulo), EnAngulo(origen, largo, angulo));
    }
    if (!angulo_)
        return;
    pintor.setPen(QPen(Color(kRojo), 2));
    pintor.drawLine(origen, EnAngulo(origen, largo, *angulo_));
    // A short 10-pixel tail on the opposite side, with a circle at the pivot.
    pintor.drawLine(origen, EnAngulo(origen, 10, *angulo_ + 180));
    pintor.drawEllipse(origen, 5, 5);
}

DibujoGamepad::DibujoGamepad(QWidget* padre) : QWidget(padre) {}

void DibujoGamepad::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 100 x 60 grid, scaled to the box and centred.
    const double escala = std::min(width() / 100.0, height() / 60.0);
    pintor.translate((width() - 100 * escala) / 2, (height() - 60 * escala) / 2);
    pintor.scale(escala, escala);

    QPainterPath cuerpo;
    cuerpo.addRoundedRect(QRectF(10, 8, 80, 30), 14, 14);
    cuerpo.addEllipse(QRectF(4, 18, 30, 38));
    cuerpo.addEllipse(QRectF(66, 18, 30, 38));
    pintor.setPen(QPen(QColor(30, 30, 30), 1.5));
    pintor.setBrush(QColor(70, 74, 82));
    // Simplifying merges the overlapping rectangle and ellipses into one outline, so their inner
    // edges are not drawn.
    pintor.drawPath(cuerpo.simplified());

    pintor.setPen(Qt::NoPen);
    pintor.setBrush(QColor(25, 25, 25));
    // The direction pad as two crossed bars.
    pintor.drawRect(QRectF(16, 22, 16, 5));
    pintor.drawRect(QRectF(21.5, 16.5, 5, 16));

    const struct {
        double x, y;
        QColor color;
    } botones[] = {{74, 16, QColor(220, 200, 40)}, {81, 23, QColor(200, 40, 40)},
                   {74, 30, QColor(40, 170, 60)}, {67, 23, QColor(40, 90, 200)}};
    for (const auto& boton : botones) {
        pintor.setBrush(boton.color);
        pintor.drawEllipse(QPointF(boton.x, boton.y), 3.4, 3.4);
    }
    pintor.setBrush(QColor(40, 40, 40));
    // The two thumbsticks, then the two small centre buttons.
    pintor.drawEllipse(QPointF(38, 38), 6, 6);
    pintor.drawEllipse(QPointF(62, 38), 6, 6);
    pintor.setBrush(QColor(150, 150, 150));
    pintor.drawRoundedRect(QRectF(43, 20, 6, 3), 1.5, 1.5);
    pintor.drawRoundedRect(QRectF(51, 20, 6, 3), 1.5, 1.5);
}

} // namespace zeplar
