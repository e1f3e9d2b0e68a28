#pragma once

#include "ui/Unidades.h"

#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtGui/QPixmap>
#include <optional>

namespace zeplar {

// Sizes in pixels. A request of 0 x 0 asks for a tenth of the picture's size
// (halves to the even pixel), -1 on either side for its own size; otherwise each
// side is cut to the picture's, each on its own. None when a side comes out
// below 1 or the picture has no size.
std::optional<QSize> TamanoEscalado(QSize imagen, int ancho, int alto);

// Where the picture is drawn on a canvas: all of it when the aspect is not kept,
// else letterboxed and centred (halves to the even pixel).
QRect RectanguloDibujo(QSize imagen, QSize lienzo, bool mantenerProporcion);

// A file path the loader takes: one that has a folder part and does not end in a
// separator ("\" or "/").
bool RutaDeImagen(const QString& archivo);

// The picture of the file at the size asked, smoothly scaled over the back colour
// (unless sinFondo). A null pixmap when the file is missing, is no picture, or the
// size comes out empty.
QPixmap CargarImagenEscalada(const QString& archivo, int ancho, int alto, ColorBgr colorFondo,
                             bool mantenerProporcion, bool sinFondo);

// The competitor pictures: the file scaled to the width and to the height that
// keeps the picture's aspect (as a tenth-size copy shows it). A null pixmap as above.
QPixmap CargarImagenProporcional(const QString& archivo, int ancho, ColorBgr colorFondo);

} // namespace zeplar
