#pragma once

#include "engine/math/Vector2.h"

namespace content {

// The layout is for a landscape phone screen of 1920 × 1080 units.
inline constexpr engine::Vector2 FullScreen = {1920.0f, 1080.0f};

} // namespace content
