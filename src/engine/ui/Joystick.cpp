/*
 * Turns a finger's drag into a direction measured from where the press began. PointerDown records
 * that origin, Drag moves only the finger, and Direction computes the result afresh on each call.
 */
#include "engine/ui/Joystick.h"

#include <cmath>

namespace engine {

bool Joystick::PointerDown(Vector2 screenPosition) {
    if (!IsActiveAndEnabled()) return false;
    pressed = true;
    pressPosition = screenPosition;
    fingerPosition = screenPosition;
    return true;
}

bool Joystick::Drag(Vector2 screenPosition) {
    if (!IsPressed()) return false;
    fingerPosition = screenPosition;
    return true;
}

void Joystick::PointerUp() {
    pressed = false;
    fingerPosition = pressPosition;
}

bool Joystick::IsPressed() const { return pressed && IsActiveAndEnabled(); }

Vector2 Joystick::Direction() const {
    if (!IsPressed() || !(radius > 0.0f)) return Vector2::Zero();
    // With radius 80, a drag of (40, 0) gives (0.5, 0), while (120, 160) gives (1.5, 2), cut to
    // (0.6, 0.8).
    const Vector2 input = (fingerPosition - pressPosition) / radius;
    // hypot keeps a far drag finite where squaring would overflow.
    const float length = std::hypot(input.x, input.y);
    if (!std::isfinite(length) || length <= deadZone) return Vector2::Zero();
    return length > 1.0f ? input / length : input;
}

} // namespace engine
