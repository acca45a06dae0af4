#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;

// A solid contact as one side sees it: the other collider and its object, the velocity of this
// side relative to the other (this minus other, as they moved in the step, before either was
// stopped), where they touch, and the normal pointing from the other collider toward this one.
struct Collision {
    Ref<Collider> collider;
    Ref<GameObject> gameObject;
    Vector3 relativeVelocity;
    Vector3 point;
    Vector3 normal;
};

} // namespace engine
