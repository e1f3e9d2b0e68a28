#pragma once

#include <QtCore/QRect>

namespace zeplar {

// A window that lets a display on the operator's screen cover part of it: a
// part where it has no command (the competitors' pictures), in its own
// coordinates; empty when there is none.
class ZonaCubrible {
public:
    virtual ~ZonaCubrible() = default;
    virtual QRect ParteCubrible() const = 0;
};

} // namespace zeplar
