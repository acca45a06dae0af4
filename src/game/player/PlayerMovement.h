#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"

class PlayerBehaviour;

// Moves the player from the HUD's two joysticks every physics step: the move joystick walks
// relative to the camera pivot and turns the player, the rotate joystick swings the pivot. It
// also runs the sprint and its recharge, feeds "MovementSpeed" and fills the sprint images.
// After each frame it undoes any height change of the last physics step.
class PlayerMovement : public engine::Component {
public:
    engine::Ref<engine::CharacterController> characterController;
    // The camera pivot: its forward and right are the walking frame.
    engine::Ref<engine::Transform> horizontalCameraMovement;
    bool canMove = true;
    bool canRotate = true;
    float moveVelocity = 5.0f;       // units per second at full tilt; also the turn rate
    float rotationVelocity = 100.0f; // pivot degrees per second at full tilt
    float sprintDuration = 8.0f;     // seconds
    float sprintCooldown = 8.0f;     // seconds of recharge

    float MouseSensivity() const { return mouseSensivity; }
    void SetMouseSensivity(float value) { mouseSensivity = value; }

    float CurrentSprintTime() const { return currentSprintTime; }
    float CurrentCooldownTime() const { return currentCooldownTime; }
    float MovementSpeed() const { return movementSpeed; }  // the eased blend value

    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnAfterFrame() override;

private:
    void Move(PlayerBehaviour& hub, engine::Vector2 direction);
    void FillSprintImages(const PlayerBehaviour& hub) const;

    float currentSprintTime = 0.0f;
    float currentCooldownTime = 0.0f;
    float movementSpeedFactor = 0.0f;  // this step's blend target
    float movementSpeed = 0.0f;
    engine::Vector3 newMoveFactor = engine::Vector3::Zero();
    engine::Vector3 characterControllerMoveFactor = engine::Vector3::Zero();
    engine::Vector3 previousPosition = engine::Vector3::Zero();
    engine::Vector3 currentPosition = engine::Vector3::Zero();
    float mouseSensivity = 0.1f;  // kept for the options panel; movement does not read it
};
