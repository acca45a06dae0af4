#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Bounds.h"

namespace engine {

// A collider's volume in world space. Spheres and capsules are one kind of volume: every point
// within `radius` of the core segment p0..p1 (a sphere has p0 == p1). A box is oriented: a
// centre, three unit axes and the half extents along them.
struct Shape {
    enum class Kind { Sphere, Capsule, Box };

    Kind kind = Kind::Sphere;
    Vector3 p0;
    Vector3 p1;
    float radius = 0.0f;
    Vector3 center;
    Vector3 axes[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    Vector3 half;

    static Shape Sphere(Vector3 center, float radius);
    static Shape Capsule(Vector3 p0, Vector3 p1, float radius);
    static Shape Box(Vector3 center, Quaternion rotation, Vector3 halfExtents);
    static Shape Box(Vector3 center, const Vector3 (&axes)[3], Vector3 halfExtents);

    bool IsSwept() const { return kind != Kind::Box; }
    Bounds bounds() const;
    Shape Translated(Vector3 offset) const;
    // Box space: coordinates along the box axes, relative to its centre.
    Vector3 ToBox(Vector3 world) const;
    Vector3 FromBox(Vector3 local) const;
};

} // namespace engine
