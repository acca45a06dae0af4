/*
 * Steers an object in a straight horizontal line, working out one displacement per physics step.
 * That displacement goes to an enabled CharacterController as a speed, or else straight into the
 * transform. SetDestination and ResetPath only record the goal, which takes effect at the next
 * step.
 */
#include "engine/navigation/NavAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CharacterController.h"

namespace engine {

void NavAgent::SetDestination(Vector3 value) {
    target = value;
    hasDestination = true;
}

// The old target value stays stored; hasDestination alone decides whether it counts.
void NavAgent::ResetPath() { hasDestination = false; }

float NavAgent::remainingDistance() const {
    if (!hasDestination) return 0.0f;
    const Vector3 at = transform().position();
    return std::hypot(target.x - at.x, target.z - at.z);
}

void NavAgent::OnPhysicsStep() {
    const float dt = Time::DeltaTime();
    Transform& self = transform();
    const Vector3 at = self.position();
    const Vector3 toTarget{target.x - at.x, 0.0f, target.z - at.z};
    const float distance = std::hypot(toTarget.x, toTarget.z);

    Vector3 step = Vector3::Zero();
    const float stop = std::max(0.0f, stoppingDistance);  // a negative one stops on the spot
    // Requiring distance above stop, which is at least 0, also keeps the division by distance
    // below away from zero.
    const bool steering = hasDestination && !isStopped && speed > 0.0f && distance > stop && dt > 0.0f;
    if (steering) {
        // At speed 3.5 and dt 0.02 the limit is 0.07; with only 0.05 left before the stopping
        // distance, it moves 0.05.
        const float advance = std::min(speed * dt, distance - stop);
        step = toTarget * (advance / distance);
        if (updateRotation) {
            // An empty result, as for a tiny toTarget, leaves the rotation unchanged while the
            // move still happens.
            if (const auto heading = Quaternion::TryLookRotation(toTarget))
                self.SetRotation(Quaternion::RotateTowards(self.rotation(), *heading, angularSpeed * dt));
        }
    }

    if (CharacterController* body = gameObject().GetComponent<CharacterController>(); body && body->enabled()) {
        body->SimpleMove(dt > 0.0f ? step / dt : Vector3::Zero());
        lastVelocity = body->velocity();
        return;
    }
    if (steering) self.SetPosition(at + step);
    lastVelocity = dt > 0.0f ? step / dt : Vector3::Zero();
}

void NavAgent::OnDisable() { lastVelocity = Vector3::Zero(); }

} // namespace engine
