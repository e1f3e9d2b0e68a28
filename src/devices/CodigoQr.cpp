/*
 * Encodes a text as a QR code with libqrencode and turns the module matrix into a monochrome
 * image, one pixel per module and framed by a quiet zone. That image is then scaled by a whole
 * factor. CuadroQr re-encodes only when its text changes and rescales at each paint to its current
 * size; a click is reported on a left release inside the box.
 */
#include "devices/CodigoQr.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <qrencode.h>

#include <memory>

namespace zeplar {

namespace {

constexpr int kZonaSilencio = 4;
// The ECI number that declares the bytes to be UTF-8.
constexpr unsigned int kEciUtf8 = 26;

using Codigo = std::unique_ptr<QRcode, decltype(&QRcode_free)>;

// Byte mode; a text beyond ASCII first declares its bytes UTF-8, so that a
// scanner does not take them for another encoding.
Codigo Codificar(const QString& texto)
{
    const QByteArray bytes = texto.toUtf8();
    // Version 0 lets the library choose the smallest version that holds the data, at error
    // correction level M.
    const std::unique_ptr<QRinput, decltype(&QRinput_free)> entrada(QRinput_new2(0, QR_ECLEVEL_M), &QRinput_free);
    if (!entrada)
        return Codigo(nullptr, &QRcode_free);
    // The UTF-8 byte count equals the UTF-16 length only when every character is ASCII. Example:
    // "é" is one unit but two bytes, so the ECI header is added.
    const bool ascii = bytes.size() == texto.size();
    if ((!ascii && QRinput_appendECIheader(entrada.get(), kEciUtf8) != 0)
        || QRinput_append(entrada.get(), QR_MODE_8, int(bytes.size()),
                          reinterpret_cast<const unsigned char*>(bytes.constData()))
               != 0)
        return Codigo(nullptr, &QRcode_free);
    // The library returns null when the input does not fit any version, which ImagenQr turns into
    // a null image.
    return Codigo(QRcode_encodeInput(entrada.get()), &QRcode_free);
}

} // namespace

QImage ImagenQr(const QString& texto)
{
    const Codigo codigo = Codificar(texto);
    if (!codigo)
        return {};
    const int modulos = codigo->width;
    // Example: a 21-module code gives a 29-pixel side, four modules of margin on each side.
    const int lado = modulos + 2 * kZonaSilencio;
    QImage imagen(lado, lado, QImage::Format_Mono);
    // In Format_Mono index 0 is white and 1 black; filling with 0 leaves only the dark modules to
    // set.
    imagen.setColor(0, qRgb(255, 255, 255));
    imagen.setColor(1, qRgb(0, 0, 0));
    imagen.fill(0);
    for (int y = 0; y < modulos; ++y)
        for (int x = 0; x < modulos; ++x)
            if (codigo->data[y * modulos + x] & 1)
                imagen.setPixel(x + kZonaSilencio, y + kZonaSilencio, 1);
    return imagen;
}

QImage ImagenQrEscalada(const QImage& modulos, int lado)
{
    if (modulos.isNull())
        return {};
    // Example: a 29-pixel code in a 200-pixel box gets factor 6, 174 pixels. The factor is at
    // least 1, so a box smaller than the code still shows it whole, overflowing.
    const int factor = qMax(1, lado / modulos.width());
    return modulos.scaled(modulos.width() * factor, modulos.height() * factor, Qt::IgnoreAspectRatio,
                          Qt::FastTransformation);
}

CuadroQr::CuadroQr(QWidget* padre) : QLabel(padre)
{
    setCursor(Qt::PointingHandCursor);
}

void CuadroQr::PonerTexto(const QString& texto)
{
    texto_ = texto;
    modulos_ = ImagenQr(texto);
    update();
}

QImage CuadroQr::ImagenMostrada() const
{
    // The smaller side, so the square code fits both ways.
    return ImagenQrEscalada(modulos_, qMin(width(), height()));
}

void CuadroQr::paintEvent(QPaintEvent*)
{
    const QImage imagen = ImagenMostrada();
    if (imagen.isNull())
        return;
    QPainter pintor(this);
    // Centred; when the image is larger than the box the offsets go negative and it is clipped
    // evenly on both sides.
    pintor.drawImage((width() - imagen.width()) / 2, (height() - imagen.height()) / 2, imagen);
}

void CuadroQr::mousePressEvent(QMouseEvent* evento)
{
    // Accepting only the left press makes this widget receive the matching release; other presses
    // go on to the parent.
    evento->setAccepted(evento->button() == Qt::LeftButton);
}

void CuadroQr::mouseReleaseEvent(QMouseEvent* evento)
{
    // A release outside the box cancels the click, as with a button.
    if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint()))
        emit pulsado();
    evento->accept();
}

} // namespace zeplar
