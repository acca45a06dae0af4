#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

// The camera shake, on the game camera: while `rumble` is on, the camera jitters around its rest
// position every frame and the gamepad rumbles with it. The rumble it counts is any rumble of
// the player's rumble service, whoever started it, and it stops that rumble after `rumbleLimit`
// seconds of running.
class CameraRumble : public engine::Component {
public:
    float shakeAmount = 0.7f;  // radius of the jitter, in local units
    bool rumble = false;
    engine::Ref<engine::Transform> originalPositionStandalone;  // kept with the scene values; not read
    engine::Ref<engine::Transform> originalPositionMobile;      // its local position is the rest position
    engine::Vector3 originalPosition = engine::Vector3::Zero();
    bool doOnce = true;  // kept with the scene values; not read
    float currentRumbeTime = 0.0f;  // seconds of gamepad rumble counted here
    float rumbleLimit = 5.0f;

    // Writing it does nothing else; the next frame acts on it.
    bool Rumble() const { return rumble; }
    void SetRumble(bool value) { rumble = value; }

    // Shake off, camera back at rest, and a running rumble stopped. The rumble count is kept.
    void ResetCameraPosition();

    void OnFirstFrame() override;
    void OnFrame() override;
};
