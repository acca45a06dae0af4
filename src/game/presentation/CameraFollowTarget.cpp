/*
 * Stores the rig's offset from its target once, then each physics step moves part of the way
 * towards target plus offset.
 */
#include "presentation/CameraFollowTarget.h"

void CameraFollowTarget::OnFirstFrame() {
    if (!target) return;
    cameraOffset = transform().position() - target->position();
}

void CameraFollowTarget::OnPhysicsStep() {
    if (!target) return;
    newPosition = target->position() + cameraOffset;
    transform().SetPosition(engine::Vector3::Slerp(transform().position(), newPosition, positionSpeed));
}
