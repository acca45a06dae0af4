/*
 * Describes a box by its two corners and derives its measures and overlap tests from them. The
 * tests expect min to be no greater than max on each axis. BroadPhase uses IsFinite to keep boxes
 * with NaN or infinite corners out of its lists.
 */
#pragma once

#include <cmath>

#include "engine/math/Vector3.h"

namespace engine {

// An axis-aligned box in world space.
struct Bounds {
    Vector3 min;
    Vector3 max;

    Vector3 center() const { return (min + max) * 0.5f; }
    Vector3 size() const { return max - min; }
    Vector3 extents() const { return (max - min) * 0.5f; }

    // Touching boxes intersect.
    bool Intersects(const Bounds& other) const {
        // One separated axis is enough to rule out contact, and a NaN corner makes the result
        // false.
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
               min.z <= other.max.z && other.min.z <= max.z;
    }
    bool Contains(Vector3 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
               point.z <= max.z;
    }
    bool Encloses(const Bounds& inner) const { return Contains(inner.min) && Contains(inner.max); }
    // Each face moves by amount, so 0.5 turns a size of 1 into 2.
    Bounds Expanded(float amount) const {
        const Vector3 grow{amount, amount, amount};
        return {min - grow, max + grow};
    }
    bool IsFinite() const {
        return std::isfinite(min.x) && std::isfinite(min.y) && std::isfinite(min.z) && std::isfinite(max.x) &&
               std::isfinite(max.y) && std::isfinite(max.z);
    }
};

} // namespace engine
