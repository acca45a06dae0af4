#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` around `center` (object space), turned with the object and scaled by its
// lossy scale.
class BoxCollider final : public Collider {
public:
    Vector3 center = Vector3::Zero();
    Vector3 size = Vector3::One();

    Shape WorldShape() const override;
};

} // namespace engine
