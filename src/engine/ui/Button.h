#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A pressable control. The scene wires its listeners; a finger (or a test) presses it.
// A finger going down on a live button (interactable, enabled, shown) raises onPointerDown;
// lifting it raises onPointerUp, then onClick if it lifts on the button and the button is
// still live. Switching the button off drops a held press without any event. Press() is a
// whole tap by another finger.
class Button : public Graphic {
public:
    Event<> onClick;
    Event<> onPointerDown;
    Event<> onPointerUp;
    bool interactable = true;

    // A whole tap: down, up and click. Returns whether the button took it.
    bool Press();
    // The finger goes down on the button, and comes up again: `inside` false when it lifts
    // away from the button or is lost (the window lost focus), which releases it unclicked.
    bool PointerDown();
    bool PointerUp(bool inside = true);
    bool IsPressed() const { return pressed; }

    void OnDisable() override { pressed = false; }

private:
    bool pressed = false;
};

} // namespace engine
