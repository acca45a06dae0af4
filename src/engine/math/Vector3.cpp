#include "engine/math/Vector3.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Lengths in double: squares of any finite float neither overflow nor underflow there.
double LengthOf(Vector3 v) {
    const double x = v.x, y = v.y, z = v.z;
    return std::sqrt(x * x + y * y + z * z);
}

// Any unit vector at right angles to the unit vector `dir`.
Vector3 AnyPerpendicular(Vector3 dir) {
    Vector3 p = Vector3::Cross(dir, Vector3::Up());
    if (p.SqrMagnitude() < 1e-6f) p = Vector3::Cross(dir, Vector3::Right());
    return p.Normalized();
}

} // namespace

float Vector3::Magnitude() const { return static_cast<float>(LengthOf(*this)); }

Vector3 Vector3::Normalized() const {
    const double length = LengthOf(*this);
    if (length < kNormalizeEpsilon) return Zero();
    return {static_cast<float>(x / length), static_cast<float>(y / length),
            static_cast<float>(z / length)};
}

float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    const Vector3 dirA = a.Normalized();
    const Vector3 dirB = b.Normalized();
    // Without two directions there is nothing to turn: blend straight.
    if (dirA == Zero() || dirB == Zero()) return LerpUnclamped(a, b, t);

    const float length = Mathf::LerpUnclamped(a.Magnitude(), b.Magnitude(), t);
    const float angle = Angle(dirA, dirB) * Mathf::Deg2Rad;
    if (angle < 1e-6f) return LerpUnclamped(a, b, t);

    // The unit direction in the plane of the turn, at right angles to dirA.
    Vector3 side = (dirB - dirA * Dot(dirA, dirB)).Normalized();
    if (side == Zero()) side = AnyPerpendicular(dirA);
    const float turned = angle * t;
    return (dirA * std::cos(turned) + side * std::sin(turned)) * length;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 toTarget = target - current;
    const float distance = toTarget.Magnitude();
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    return current + toTarget / distance * maxDistanceDelta;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a == Zero() || b == Zero()) return 0.0f;
    // atan2 keeps small and near-opposite angles accurate where acos(dot) does not.
    const double cross = LengthOf(Cross(a, b));
    const double dot = Dot(a, b);
    return static_cast<float>(std::atan2(cross, dot) * (180.0 / 3.14159265358979323846));
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    const Vector3 n = onNormal.Normalized();
    return n * Dot(v, n);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    if (v.SqrMagnitude() > maxLength * maxLength) return v.Normalized() * maxLength;
    return v;
}

Vector3 Vector3::Min(Vector3 a, Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Vector3 Vector3::Max(Vector3 a, Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

} // namespace engine
