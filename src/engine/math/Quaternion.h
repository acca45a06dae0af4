#pragma once

#include <optional>

#include "engine/math/Vector3.h"

namespace engine {

// A rotation. Angles are in degrees; positive angles turn by the left-hand rule in the game's
// Y-up frame, so +90 about Up turns Forward into Right and +90 about Right turns Forward into
// Down. Euler angles apply roll (z) first, then pitch (x), then yaw (y).
// No operation returns NaN for degenerate input (zero axes, zero or denormal vectors or
// quaternions): it returns Identity() instead.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    // Rotations are equal when their dot product exceeds this.
    static constexpr float kEqualDotThreshold = 0.999999f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // q = qY * qX * qZ for the given degrees.
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(Vector3 degrees);
    // The angles Euler() would need to build this rotation, each in [0, 360). At the poles
    // (pitch of +-90) yaw and roll turn about the same axis; roll reads back as 0 there.
    Vector3 EulerAngles() const;

    static Quaternion AngleAxis(float degrees, Vector3 axis);  // Identity for a zero axis
    // Angle in [0, 360] about a unit axis; Right() with angle 0 when there is no rotation.
    void ToAngleAxis(float& degrees, Vector3& axis) const;

    // The rotation that turns Forward onto `forward` with its Up as close to `up` as possible.
    // Empty when forward is (near) zero or parallel to up, or up is (near) zero.
    static std::optional<Quaternion> TryLookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    // As TryLookRotation, but Identity() where that is empty. Callers that must keep their
    // current rotation on such input use TryLookRotation.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    // The shortest rotation turning `from` onto `to`. Opposite vectors turn half a circle,
    // about an axis as close to Up as possible. Identity when either is (near) zero.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    static Quaternion Inverse(Quaternion q);
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The angle in degrees, 0..180, of the rotation taking a to b (q and -q alike).
    static float Angle(Quaternion a, Quaternion b);
    // Spherical interpolation along the shorter way round; t clamped to 0..1.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalized linear blend along the shorter way round; t clamped to 0..1.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    // Turns at most maxDegrees from `from` toward `to`, landing on `to` when within reach.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

    Quaternion Normalized() const;  // Identity for a (near) zero quaternion
};

// Applies b first, then a.
Quaternion operator*(Quaternion a, Quaternion b);
// Rotates v; q is expected to be unit length.
Vector3 operator*(Quaternion q, Vector3 v);

// True when Dot(a, b) > 0.999999. q and -q are the same rotation but compare unequal here;
// compare with Quaternion::Angle when the sign may differ.
constexpr bool operator==(Quaternion a, Quaternion b) {
    return Quaternion::Dot(a, b) > Quaternion::kEqualDotThreshold;
}
constexpr bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }

} // namespace engine
