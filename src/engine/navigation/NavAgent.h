#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

// Walks its object toward a destination on the ground plane, one move per physics step.
// There is no walkable mesh: the way is the straight horizontal line to the destination, and
// the height of the destination is ignored.
//
// Each physics step, while enabled:
//   - it steers when it has a destination, is not stopped, has a positive speed and is
//     farther than `stoppingDistance` (horizontally) from the destination; it then moves by
//     speed x step, but never closer than `stoppingDistance`, and turns toward its heading by
//     at most angularSpeed x step degrees when `updateRotation` is set;
//   - an object with a CharacterController is moved through the controller's SimpleMove, every
//     step and with zero speed when not steering, so it slides along walls and stays on the
//     ground; any other object has its transform moved directly, and only while steering.
// `velocity()` is the movement of the last step per second (the controller's, falls included).
class NavAgent : public Component {
public:
    float speed = 3.5f;             // units per second
    float stoppingDistance = 0.0f;  // horizontal units short of the destination where it halts
    float angularSpeed = 360.0f;    // degrees per second
    bool updateRotation = true;
    bool isStopped = false;         // holds the agent where it is; the destination is kept

    void SetDestination(Vector3 target);
    void ResetPath();  // forgets the destination
    bool hasPath() const { return hasDestination; }
    Vector3 destination() const { return target; }
    // Horizontal distance from the object to the destination; 0 without one.
    float remainingDistance() const;
    Vector3 velocity() const { return lastVelocity; }

    void OnPhysicsStep() override;
    void OnDisable() override;

private:
    Vector3 target = Vector3::Zero();
    bool hasDestination = false;
    Vector3 lastVelocity = Vector3::Zero();
};

} // namespace engine
