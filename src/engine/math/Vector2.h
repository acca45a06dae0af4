/*
 * Provides a two-float value type whose simple arithmetic can run at compile time, while
 * operations that need a root are defined out of line. Its tolerances come from Vector3, so both
 * types agree on when a vector has no direction and when two vectors are equal. The conversions at
 * the end link the two types through x and y.
 */
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// A 2-D point or direction (screen or ground plane); the same rules as Vector3.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    static constexpr float kNormalizeEpsilon = Vector3::kNormalizeEpsilon;
    static constexpr float kEqualSqrTolerance = Vector3::kEqualSqrTolerance;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

    // Computed in float, unlike Magnitude, so components beyond roughly 1.8e19 overflow to
    // infinity. It suits comparisons against a squared length, which then need no root.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const;
    Vector2 Normalized() const;  // zero when shorter than kNormalizeEpsilon
    void Normalize() { *this = Normalized(); }

    constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr Vector2& operator/=(float s) { x /= s; y /= s; return *this; }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);  // t clamped to 0..1
    // Returns target itself once it is within reach, so repeated steps do not overshoot.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
    // Unsigned angle in degrees, 0..180; 0 when either vector is too short to have a direction.
    static float Angle(Vector2 from, Vector2 to);
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
constexpr Vector2 operator+(Vector2 v) { return v; }
constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator*(float s, Vector2 v) { return {v.x * s, v.y * s}; }
// There is no zero check: dividing by 0 gives infinities or NaN, so test the divisor first, as
// MoveTowards does.
constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }
// Vectors less than about 1e-5 apart are equal, so (0, 0) equals (0.000005, 0). This is not
// transitive, and a vector holding NaN is unequal even to itself.
constexpr bool operator==(Vector2 a, Vector2 b) {
    return (a - b).SqrMagnitude() < Vector2::kEqualSqrTolerance;
}
constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

constexpr Vector3 ToVector3(Vector2 v) { return {v.x, v.y, 0.0f}; }
// Drops z, so (1, 2, 3) sent through both conversions returns as (1, 2, 0).
constexpr Vector2 ToVector2(Vector3 v) { return {v.x, v.y}; }

} // namespace engine
