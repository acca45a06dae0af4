#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "presentation/CameraCollisionManager.h"

// The drunk sway of the game camera, a scene singleton. A drink rocks the camera about its
// pitch and roll axes until 30 s after the last one, with the rig's pull-in switched off; then
// it brings pitch and roll back to the far-pose marker's orientation at the first frame, keeps
// the yaw the rig gave it, and asks for the normal post-processing look.
class CameraDrunk : public engine::Component {
public:
    static CameraDrunk* Instance() { return instance.Get(); }

    bool isDrunk = false;
    float levelOfDrunk = 0.0f;                         // 0..2
    engine::Vector2 timeToChangeDirection{2.0f, 3.0f};  // seconds between sign flips: pitch, roll
    engine::Vector2 velocity{4.0f, 5.0f};               // degrees per second: pitch, roll
    int timeToBeSober = 30;                             // seconds after the last drink
    engine::Ref<CameraCollisionManager> cameraCollisionManager;
    engine::Ref<engine::Transform> cameraFarTransformMobile;      // its world angles are the sober reference
    engine::Ref<engine::Transform> cameraFarTransformStandalone;  // kept with the scene values; not read
    engine::Vector2 currentTime = engine::Vector2::Zero();
    float currentDrunkedTime = 0.0f;
    engine::Vector3 initialEulerAngles = engine::Vector3::Zero();
    engine::Vector3 currentEulerAngles = engine::Vector3::Zero();
    bool setSober = false;  // a restore is pending

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

    // Starts or prolongs the sway; each drink adds half a level, up to 2. Also a developer action.
    void IncrementLevelOfDrunk();

protected:
    void WireOperations(engine::Wiring& wiring) override;

private:
    void Sway(float delta);
    void Restore();
    static inline engine::Ref<CameraDrunk> instance;
};
