#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegToRad = kPi / 180.0;
constexpr double kRadToDeg = 180.0 / kPi;
// Quaternions shorter than this carry no rotation and normalize to Identity.
constexpr double kMinLength = 1e-6;
// Below this |cos(pitch)| the yaw and roll axes coincide, so roll is folded into yaw.
constexpr double kPoleCos = 1e-4;

// Intermediate maths runs in double so that chains of trigonometry and products do not
// lose the precision the float result can hold.
struct Quat {
    double x, y, z, w;
};

Quat ToQuat(Quaternion q) { return {q.x, q.y, q.z, q.w}; }

Quaternion ToQuaternion(Quat q) {
    return {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z),
            static_cast<float>(q.w)};
}

Quat Multiply(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

double DotOf(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

// Unit quaternion, or Identity when q is too short to carry a rotation.
Quat Unit(Quat q) {
    const double length = std::sqrt(DotOf(q, q));
    if (!(length >= kMinLength)) return {0.0, 0.0, 0.0, 1.0};
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

Quat AxisAngle(double radians, double ax, double ay, double az) {
    const double s = std::sin(radians * 0.5);
    return {ax * s, ay * s, az * s, std::cos(radians * 0.5)};
}

// Degrees wrapped into [0, 360), with no negative zero.
float WrapDegrees(double radians) {
    double degrees = std::fmod(radians * kRadToDeg, 360.0);
    if (degrees < 0.0) degrees += 360.0;
    float wrapped = static_cast<float>(degrees);
    if (wrapped >= 360.0f || wrapped == 0.0f) wrapped = 0.0f;
    return wrapped;
}

Quat SlerpOf(Quaternion from, Quaternion to, double t) {
    const Quat a = Unit(ToQuat(from));
    Quat b = Unit(ToQuat(to));
    double cosine = DotOf(a, b);
    if (cosine < 0.0) {  // q and -q are one rotation: take the shorter way
        b = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    double wa = 1.0 - t;
    double wb = t;
    // Nearly the same rotation: sin(theta) is too small to divide by and a blend is exact enough.
    if (cosine < 0.9999) {
        const double theta = std::acos(cosine);
        const double s = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    return Unit({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

} // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    const Quat qx = AxisAngle(xDegrees * kDegToRad, 1.0, 0.0, 0.0);
    const Quat qy = AxisAngle(yDegrees * kDegToRad, 0.0, 1.0, 0.0);
    const Quat qz = AxisAngle(zDegrees * kDegToRad, 0.0, 0.0, 1.0);
    return ToQuaternion(Multiply(Multiply(qy, qx), qz));
}

Quaternion Quaternion::Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

Vector3 Quaternion::EulerAngles() const {
    const Quat q = Unit(ToQuat(*this));
    // The entries of the rotation matrix Ry * Rx * Rz that the angles are read from.
    const double m00 = 1.0 - 2.0 * (q.y * q.y + q.z * q.z);
    const double m02 = 2.0 * (q.x * q.z + q.w * q.y);
    const double m10 = 2.0 * (q.x * q.y + q.w * q.z);
    const double m11 = 1.0 - 2.0 * (q.x * q.x + q.z * q.z);
    const double m12 = 2.0 * (q.y * q.z - q.w * q.x);
    const double m20 = 2.0 * (q.x * q.z - q.w * q.y);
    const double m22 = 1.0 - 2.0 * (q.x * q.x + q.y * q.y);

    const double sinPitch = std::clamp(-m12, -1.0, 1.0);
    const double cosPitch = std::hypot(m10, m11);
    if (cosPitch < kPoleCos) {
        const double pitch = sinPitch > 0.0 ? kPi / 2.0 : -kPi / 2.0;
        return {WrapDegrees(pitch), WrapDegrees(std::atan2(-m20, m00)), 0.0f};
    }
    return {WrapDegrees(std::atan2(sinPitch, cosPitch)), WrapDegrees(std::atan2(m02, m22)),
            WrapDegrees(std::atan2(m10, m11))};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 n = axis.Normalized();
    if (n == Vector3::Zero()) return Identity();
    return ToQuaternion(AxisAngle(degrees * kDegToRad, n.x, n.y, n.z));
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    Quat q = Unit(ToQuat(*this));
    const double s = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    if (s < 1e-7) {
        degrees = 0.0f;
        axis = Vector3::Right();
        return;
    }
    degrees = static_cast<float>(2.0 * std::atan2(s, q.w) * kRadToDeg);
    axis = {static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s)};
}

std::optional<Quaternion> Quaternion::TryLookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.Normalized();
    const Vector3 r = Vector3::Cross(up.Normalized(), f).Normalized();
    if (f == Vector3::Zero() || r == Vector3::Zero()) return std::nullopt;
    const Vector3 u = Vector3::Cross(f, r);

    // The rotation matrix has columns r, u, f (it maps Right, Up, Forward onto them).
    const double m00 = r.x, m01 = u.x, m02 = f.x;
    const double m10 = r.y, m11 = u.y, m12 = f.y;
    const double m20 = r.z, m21 = u.z, m22 = f.z;
    const double trace = m00 + m11 + m22;
    Quat q;
    if (trace > 0.0) {
        const double s = std::sqrt(trace + 1.0) * 2.0;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25 * s};
    } else if (m00 > m11 && m00 > m22) {
        const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        q = {0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        q = {(m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s};
    }
    return ToQuaternion(Unit(q));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    return TryLookRotation(forward, up).value_or(Identity());
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a == Vector3::Zero() || b == Vector3::Zero()) return Identity();
    const double cosine = static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y +
                          static_cast<double>(a.z) * b.z;
    if (cosine < -0.999999) {
        Vector3 axis = Vector3::ProjectOnPlane(Vector3::Up(), a).Normalized();
        if (axis == Vector3::Zero()) axis = Vector3::ProjectOnPlane(Vector3::Right(), a).Normalized();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    // (a x b, 1 + a.b) is the half-way rotation, up to its length.
    const Vector3 c = Vector3::Cross(a, b);
    return ToQuaternion(Unit({c.x, c.y, c.z, 1.0 + cosine}));
}

Quaternion Quaternion::Inverse(Quaternion q) {
    const Quat d = ToQuat(q);
    const double sqrLength = DotOf(d, d);
    if (!(sqrLength >= kMinLength * kMinLength)) return Identity();
    return ToQuaternion({-d.x / sqrLength, -d.y / sqrLength, -d.z / sqrLength, d.w / sqrLength});
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const Quat qa = Unit(ToQuat(a));
    const Quat r = Multiply({-qa.x, -qa.y, -qa.z, qa.w}, Unit(ToQuat(b)));
    // atan2 of the relative rotation stays accurate for tiny angles, unlike acos of the dot.
    const double s = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
    return static_cast<float>(2.0 * std::atan2(s, std::fabs(r.w)) * kRadToDeg);
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return ToQuaternion(SlerpOf(a, b, Mathf::Clamp01(t)));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    return ToQuaternion(SlerpOf(a, b, t));
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    const double s = Mathf::Clamp01(t);
    const Quat qa = Unit(ToQuat(a));
    Quat qb = Unit(ToQuat(b));
    if (DotOf(qa, qb) < 0.0) qb = {-qb.x, -qb.y, -qb.z, -qb.w};
    return ToQuaternion(Unit({qa.x + (qb.x - qa.x) * s, qa.y + (qb.y - qa.y) * s,
                              qa.z + (qb.z - qa.z) * s, qa.w + (qb.w - qa.w) * s}));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0.0f || maxDegrees >= angle) return to;
    return SlerpUnclamped(from, to, maxDegrees / angle);
}

Quaternion Quaternion::Normalized() const { return ToQuaternion(Unit(ToQuat(*this))); }

Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(Quaternion q, Vector3 v) {
    // v' = v + w t + u x t with u the vector part and t = 2 (u x v).
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
}

} // namespace engine
