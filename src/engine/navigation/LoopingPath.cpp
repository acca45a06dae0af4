#include "engine/navigation/LoopingPath.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

std::vector<Vector3> LoopingPath::Points() const {
    std::vector<Vector3> points;
    points.reserve(transform().children().size());
    for (const Transform* child : transform().children()) points.push_back(child->position());
    return points;
}

float LoopingPath::length() const {
    const std::vector<Vector3> points = Points();
    if (points.size() < 2) return 0.0f;
    float total = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) total += Vector3::Distance(points[i], points[(i + 1) % points.size()]);
    return total;
}

LoopingPath::Spot LoopingPath::Locate(float distance) const {
    const std::vector<Vector3> points = Points();
    if (points.empty()) return {transform().position(), Vector3::Zero()};
    const std::size_t count = points.size();
    float total = 0.0f;
    if (count >= 2)
        for (std::size_t i = 0; i < count; ++i) total += Vector3::Distance(points[i], points[(i + 1) % count]);
    if (!(total > 0.0f) || !std::isfinite(total) || !std::isfinite(distance)) return {points.front(), Vector3::Zero()};

    float left = std::fmod(distance, total);
    if (left < 0.0f) left += total;
    Spot last{points.front(), Vector3::Zero()};
    for (std::size_t i = 0; i < count; ++i) {
        const Vector3 from = points[i], to = points[(i + 1) % count];
        const float segment = Vector3::Distance(from, to);
        if (segment <= 0.0f) continue;
        const Vector3 along = (to - from) / segment;
        if (left <= segment) return {Vector3::LerpUnclamped(from, to, left / segment), along};
        left -= segment;
        last = {to, along};
    }
    // Rounding left a sliver past the last segment: its end.
    return last;
}

Vector3 LoopingPath::GetPointAtDistance(float distance) const { return Locate(distance).point; }

Quaternion LoopingPath::GetRotationAtDistance(float distance) const {
    const Spot spot = Locate(distance);
    return Quaternion::TryLookRotation(spot.along).value_or(transform().rotation());
}

} // namespace engine
