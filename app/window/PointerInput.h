#pragma once

#include <map>

#include "app/window/ScreenSpace.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"

namespace app {

// Fingers on the window's screen, delivered to the UI widgets only, as on the phone. A finger
// going down takes the topmost shown, live control under it (the later created one is on top) and
// keeps it until it lifts: joysticks follow the drag, buttons go down and up (a click when they
// come up on the button), sliders follow the finger along their track, a tap on a dropdown
// chooses its next option and one on a text field focuses it for typing. A shown widget that
// blocks fingers (an overlay panel) keeps them off whatever lies beneath it. Positions are in screen units (see ScreenSpace).
class PointerInput {
public:
    void Down(int finger, engine::Vector2 screen, const ScreenSpace& space);
    void Move(int finger, engine::Vector2 screen, const ScreenSpace& space);
    void Up(int finger, engine::Vector2 screen, const ScreenSpace& space);
    // Lifts every finger without a click (the window lost focus).
    void Cancel();
    // What the Escape key does: a tap on the button named PauseButton, when a finger could tap
    // it (shown, and no overlay such as the loading screen above it).
    static bool PressPause(const ScreenSpace& space);

    // The topmost live control (button, joystick, slider, dropdown) under the point, or null
    // when there is none above the topmost blocking widget there.
    static engine::Graphic* ControlAt(engine::Vector2 screen, const ScreenSpace& space);
    bool IsHeld(int finger) const { return held.contains(finger); }

private:
    std::map<int, engine::Ref<engine::Graphic>> held;
};

} // namespace app
