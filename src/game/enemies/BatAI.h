#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

// A flying creature on a rigid body that follows a chain of waypoints: the target object and
// its active descendants, depth first, taken 0.2 s after the first frame. It steers toward
// waypoint 1, 2, ... up to a top speed, faces its flight, and takes the next waypoint within
// `tolerance`; a ray that meets a "Stalactite" near the waypoint skips one more. With `hasEnd`
// it loops back to waypoint 1; without, it stops steering after the last. A bat without
// target or body never steers.
class BatAI : public engine::Component {
public:
    static constexpr float StartDelay = 0.2f;  // seconds
    static constexpr float RayLength = 50.0f;

    engine::Ref<engine::GameObject> target;
    float maxSpeed = 5.0f;
    float rotationFactor = 100.0f;
    bool hasEnd = false;

    std::int32_t CurrentNode() const { return currentNode; }
    const std::vector<engine::Ref<engine::GameObject>>& TargetPath() const { return targetPath; }
    engine::Vector3 Velocity() const { return velocity; }

    void OnFirstFrame() override;
    void OnPhysicsStep() override;

private:
    engine::Routine waitToStart();
    void MoveBat();
    engine::Vector3 MoveTowardsTarget(engine::Vector3 to) const;
    engine::GameObject* Waypoint(std::int32_t index) const;

    std::vector<engine::Ref<engine::GameObject>> targetPath;
    std::int32_t currentNode = 1;
    engine::Vector3 acceleration = engine::Vector3::Zero();
    engine::Vector3 velocity = engine::Vector3::Zero();
    float distance = 0.0f;
    float tolerance = 2.0f;
    engine::Ref<engine::Rigidbody> rigidBody;
    bool executeUpdate = false;
    engine::RaycastHit hit;
};
