#pragma once

class QObject;

namespace zeplar {

// A control of its window: named by the window, not one of Qt's inner parts
// (unnamed, or named "qt_...").
bool EsControl(const QObject* objeto);

} // namespace zeplar
