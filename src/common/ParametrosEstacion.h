#pragma once

namespace zeplar {

// The station's parameter row as the windows use it.
struct ParametrosEstacion {
};

} // namespace zeplar
