#pragma once

#include <string_view>

#include "engine/math/Vector2.h"

namespace app {

// The player's fingers on the HUD: everything a headless driver does goes through the same
// widgets a finger touches on the phone.
class Fingers {
public:
    // Holds the move (or rotate) joystick toward `direction`; (0, 0) lifts the finger.
    static void Move(engine::Vector2 direction);
    static void Rotate(engine::Vector2 direction);
    // Taps, holds or releases the shown button whose object has that name; false when there is none.
    static bool Press(std::string_view button);
    static bool Hold(std::string_view button);
    static bool Release(std::string_view button);
    // Whether a button of that name is on screen (active and enabled).
    static bool IsShown(std::string_view button);
};

} // namespace app
