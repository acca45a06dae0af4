#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A ball around `center` (object space). The radius grows with the largest axis of the scale.
class SphereCollider final : public Collider {
public:
    Vector3 center = Vector3::Zero();
    float radius = 0.5f;

    Shape WorldShape() const override;
};

} // namespace engine
