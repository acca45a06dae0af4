/*
 * Derives the world-space box from the object's pose on each call.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace engine {

Shape BoxCollider::WorldShape() const {
    const Pose pose = WorldPose();
    // Mirrored scales still give non-negative half sizes: 2 at scale -3 gives 3.
    const Vector3 half{std::fabs(size.x * pose.scale.x) * 0.5f, std::fabs(size.y * pose.scale.y) * 0.5f,
                       std::fabs(size.z * pose.scale.z) * 0.5f};
    return Shape::Box(pose.Point(center), pose.rotation, half);
}

} // namespace engine
