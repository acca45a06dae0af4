#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// A half-line: where it starts and the way it goes.
struct Ray {
    Vector3 origin;
    Vector3 direction;
};

} // namespace engine
