#pragma once

#include <QtCore/QString>

#include <functional>
#include <optional>

class QWidget;

namespace zeplar {

// Asks the operator for a text: the answer, or none when cancelled. Windows
// keep one of these so that a test can answer in place of a person.
using PreguntaTexto = std::function<std::optional<QString>(const QString& mensaje, const QString& titulo)>;

// A modal input box over the window, starting empty.
PreguntaTexto PreguntaEnPantalla(QWidget* padre);

} // namespace zeplar
