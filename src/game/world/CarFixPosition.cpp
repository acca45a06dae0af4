/*
 * Copies the parent's position; an object without a parent stays put.
 */
#include "world/CarFixPosition.h"

#include "engine/core/Transform.h"

void CarFixPosition::OnPhysicsStep() {
    if (const engine::Transform* parent = transform().parent()) transform().SetPosition(parent->position());
}
