#include "content/ui/GameHud.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "ui/GameUIManager.h"

namespace content {

namespace {

using namespace engine;

Joystick& MakeJoystick(GameObject& canvas, const char* name, Vector2 anchor) {
    Joystick& joystick = GameObject::Create(name, &canvas.transform()).AddComponent<Joystick>();
    joystick.anchor = anchor;
    joystick.size = {360.0f, 360.0f};
    joystick.radius = 80.0f;
    return joystick;
}

Ref<Image> CooldownImage(GameObject& canvas, const char* name, Vector2 anchor) {
    Image& image = GameObject::Create(name, &canvas.transform()).AddComponent<Image>();
    image.anchor = anchor;
    image.size = {90.0f, 90.0f};
    image.fillMethod = Image::FillMethod::Radial;
    return Ref<Image>(image);
}

} // namespace

void BuildGameHud() {
    GameObject& canvas = GameObject::Create("HUD");
    GameUIManager& hud = canvas.AddComponent<GameUIManager>();
    hud.moveJoystick = Ref<Joystick>(MakeJoystick(canvas, "MoveJoystick", {0.2f, 0.25f}));
    hud.rotateJoystick = Ref<Joystick>(MakeJoystick(canvas, "RotateJoystick", {0.8f, 0.25f}));
    hud.comboCooldownImages = {CooldownImage(canvas, "ComboCooldown", {0.88f, 0.55f})};
    hud.sprintCooldownImage = {CooldownImage(canvas, "SprintCooldown", {0.76f, 0.55f})};
    Image& evolutionBar = GameObject::Create("EvolutionBar", &canvas.transform()).AddComponent<Image>();
    evolutionBar.anchor = {0.5f, 0.93f};
    evolutionBar.size = {400.0f, 24.0f};
    evolutionBar.fillMethod = Image::FillMethod::Horizontal;
    hud.evolutionBar = Ref<Image>(evolutionBar);
}

} // namespace content
