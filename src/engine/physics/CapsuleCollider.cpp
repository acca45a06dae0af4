/*
 * Turns the settings and the object's pose into a world-space capsule, given as two core end
 * points and a radius.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

Shape CapsuleCollider::WorldShape() const {
    const Pose pose = WorldPose();
    const int axis = direction >= 0 && direction <= 2 ? direction : 1;
    const float s[3] = {std::fabs(pose.scale.x), std::fabs(pose.scale.y), std::fabs(pose.scale.z)};
    const Vector3 local[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    const float r = std::fabs(radius) * across;
    // The caps come off the half height: at unit scale, height 2 and radius 0.5 leave a core of
    // 0.5 each way.
    const float core = std::max(0.0f, std::fabs(height) * s[axis] * 0.5f - r);
    const Vector3 c = pose.Point(center);
    const Vector3 along = pose.rotation * local[axis] * core;
    return Shape::Capsule(c - along, c + along, r);
}

} // namespace engine
