#pragma once

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// A closed path through the world positions of its object's direct children, in their order,
// the last joined back to the first. Distances along it wrap: past the end they start again at
// the first point, and a negative one counts back from the end.
//
// With no child it answers its own position and rotation; with one child, or children that all
// stand on one spot (length 0), the first child's position and its own rotation. No answer is
// ever NaN.
class LoopingPath : public Component {
public:
    float length() const;
    Vector3 GetPointAtDistance(float distance) const;
    // Facing along the segment that holds the distance (level segments keep the up axis up). A
    // segment straight up or down keeps the path's own rotation.
    Quaternion GetRotationAtDistance(float distance) const;
    // Both at once, for a follower that takes its pose from the path every step.
    void GetPoseAtDistance(float distance, Vector3& point, Quaternion& rotation) const;

private:
    struct Spot {
        Vector3 point;
        Vector3 along;  // the segment's direction, zero at a bare point
    };
    Spot Locate(float distance) const;
};

} // namespace engine
