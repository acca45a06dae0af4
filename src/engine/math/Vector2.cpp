/*
 * Implements the vector operations that take a root or an angle, along with the clamped blend.
 * Magnitude and Normalized share one double-precision length, and Angle relies on the zero that
 * Normalized returns for a vector without a direction.
 */
#include "engine/math/Vector2.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Lengths in double: squares of any finite float neither overflow nor underflow there.
double LengthOf(Vector2 v) {
    const double x = v.x, y = v.y;
    return std::sqrt(x * x + y * y);
}

} // namespace

float Vector2::Magnitude() const { return static_cast<float>(LengthOf(*this)); }

Vector2 Vector2::Normalized() const {
    const double length = LengthOf(*this);
    if (length < kNormalizeEpsilon) return Zero();
    return {static_cast<float>(x / length), static_cast<float>(y / length)};
}

float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    t = Mathf::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 toTarget = target - current;
    const float distance = toTarget.Magnitude();
    // The zero test matters for a negative maxDistanceDelta, where the division below would be 0 /
    // 0. From (0, 0) toward (3, 4) with a step of 1, distance is 5 and the result is (0.6, 0.8).
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    return current + toTarget / distance * maxDistanceDelta;
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    if (v.SqrMagnitude() > maxLength * maxLength) return v.Normalized() * maxLength;
    return v;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    const Vector2 a = from.Normalized();
    const Vector2 b = to.Normalized();
    if (a == Zero() || b == Zero()) return 0.0f;
    // Dropping the sign of the cross product makes the angle unsigned: (1, 0) to (0, -1) gives
    // cross 1 and dot 0, so 90.
    const double cross = std::fabs(static_cast<double>(a.x) * b.y - static_cast<double>(a.y) * b.x);
    const double dot = Dot(a, b);
    return static_cast<float>(std::atan2(cross, dot) * (180.0 / 3.14159265358979323846));
}

} // namespace engine
