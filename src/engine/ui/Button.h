#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A pressable control. The scene wires its click listeners; a finger (or a test) presses it.
class Button : public Graphic {
public:
    Event<> onClick;
    bool interactable = true;

    // What a tap does: raises onClick when the button is interactable, enabled and shown.
    // Returns whether it did.
    bool Press();
};

} // namespace engine
