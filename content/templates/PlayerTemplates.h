#pragma once

namespace engine {
class GameObject;
class Transform;
struct Vector3;
} // namespace engine

namespace content {

// Template paths.
inline constexpr const char* PlayerTemplate = "Player/Gorvo";
inline constexpr const char* CameraRigTemplate = "Player/CameraRig";

// Registers the player and camera-rig templates and the player's state callbacks.
void RegisterPlayerTemplates();

// The player at `position` with the camera rig following it, wired to each other as a scene
// wires them: the rig is the player's walking frame and turns with the rotate joystick.
// Null (and logged) when the templates are not registered.
engine::GameObject* SpawnPlayerWithCamera(const engine::Vector3& position);

} // namespace content
