#include "presentation/CameraCollisionManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "player/PlayerBehaviour.h"

namespace {
constexpr const char* AvoidTag = "AvoidCameraCollision";
constexpr float NearClipDistance = 1.0f;
} // namespace

void CameraCollisionManager::OnCreate() {
    // A trigger only hears static scenery when a body is on its side; the camera moves with the
    // rig, so it rides on a kinematic one unless the scene gave it a body already.
    if (!gameObject().GetComponentInParent<engine::Rigidbody>()) {
        auto& body = gameObject().AddComponent<engine::Rigidbody>();
        body.isKinematic = true;
        body.useGravity = false;
    }
}

void CameraCollisionManager::OnFirstFrame() {
    if (nearTransformAndroid) nearTransform = nearTransformAndroid;
    if (farTransformAndroid) farTransform = farTransformAndroid;
    if (mainCamera) mainCamera->nearClipPlane = NearClipDistance;
}

void CameraCollisionManager::OnPhysicsStep() {
    const float delta = engine::Time::DeltaTime();
    currentTime += delta;

    PlayerBehaviour* player = PlayerBehaviour::Instance();
    if (player) {
        currentPosition = player->transform().position();
        currentRotation = player->transform().rotation();
    }
    // Without a player hub nobody moves or turns.
    canDoReverse = player && (currentPosition != lastPosition || currentRotation != lastRotation);

    const float fraction = delta * lerpVelocity;
    if (goNear) {
        if (nearTransform) EaseToward(*nearTransform, fraction);
    } else if (currentTime > timeToChangeState && canDoReverse) {
        if (farTransform) EaseToward(*farTransform, fraction);
    }

    lastPosition = currentPosition;
    lastRotation = currentRotation;
}

void CameraCollisionManager::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag(AvoidTag)) return;
    currentTime = 0.0f;
    goNear = true;
}

void CameraCollisionManager::OnTriggerExit(engine::Collider& /*other*/) {
    // Whatever the collider, an avoided one included: leaving it ends the pull-in.
    goNear = false;
}

void CameraCollisionManager::EaseToward(const engine::Transform& pose, float fraction) {
    engine::Transform& camera = transform();
    camera.SetLocalPosition(engine::Vector3::Slerp(camera.localPosition(), pose.localPosition(), fraction));
    camera.SetLocalRotation(engine::Quaternion::Slerp(camera.localRotation(), pose.localRotation(), fraction));
}
