/*
 * Compares positions between steps; `lastPosition` starts at zero, so a wheel away from the origin
 * turns on its first step.
 */
#include "world/RotateWheel.h"

#include "engine/core/Transform.h"

void RotateWheel::OnPhysicsStep() {
    currentPosition = transform().position();
    spin = (currentPosition - lastPosition).SqrMagnitude() >= engine::Vector3::kEqualSqrTolerance;
    if (spin) transform().Rotate({velocity, 0.0f, 0.0f}, engine::Space::Self);
    lastPosition = transform().position();
}
