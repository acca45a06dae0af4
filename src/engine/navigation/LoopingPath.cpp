/*
 * Turns a distance along a closed loop of child transforms into a point and a heading. The public
 * lookups go through Locate, which wraps the distance by the loop's length and then walks the
 * segments until the remainder fits in one. Child positions are read again on each call, so a
 * moved child counts at once, at the cost of measuring the loop every time.
 */
#include "engine/navigation/LoopingPath.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

namespace {
// The i-th point of the loop, the first again after the last.
Vector3 PointOf(const std::vector<Transform*>& points, std::size_t i) { return points[i % points.size()]->position(); }
} // namespace

float LoopingPath::length() const {
    const std::vector<Transform*>& points = transform().children();
    if (points.size() < 2) return 0.0f;
    float total = 0.0f;
    Vector3 from = PointOf(points, 0);
    // Running up to and including size() adds the closing segment: two points 3 apart give a
    // length of 6.
    for (std::size_t i = 1; i <= points.size(); ++i) {
        const Vector3 to = PointOf(points, i);
        total += Vector3::Distance(from, to);
        from = to;
    }
    return total;
}

LoopingPath::Spot LoopingPath::Locate(float distance) const {
    const std::vector<Transform*>& points = transform().children();
    if (points.empty()) return {transform().position(), Vector3::Zero()};
    const float total = length();
    const Vector3 first = PointOf(points, 0);
    // Written as a negation so that a NaN length is caught too; fmod below then has a finite,
    // positive divisor.
    if (!(total > 0.0f) || !std::isfinite(total) || !std::isfinite(distance)) return {first, Vector3::Zero()};

    float left = std::fmod(distance, total);
    // fmod keeps the sign of distance: with a total of 8, -1 stays -1 and becomes 7 here.
    if (left < 0.0f) left += total;
    Spot last{first, Vector3::Zero()};
    Vector3 from = first;
    for (std::size_t i = 1; i <= points.size(); ++i) {
        const Vector3 to = PointOf(points, i);
        const float segment = Vector3::Distance(from, to);
        // Neighbours on the same spot have no direction and would cause a division by zero.
        if (segment > 0.0f) {
            const Vector3 along = (to - from) / segment;
            // A distance exactly on a corner belongs to the segment ending there, so the heading
            // changes just after it.
            if (left <= segment) return {Vector3::LerpUnclamped(from, to, left / segment), along};
            left -= segment;
            last = {to, along};
        }
        from = to;
    }
    // Rounding left a sliver past the last segment: its end.
    return last;
}

Vector3 LoopingPath::GetPointAtDistance(float distance) const { return Locate(distance).point; }

Quaternion LoopingPath::GetRotationAtDistance(float distance) const {
    const Spot spot = Locate(distance);
    return Quaternion::TryLookRotation(spot.along).value_or(transform().rotation());
}

void LoopingPath::GetPoseAtDistance(float distance, Vector3& point, Quaternion& rotation) const {
    const Spot spot = Locate(distance);
    point = spot.point;
    rotation = Quaternion::TryLookRotation(spot.along).value_or(transform().rotation());
}

} // namespace engine
