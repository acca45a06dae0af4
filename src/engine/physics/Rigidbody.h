#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class ForceMode {
    Force,           // applied over the next step, divided by the mass
    Impulse,         // an instant change of momentum
    VelocityChange,  // an instant change of velocity, whatever the mass
    Acceleration,    // applied over the next step, whatever the mass
};

// A body that moves its object under velocity, forces and gravity. Each physics step a
// non-kinematic body integrates (semi-implicit Euler), then is pushed out of the solid
// colliders of static objects, kinematic bodies and character bodies, losing the part of
// its velocity that points into them. Bodies do not push each other and do not turn.
// A kinematic body stays where code puts it. A disabled body, or one on a switched-off
// object, does not move.
class Rigidbody final : public Component {
public:
    Vector3 velocity = Vector3::Zero();
    float mass = 1.0f;
    bool useGravity = true;
    bool isKinematic = false;
    float drag = 0.0f;  // linear damping per second

    Rigidbody();
    ~Rigidbody() override;

    // Ignored on a kinematic body.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // Moves the body to `position` (world) at the next physics step.
    void MovePosition(Vector3 position);

private:
    friend class PhysicsWorld;

    std::uint64_t order = 0;
    Vector3 pendingForce = Vector3::Zero();
    Vector3 pendingAcceleration = Vector3::Zero();
    bool hasTarget = false;
    Vector3 target = Vector3::Zero();
    Vector3 velocityThisStep = Vector3::Zero();  // what it moved with, before anything stopped it
    std::vector<int> proxies;  // its colliders in the world's current snapshot
};

} // namespace engine
