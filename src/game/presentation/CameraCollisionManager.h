#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/Camera.h"

// On the game camera inside the rig: eases the camera's local pose between a far and a near
// marker. A contact of its trigger with scenery pulls it in at once; it eases back out only
// after the contact ended, 0.5 s after the last contact began, and while the player moves or
// turns, so a standing player keeps the camera wherever it is.
class CameraCollisionManager : public engine::Component {
public:
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Collider> collider;  // the camera's trigger; contacts arrive through the hooks
    engine::Ref<engine::Transform> nearTransform;
    engine::Ref<engine::Transform> farTransform;
    engine::Ref<engine::Transform> farTransformAndroid;   // optional; replaces farTransform at the first frame
    engine::Ref<engine::Transform> nearTransformAndroid;  // optional; replaces nearTransform at the first frame
    float lerpVelocity = 2.0f;       // the fraction per step is the step delta times this
    float timeToChangeState = 0.5f;  // seconds after the last contact began before easing out
    bool goNear = false;
    bool canDoReverse = true;
    float currentTime = 0.0f;
    engine::Vector3 currentPosition = engine::Vector3::Zero();
    engine::Vector3 lastPosition = engine::Vector3::Zero();
    // All zero, not identity: the first step always counts as a turn.
    engine::Quaternion currentRotation{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Quaternion lastRotation{0.0f, 0.0f, 0.0f, 0.0f};

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void EaseToward(const engine::Transform& pose, float fraction);
};
