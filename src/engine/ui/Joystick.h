#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A floating on-screen joystick: it appears where the finger goes down and reports the drag
// from there as a direction of length 0..1. Fingers (and tests, and the headless input driver)
// reach it through PointerDown, Drag and PointerUp.
class Joystick : public Graphic {
public:
    float handleRange = 1.0f;  // how far the drawn handle travels, in radii
    float deadZone = 0.0f;     // directions no longer than this read as zero
    float radius = 80.0f;      // screen units of full deflection

    // Starts a press at the finger; false (and nothing changes) when the joystick is switched off
    // or disabled.
    bool PointerDown(Vector2 screenPosition);
    // Moves the finger of the current press; false when there is none or the joystick is off.
    bool Drag(Vector2 screenPosition);
    // Ends the press; the direction returns to zero.
    void PointerUp();

    // The drag over the radius: clamped to length 1, zero within the dead zone, zero while
    // released, switched off or disabled, and zero for any non-finite result.
    Vector2 Direction() const;
    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }
    bool IsPressed() const;
    // Where the current (or last) press began: the joystick's centre while pressed.
    Vector2 PressPosition() const { return pressPosition; }
    // The drawn handle's offset from the centre.
    Vector2 HandleOffset() const { return Direction() * (radius * handleRange); }

    // A press does not survive switching the joystick off.
    void OnDisable() override { PointerUp(); }

private:
    bool pressed = false;
    Vector2 pressPosition = Vector2::Zero();
    Vector2 fingerPosition = Vector2::Zero();
};

} // namespace engine
