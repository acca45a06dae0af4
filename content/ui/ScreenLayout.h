#pragma once

#include "engine/ui/Graphic.h"

namespace content {

// An overlay over the whole screen, whatever the window's shape, that keeps fingers off the
// controls beneath it (the layout itself is for a landscape screen of 1920 x 1080 units).
inline void CoverScreen(engine::Graphic& overlay) {
    overlay.size = {1920.0f, 1080.0f};
    overlay.fillsScreen = true;
    overlay.blocksFingers = true;
}

} // namespace content
