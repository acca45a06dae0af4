#pragma once

#include <array>

#include "engine/math/Color.h"

class ChristmanSkinManager;

namespace engine {
class GameObject;
class Transform;
struct Vector3;
} // namespace engine

namespace content {

// Template paths.
inline constexpr const char* PlayerTemplate = "Player/Gorvo";
inline constexpr const char* CameraRigTemplate = "Player/CameraRig";

// The four forms, in ladder order: model name, state machine and the colour the window draws.
struct GorvoForm {
    const char* name;
    const char* controller;
    engine::Color color;
};
inline constexpr std::array<GorvoForm, 4> GorvoForms = {{
    {"Normal", "Animators/GorvoNormal", {0.95f, 0.45f, 0.05f}},
    {"InvertedJacket", "Animators/GorvoInvertedJacket", {0.15f, 0.75f, 0.95f}},
    {"Pig", "Animators/GorvoPig", {0.98f, 0.45f, 0.70f}},
    {"ArmorPig", "Animators/GorvoArmorPig", {0.70f, 0.20f, 0.90f}},
}};

// The costume's pieces on the first form's model.
inline constexpr const char* CostumeHatName = "ChristmasHat";
inline constexpr const char* CostumeWeaponName = "CandyCane";
inline constexpr const char* CostumeBeardName = "ChristmasBeard";

// Registers the player, camera-rig and "Skins/Test" templates and the player's state callbacks.
void RegisterPlayerTemplates();

// The player at `position` with the camera rig following it, wired to each other as a scene
// wires them: the rig is the player's walking frame and turns with the rotate joystick.
// Null (and logged) when the templates are not registered.
engine::GameObject* SpawnPlayerWithCamera(const engine::Vector3& position);

// Points the costume pickup at the costume's pieces on that player and at his usual weapon.
void DressCostumePickup(ChristmanSkinManager& pickup, const engine::GameObject& player);

} // namespace content
