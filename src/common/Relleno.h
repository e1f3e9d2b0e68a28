#pragma once

#include <QtCore/QString>
#include <QtCore/QVariant>

namespace zeplar {

// Left-padded to the width with zeros or blanks, cut from the left when longer;
// a negative width throws std::invalid_argument. A value is padded as
// TextoDeValor writes it.
QString RellenarCeros(const QString& texto, int ancho);
QString RellenarEspacios(const QVariant& valor, int ancho);

} // namespace zeplar
