/*
 * Turns stick input into a displacement per physics step, then into an animation blend and a
 * sprint gauge. OnPhysicsStep brackets the work between two position samples, and OnAfterFrame
 * compares them to restore the height. Inside Move, the hub's attack, hurt, roll and sprint flags
 * choose the speed. Two clocks carry the sprint from step to step: one counts sprint time used,
 * the other the recharge reached, and FillSprintImages shows whichever applies.
 */
#include "player/PlayerMovement.h"

#include "core/GlobalVariables.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Joystick.h"
#include "player/PlayerBehaviour.h"
#include "ui/GameUIManager.h"

using engine::Vector3;

namespace {
constexpr float DeadZone = 0.2f;
constexpr float SlowedFactor = 0.2f;  // attacking or hurt
constexpr float FastFactor = 1.5f;    // sprinting or rolling
constexpr float SprintBlend = 2.0f;
constexpr float BlendRate = 10.0f;
} // namespace

void PlayerMovement::OnFirstFrame() {
    // The first sprint is available at once, with the images full.
    currentCooldownTime = sprintCooldown;
}

void PlayerMovement::OnPhysicsStep() {
    // Sampled even when the game is over or evolving, so that OnAfterFrame compares the two ends
    // of the same step and not a stale pair.
    previousPosition = transform().position();
    if (!GlobalVariables::GameOver && !GlobalVariables::IsEvolving) {
        GameUIManager* hud = GameUIManager::Instance();
        PlayerBehaviour* hub = PlayerBehaviour::Instance();
        // With canMove off, Move is skipped whole: the sprint clocks, the blend and the images
        // hold their last values.
        if (hud && hub && canMove) {
            if (engine::Joystick* stick = hud->MoveJoystick()) Move(*hub, stick->Direction());
        }
        if (hud && canRotate && horizontalCameraMovement) {
            if (engine::Joystick* stick = hud->RotateJoystick()) {
                // No dead zone here. Full tilt at 100 degrees per second over a 0.02 s step swings
                // the pivot 2 degrees.
                const float degrees = stick->Direction().x * engine::Time::DeltaTime() * rotationVelocity;
                horizontalCameraMovement->Rotate({0.0f, degrees, 0.0f}, engine::Space::Self);
            }
        }
    }
    currentPosition = transform().position();
}

void PlayerMovement::Move(PlayerBehaviour& hub, engine::Vector2 direction) {
    const float dt = engine::Time::DeltaTime();
    engine::Animator* animator = hub.PlayerAnimator();
    // Comes before the dead-zone test, so a resting stick gets it too.
    if (characterController) characterController->SimpleMove(engine::PhysicsWorld::Gravity * dt);

    const float tilt = direction.Magnitude();
    if (tilt <= DeadZone || GlobalVariables::IsEvolving) {
        movementSpeedFactor = 0.0f;
        characterControllerMoveFactor = Vector3::Zero();
    } else {
        if (animator && animator->CurrentStateName() == "DanceBlendTree") animator->SetTrigger("MoveTrigger");

        // A roll follows the player's own facing and ignores the stick's direction. FastFactor is
        // already included here, which is why the roll case below adds no factor.
        if (hub.isRolling) {
            newMoveFactor = transform().forward() * (moveVelocity * dt * FastFactor);
        } else {
            const Vector3 forward = horizontalCameraMovement ? horizontalCameraMovement->forward() : Vector3::Forward();
            const Vector3 right = horizontalCameraMovement ? horizontalCameraMovement->right() : Vector3::Right();
            newMoveFactor = forward * (direction.y * moveVelocity * dt) + right * (direction.x * moveVelocity * dt);
            // The turn covers a share of the remaining angle: at velocity 5 and a 0.02 s step, a
            // tenth.
            if (auto look = engine::Quaternion::TryLookRotation(newMoveFactor, transform().up()))
                transform().SetRotation(engine::Quaternion::Lerp(transform().rotation(), *look, dt * moveVelocity));
        }

        // The order sets priority: an attack or a hurt slows even a roll or a sprint, while the
        // blend still gets the full tilt.
        if (hub.isAttacking || hub.isBeingHitted) {
            characterControllerMoveFactor = newMoveFactor * SlowedFactor;
            movementSpeedFactor = tilt;
        } else if (hub.isRolling) {
            characterControllerMoveFactor = newMoveFactor;
            movementSpeedFactor = tilt;
        } else if (hub.doSprint && currentSprintTime < sprintDuration) {
            currentSprintTime += dt;
            characterControllerMoveFactor = newMoveFactor * FastFactor;
            movementSpeedFactor = SprintBlend;
            if (currentCooldownTime > 0.0f) currentCooldownTime -= dt;
        } else {
            // Walking pays it back: 3 s after that sprint the recharge is at 8 again and the used
            // time is cleared. If the sprint flag stays set after a full sprint, the used time
            // holds until the recharge completes, which keeps the sprint from restarting early.
            if (currentCooldownTime >= sprintCooldown) {
                currentSprintTime = 0.0f;
            } else {
                currentCooldownTime += dt;
                if (currentSprintTime > 0.0f && !hub.doSprint) currentSprintTime -= dt;
            }
            characterControllerMoveFactor = newMoveFactor;
            movementSpeedFactor = tilt;
        }
    }

    if (characterController) characterController->Move(characterControllerMoveFactor);
    // Closes a share of the gap per step: from 0 toward 2 with 0.02 s steps it reads 0.4, then
    // 0.72. The clamp stops an overshoot on steps longer than 0.1 s.
    movementSpeed += (movementSpeedFactor - movementSpeed) * engine::Mathf::Clamp01(dt * BlendRate);
    if (animator) animator->SetFloat("MovementSpeed", movementSpeed);
    FillSprintImages(hub);
}

void PlayerMovement::FillSprintImages(const PlayerBehaviour& hub) const {
    GameUIManager* hud = GameUIManager::Instance();
    if (!hud) return;
    float fill = 1.0f;
    // Drains while sprinting (2 s of 8 used gives 0.75) and refills with the recharge otherwise (2
    // s of 8 gives 0.25).
    if (hub.doSprint && currentSprintTime < sprintDuration)
        fill = 1.0f - currentSprintTime / sprintDuration;
    else if (currentCooldownTime < sprintCooldown)
        fill = currentCooldownTime / sprintCooldown;
    for (const auto& image : hud->SprintCooldownImages())
        if (image) image->SetFillAmount(fill);
}

void PlayerMovement::OnAfterFrame() {
    // Any height change of the last physics step, the fall included, is undone before drawing.
    if (previousPosition.y != currentPosition.y) {
        // Read afresh so that x and z keep their current values and y alone goes back.
        const Vector3 now = transform().position();
        transform().SetPosition({now.x, previousPosition.y, now.z});
    }
}
