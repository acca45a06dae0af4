#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/Shape.h"

namespace engine {

// How two volumes meet.
struct ContactPoint {
    Vector3 point;          // where they touch (between the surfaces when apart)
    Vector3 normal;         // unit, from b toward a: moving a along it separates them
    float separation = 0;   // gap between the surfaces; negative when they overlap, by that depth
};

// Exact tests between sphere/capsule volumes and oriented boxes.
class NarrowPhase {
public:
    // Always answers, near or far. Between two boxes the separation is the widest gap along
    // the separating axes, which is exact for faces and slightly short of the true distance
    // for boxes that face each other with edges or corners.
    static ContactPoint Contact(const Shape& a, const Shape& b);
    // Touching counts as overlapping.
    static bool Overlap(const Shape& a, const Shape& b) { return Contact(a, b).separation <= 0.0f; }

    // The first point where a ray from `origin` along the unit `direction` enters the shape,
    // within maxDistance. A ray that starts inside the shape does not hit it.
    static bool Raycast(const Shape& shape, Vector3 origin, Vector3 direction, float maxDistance, float& distance,
                        Vector3& normal);

    static Vector3 ClosestPointOnSegment(Vector3 point, Vector3 a, Vector3 b);
    // The closest pair of points of segments p0..p1 and q0..q1. For parallel segments that
    // overlap, the pair in the middle of the overlap.
    static void ClosestPointsOfSegments(Vector3 p0, Vector3 p1, Vector3 q0, Vector3 q1, Vector3& onP, Vector3& onQ);
};

} // namespace engine
