#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;

// What a ray cast met. The collider is held by handle, so a hit kept in a field reads empty
// once that collider is gone.
struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;      // the surface normal at the point, facing the ray
    float distance = 0;  // from the ray's origin to the point
};

} // namespace engine
