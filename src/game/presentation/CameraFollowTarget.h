#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

// Moves the camera rig after its target every physics step, keeping the offset the scene set
// up. The rig's rotation belongs to the player's movement, which turns it with the rotate
// joystick, so it is never touched here.
class CameraFollowTarget : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    float positionSpeed = 0.5f;  // interpolation fraction per physics step, 0.01..1; not scaled by the step delta
    float rotationSpeed = 0.1f;  // kept with the scene values; the rig does not turn here
    engine::Vector3 cameraOffset = engine::Vector3::Zero();
    engine::Vector3 newPosition = engine::Vector3::Zero();

    void OnFirstFrame() override;
    void OnPhysicsStep() override;
};
