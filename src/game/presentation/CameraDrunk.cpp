/*
 * Sways the camera for a while after a drink, then puts its pitch and roll back.
 * IncrementLevelOfDrunk starts or prolongs the effect, and OnPhysicsStep picks Sway or Restore by
 * isDrunk. The setSober flag, raised by Sway, tells Restore that there is a tilt to undo.
 */
#include "presentation/CameraDrunk.h"

#include "core/SceneSingleton.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "presentation/PostProcessingManager.h"

namespace {
constexpr float LevelPerDrink = 0.5f;
constexpr float MaxLevel = 2.0f;
} // namespace

void CameraDrunk::OnCreate() { RegisterSceneSingleton(instance, *this); }

void CameraDrunk::OnFirstFrame() {
    // The rest pose comes from the far marker, not from the camera's own angles.
    if (cameraFarTransformMobile) initialEulerAngles = cameraFarTransformMobile->eulerAngles();
}

// From 0, four drinks reach the cap of 2; a fifth just restarts the sobering clock.
void CameraDrunk::IncrementLevelOfDrunk() {
    isDrunk = true;
    levelOfDrunk = engine::Mathf::Clamp(levelOfDrunk + LevelPerDrink, 0.0f, MaxLevel);
    currentDrunkedTime = 0.0f;
}

void CameraDrunk::OnPhysicsStep() {
    if (isDrunk)
        Sway(engine::Time::DeltaTime());
    else
        Restore();
}

void CameraDrunk::Sway(float delta) {
    if (cameraCollisionManager) cameraCollisionManager->SetEnabled(false);
    setSober = true;

    currentTime.x += delta;
    currentTime.y += delta;
    currentDrunkedTime += delta;

    // The step that sobers still sways.
    if (currentDrunkedTime >= static_cast<float>(timeToBeSober)) isDrunk = false;

    // Pitch and roll reverse on separate timers, so the two swings can drift apart.
    if (currentTime.x >= timeToChangeDirection.x) {
        currentTime.x = 0.0f;
        velocity.x = -velocity.x;
    }
    if (currentTime.y >= timeToChangeDirection.y) {
        currentTime.y = 0.0f;
        velocity.y = -velocity.y;
    }

    // The y parts of velocity and timer drive the z angle, which is roll. A velocity of 2 at level
    // 1.5 turns 3 degrees per second.
    transform().Rotate({delta * velocity.x * levelOfDrunk, 0.0f, delta * velocity.y * levelOfDrunk});
}

void CameraDrunk::Restore() {
    // Runs on each sober step, so a collision manager disabled elsewhere is switched on again
    // here.
    if (cameraCollisionManager) cameraCollisionManager->SetEnabled(true);
    currentEulerAngles = transform().eulerAngles();
    if (!setSober) return;

    // Only pitch and roll are restored, so only they are compared: the rig turns the yaw. The
    // differences are wrapped, since an angle just below 360 reads the same as 0.
    const engine::Vector2 off{engine::Mathf::DeltaAngle(initialEulerAngles.x, currentEulerAngles.x),
                              engine::Mathf::DeltaAngle(initialEulerAngles.z, currentEulerAngles.z)};
    // The flag clears on a later step than the correction below, once the angles read back as
    // restored.
    if (off == engine::Vector2::Zero()) {
        setSober = false;
        return;
    }
    if (PostProcessingManager* looks = PostProcessingManager::Instance()) looks->SetHighStatus(false);
    // Set in one step, without easing, and with the current yaw kept.
    transform().SetEulerAngles({initialEulerAngles.x, currentEulerAngles.y, initialEulerAngles.z});
}

void CameraDrunk::WireOperations(engine::Wiring& wiring) {
    wiring.Add("IncrementLevelOfDrunk", this, &CameraDrunk::IncrementLevelOfDrunk);
}
