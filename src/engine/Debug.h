#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

// Developer aids with no effect on the game. Lines are seen only in a scene editor: every run
// of this game, windowed or headless, leaves them out.
class Debug {
public:
    static void DrawLine(Vector3 /*from*/, Vector3 /*to*/, Color /*color*/ = Color::White()) {}
};

} // namespace engine
