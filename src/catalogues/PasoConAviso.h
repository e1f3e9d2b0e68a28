#pragma once

#include <functional>

namespace zeplar {

class BaseDatos;

// Runs a step that reaches the database; when a statement fails the operator
// is told why and the step stops there. True when the step ran to its end.
bool PasoConAviso(BaseDatos& base, const std::function<void()>& paso);

} // namespace zeplar
