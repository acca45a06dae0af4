#include "app/Fingers.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "ui/GameUIManager.h"

namespace app {

namespace {

void Steer(engine::Joystick* joystick, engine::Vector2 direction) {
    if (!joystick) return;
    if (direction.SqrMagnitude() == 0.0f) {
        joystick->PointerUp();
        return;
    }
    // A floating joystick appears under the finger; the drag sets the direction.
    const engine::Vector2 down{100.0f, 100.0f};
    if (!joystick->IsPressed()) joystick->PointerDown(down);
    joystick->Drag(joystick->PressPosition() + direction * joystick->radius);
}

// The first button of an active object of that name. The drivers ask every frame: this reads the
// engine's index of buttons rather than walking every object.
engine::Button* FindButton(std::string_view name) {
    for (engine::Button* button : engine::Engine::Current().FindAll<engine::Button>()) {
        const engine::GameObject& object = button->gameObject();
        if (!object.IsDestroyRequested() && object.name() == name) return button;
    }
    return nullptr;
}

} // namespace

void Fingers::Move(engine::Vector2 direction) {
    if (GameUIManager* hud = GameUIManager::Instance()) Steer(hud->MoveJoystick(), direction);
}

void Fingers::Rotate(engine::Vector2 direction) {
    if (GameUIManager* hud = GameUIManager::Instance()) Steer(hud->RotateJoystick(), direction);
}

bool Fingers::Press(std::string_view button) {
    engine::Button* b = FindButton(button);
    return b && b->Press();
}

bool Fingers::Hold(std::string_view button) {
    engine::Button* b = FindButton(button);
    return b && b->PointerDown();
}

bool Fingers::IsShown(std::string_view button) {
    engine::Button* b = FindButton(button);
    return b && b->IsActiveAndEnabled();
}

bool Fingers::Release(std::string_view button) {
    engine::Button* b = FindButton(button);
    return b && b->PointerUp();
}

} // namespace app
