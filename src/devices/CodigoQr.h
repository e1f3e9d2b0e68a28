#pragma once

#include <QtGui/QImage>
#include <QtWidgets/QLabel>

namespace zeplar {

// The QR code of a text, as the judges' phones scan it: the text's UTF-8
// bytes in byte mode (declared UTF-8 when the text goes beyond ASCII), medium
// error correction, black modules on white with a quiet zone of four modules,
// one pixel per module. A null image when the text does not fit a code.
QImage ImagenQr(const QString& texto);
// The image at the largest whole number of pixels per module that fits the
// side (at least one).
QImage ImagenQrEscalada(const QImage& modulos, int lado);

// Shows the code of a text as large as it fits, with whole pixels per module,
// centred; a click on it is told.
class CuadroQr : public QLabel {
    Q_OBJECT
public:
    explicit CuadroQr(QWidget* padre = nullptr);

    // The text to encode (the control's value).
    void PonerTexto(const QString& texto);
    QString Texto() const { return texto_; }
    // The code as drawn now.
    QImage ImagenMostrada() const;

signals:
    void pulsado();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    QString texto_;
    QImage modulos_;
};

} // namespace zeplar
