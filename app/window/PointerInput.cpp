/*
 * Routes each finger to one control for the length of its press. Down asks ControlAt for the
 * target and records it in held if the control accepts; Move and Up then look the finger up there,
 * wherever it has gone since. Cancel ends all presses at once, and PressPause uses the same hit
 * test without a finger.
 */
#include "app/window/PointerInput.h"

#include <algorithm>

#include "app/window/ShownWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"

namespace app {

namespace {

// A control that is not interactable counts as a plain widget here: it takes no finger, but can
// still stop one through blocksFingers. Joysticks have no such switch in this test.
bool IsControl(engine::Graphic& widget) {
    if (auto* button = dynamic_cast<engine::Button*>(&widget)) return button->interactable;
    if (auto* slider = dynamic_cast<engine::Slider*>(&widget)) return slider->interactable;
    if (auto* dropdown = dynamic_cast<engine::Dropdown*>(&widget)) return dropdown->interactable;
    if (auto* field = dynamic_cast<engine::InputField*>(&widget)) return field->interactable;
    return dynamic_cast<engine::Joystick*>(&widget) != nullptr;
}

// Gives the finger's place on the track as 0 to 1, clamped past the ends. On a track from x 100 to
// 300, x 150 gives 0.25 and x 350 gives 1. An empty track gives 0 rather than dividing by zero.
float AlongTrack(const engine::Slider& slider, engine::Vector2 screen, const ScreenSpace& space) {
    const ScreenSpace::Rect rect = space.WidgetRect(slider);
    const float width = rect.max.x - rect.min.x;
    return width > 0.0f ? std::clamp((screen.x - rect.min.x) / width, 0.0f, 1.0f) : 0.0f;
}

} // namespace

engine::Graphic* PointerInput::ControlAt(engine::Vector2 screen, const ScreenSpace& space) {
    // Walked backwards, since the last drawn widget is on top. The control test precedes the
    // blocking test, so a live control that also blocks still gets the finger, while a widget that
    // is neither lets the search go on below.
    const std::vector<engine::Graphic*> widgets = ShownWidgets::InDrawOrder();
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
        engine::Graphic& widget = **it;
        if (!space.WidgetRect(widget).Contains(screen)) continue;
        if (IsControl(widget)) return &widget;
        if (widget.blocksFingers) return nullptr;
    }
    return nullptr;
}

void PointerInput::Down(int finger, engine::Vector2 screen, const ScreenSpace& space) {
    // A repeated Down first ends the old press; otherwise held would be overwritten and the
    // earlier control would never hear PointerUp.
    if (held.contains(finger)) Up(finger, screen, space);
    engine::Graphic* control = ControlAt(screen, space);
    if (!control) return;
    bool taken = false;
    if (auto* joystick = dynamic_cast<engine::Joystick*>(control)) {
        // A joystick holds one finger; a second finger on it reaches nothing.
        taken = !joystick->IsPressed() && joystick->PointerDown(screen);
    } else if (auto* button = dynamic_cast<engine::Button*>(control)) {
        taken = button->PointerDown();
    } else if (auto* slider = dynamic_cast<engine::Slider*>(control)) {
        taken = slider->Drag(AlongTrack(*slider, screen, space));
    } else if (auto* dropdown = dynamic_cast<engine::Dropdown*>(control)) {
        const int count = static_cast<int>(dropdown->options.size());
        // Wraps round: with 3 options, value 2 goes to (2 + 1) % 3 = 0. The count check keeps an
        // empty list from a modulo by zero.
        if (count > 0) dropdown->Choose((dropdown->value() + 1) % count);
    } else if (auto* field = dynamic_cast<engine::InputField*>(control)) {
        field->Focus();
    }
    // Dropdowns and text fields act at once and leave taken false, so their later moves and lift
    // do nothing.
    if (taken) held[finger] = engine::Ref<engine::Graphic>(*control);
}

void PointerInput::Move(int finger, engine::Vector2 screen, const ScreenSpace& space) {
    auto it = held.find(finger);
    if (it == held.end()) return;
    engine::Graphic* control = it->second.Get();
    if (auto* joystick = dynamic_cast<engine::Joystick*>(control)) {
        joystick->Drag(screen);
    } else if (auto* slider = dynamic_cast<engine::Slider*>(control)) {
        slider->Drag(AlongTrack(*slider, screen, space));
    }
}

void PointerInput::Up(int finger, engine::Vector2 screen, const ScreenSpace& space) {
    auto it = held.find(finger);
    if (it == held.end()) return;
    // Delivers the last position first, so a joystick or slider ends where the finger lifted. Move
    // erases nothing, so the iterator stays valid.
    Move(finger, screen, space);
    // Read before the erase destroys the entry. By the time PointerUp runs, the finger no longer
    // counts as held. A null control fails both casts and is skipped.
    engine::Graphic* control = it->second.Get();
    held.erase(it);
    if (auto* joystick = dynamic_cast<engine::Joystick*>(control)) {
        joystick->PointerUp();
    } else if (auto* button = dynamic_cast<engine::Button*>(control)) {
        // A finger slid off the button before lifting changed its mind: no click.
        button->PointerUp(space.WidgetRect(*button).Contains(screen));
    }
}

void PointerInput::Cancel() {
    for (auto& [finger, control] : held)
        if (auto* joystick = dynamic_cast<engine::Joystick*>(control.Get())) joystick->PointerUp();
        else if (auto* button = dynamic_cast<engine::Button*>(control.Get())) button->PointerUp(false);
    // A later Up for one of these fingers finds no entry and returns, so no control is released
    // twice.
    held.clear();
}

bool PointerInput::PressPause(const ScreenSpace& space) {
    engine::GameObject* object = engine::GameObject::Find("PauseButton");
    engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (!button || !button->IsActiveAndEnabled()) return false;
    // As a finger would: not through the loading screen or another overlay above it.
    const ScreenSpace::Rect rect = space.WidgetRect(*button);
    const engine::Vector2 centre{(rect.min.x + rect.max.x) / 2.0f, (rect.min.y + rect.max.y) / 2.0f};
    // Tests only the centre point, (30, 30) for a rectangle from (10, 20) to (50, 40). Press runs
    // only if ControlAt returns this very button, so a covered or non-interactable one gives
    // false.
    return ControlAt(centre, space) == button && button->Press();
}

} // namespace app
