/*
 * Turns the collider's object-space ball into a world sphere.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

Shape SphereCollider::WorldShape() const {
    const Pose pose = WorldPose();
    // Absolute values allow mirrored scales: (1, -3, 2) turns radius 0.5 into 1.5.
    const float scale = std::max({std::fabs(pose.scale.x), std::fabs(pose.scale.y), std::fabs(pose.scale.z)});
    return Shape::Sphere(pose.Point(center), std::fabs(radius) * scale);
}

} // namespace engine
