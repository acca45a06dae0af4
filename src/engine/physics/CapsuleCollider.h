#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule around `center` (object space): `height` from end to end, both end caps
// included, along the object's X, Y or Z axis (`direction` 0, 1 or 2; anything else counts as
// Y). A height below twice the radius gives a sphere.
class CapsuleCollider final : public Collider {
public:
    Vector3 center = Vector3::Zero();
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    Shape WorldShape() const override;
};

} // namespace engine
