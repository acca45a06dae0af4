/*
 * Builds collider volumes in world space and answers geometric questions about them. The factories
 * fill the fields that the other methods read: the swept kinds use the core segment and radius,
 * boxes the centre, axes and half extents. Box points convert both ways through the same three
 * axes.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>

namespace engine {

Shape Shape::Sphere(Vector3 center, float radius) {
    Shape s;
    s.kind = Kind::Sphere;
    // Equal ends let a sphere go through the capsule code unchanged.
    s.p0 = s.p1 = s.center = center;
    s.radius = radius;
    return s;
}

Shape Shape::Capsule(Vector3 p0, Vector3 p1, float radius) {
    Shape s;
    s.kind = Kind::Capsule;
    s.p0 = p0;
    s.p1 = p1;
    s.center = (p0 + p1) * 0.5f;
    s.radius = radius;
    return s;
}

Shape Shape::Box(Vector3 center, Quaternion rotation, Vector3 halfExtents) {
    const Vector3 axes[3] = {rotation * Vector3::Right(), rotation * Vector3::Up(), rotation * Vector3::Forward()};
    return Box(center, axes, halfExtents);
}

Shape Shape::Box(Vector3 center, const Vector3 (&axes)[3], Vector3 halfExtents) {
    Shape s;
    s.kind = Kind::Box;
    s.center = s.p0 = s.p1 = center;
    for (int i = 0; i < 3; ++i) s.axes[i] = axes[i];
    s.half = halfExtents;
    return s;
}

Bounds Shape::bounds() const {
    if (IsSwept()) {
        return {{std::min(p0.x, p1.x) - radius, std::min(p0.y, p1.y) - radius, std::min(p0.z, p1.z) - radius},
                {std::max(p0.x, p1.x) + radius, std::max(p0.y, p1.y) + radius, std::max(p0.z, p1.z) + radius}};
    }
    // Each world axis sums how far the three half extents reach along it, absolute so that no sign
    // cancels. A unit-half cube turned 45 degrees about y reaches 0.707 + 0.707 = 1.414 in x.
    const Vector3 reach{
        half.x * std::fabs(axes[0].x) + half.y * std::fabs(axes[1].x) + half.z * std::fabs(axes[2].x),
        half.x * std::fabs(axes[0].y) + half.y * std::fabs(axes[1].y) + half.z * std::fabs(axes[2].y),
        half.x * std::fabs(axes[0].z) + half.y * std::fabs(axes[1].z) + half.z * std::fabs(axes[2].z),
    };
    return {center - reach, center + reach};
}

// Moves the segment ends and the centre together, since every kind keeps all three filled.
Shape Shape::Translated(Vector3 offset) const {
    Shape s = *this;
    s.p0 += offset;
    s.p1 += offset;
    s.center += offset;
    return s;
}

Vector3 Shape::ToBox(Vector3 world) const {
    // The dot products undo the rotation only while the axes are unit length and perpendicular.
    // With default axes and centre (5, 0, 0), world (6, 2, 0) gives (1, 2, 0).
    const Vector3 d = world - center;
    return {Vector3::Dot(d, axes[0]), Vector3::Dot(d, axes[1]), Vector3::Dot(d, axes[2])};
}

Vector3 Shape::FromBox(Vector3 local) const {
    return center + axes[0] * local.x + axes[1] * local.y + axes[2] * local.z;
}

} // namespace engine
