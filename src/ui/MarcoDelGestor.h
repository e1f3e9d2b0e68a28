#pragma once

#include <QtCore/QMargins>

#include <optional>

class QWindow;

namespace zeplar {

// The frame the window manager will put around a top-level window that has
// not mapped yet, as it answers when asked (on X11, _NET_REQUEST_FRAME_EXTENTS;
// its answer is awaited a short while). None when there is no window manager,
// it cannot say, or it does not answer in time.
std::optional<QMargins> MarcoDelGestor(QWindow* ventana);

} // namespace zeplar
