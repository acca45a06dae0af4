#pragma once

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
