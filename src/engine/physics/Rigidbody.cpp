/*
 * Collects what acts on a body between physics steps. Impulses and velocity changes alter the
 * velocity at once, while forces, accelerations and a target position wait in fields for the step.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// One NaN or infinity would persist in every later sum, so such input is dropped whole.
bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
} // namespace

Rigidbody::Rigidbody() { Engine::Current().physics().Register(*this); }

Rigidbody::~Rigidbody() {
    // The engine may already be gone when a body is destroyed.
    if (Engine::Exists()) Engine::Current().physics().Unregister(*this);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (isKinematic || !IsFinite(force)) return;
    switch (mode) {
        case ForceMode::Force: pendingForce += force; break;
        case ForceMode::Acceleration: pendingAcceleration += force; break;
        case ForceMode::Impulse: velocity += force / PhysicsWorld::EffectiveMass(mass); break;
        case ForceMode::VelocityChange: velocity += force; break;
    }
}

// Works on kinematic bodies too; a second call before the step replaces the first target.
void Rigidbody::MovePosition(Vector3 position) {
    if (!IsFinite(position)) return;
    hasTarget = true;
    target = position;
}

} // namespace engine
