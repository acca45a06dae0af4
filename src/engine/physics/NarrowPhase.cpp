/*
 * Finds where two shapes touch and where a ray enters a shape. Contact picks a routine by kind:
 * swept shapes (a core segment with a radius) come down to closest points between two segments or
 * a segment and a box, while two boxes go through a separating-axis test. The result has a signed
 * separation, negative on overlap, and a normal pointing from the second shape toward the first.
 * Raycast chooses between swept shapes and boxes likewise, and treats a ray starting inside as a
 * miss. Nothing is kept between calls.
 */
#include "engine/physics/NarrowPhase.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr float kTiny = 1e-12f;
constexpr float kDirectionless = 1e-6f;  // closer than this, two points give no normal

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

float Component(Vector3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }
void SetComponent(Vector3& v, int i, float value) { (i == 0 ? v.x : (i == 1 ? v.y : v.z)) = value; }

Vector3 ClampToBox(Vector3 local, Vector3 half) {
    return {std::clamp(local.x, -half.x, half.x), std::clamp(local.y, -half.y, half.y),
            std::clamp(local.z, -half.z, half.z)};
}

// A unit vector at right angles to `axis`, or Up when the axis has no direction.
Vector3 Perpendicular(Vector3 axis) {
    if (axis.SqrMagnitude() < kTiny) return Vector3::Up();
    Vector3 p = Vector3::Cross(axis, Vector3::Right());
    // The cross product with Right all but vanishes when the axis runs along X, so Forward stands
    // in; the test is relative to the axis length.
    if (p.SqrMagnitude() < 1e-6f * axis.SqrMagnitude()) p = Vector3::Cross(axis, Vector3::Forward());
    return p.Normalized();
}

Vector3 BoxDirection(const Shape& box, Vector3 local) {
    return box.axes[0] * local.x + box.axes[1] * local.y + box.axes[2] * local.z;
}

// Works on the cores and brings the radii in at the end: cores 0.8 apart with radii of 0.5 each
// give a separation of -0.2. The contact point lies midway between the two surfaces along the
// normal.
ContactPoint SweptSwept(const Shape& a, const Shape& b) {
    Vector3 ca, cb;
    NarrowPhase::ClosestPointsOfSegments(a.p0, a.p1, b.p0, b.p1, ca, cb);
    const Vector3 delta = ca - cb;
    const float d = delta.Magnitude();
    Vector3 n;
    if (d > kDirectionless) {
        n = delta / d;
    } else {
        // The axes meet: push across both of them when they cross, else across the one there is.
        const Vector3 across = Vector3::Cross(a.p1 - a.p0, b.p1 - b.p0);
        n = across.SqrMagnitude() > kTiny ? across.Normalized()
                                          : Perpendicular(a.kind == Shape::Kind::Capsule ? a.p1 - a.p0 : b.p1 - b.p0);
    }
    ContactPoint c;
    c.normal = n;
    c.separation = d - a.radius - b.radius;
    c.point = ((ca - n * a.radius) + (cb + n * b.radius)) * 0.5f;
    return c;
}

// Squared distance from a box-space point to the box.
float SqrDistanceToBox(Vector3 local, Vector3 half) { return (local - ClampToBox(local, half)).SqrMagnitude(); }

// The segment parameter closest to the box. The squared distance along the segment is convex
// and quadratic between the places where the segment crosses a face plane, so each such
// piece is minimised in closed form.
float ClosestSegmentParameterToBox(Vector3 p, Vector3 d, Vector3 half) {
    float cuts[8] = {0.0f, 1.0f};
    int count = 2;
    for (int i = 0; i < 3; ++i) {
        const float di = Component(d, i);
        if (std::fabs(di) < kTiny) continue;
        for (float side : {-Component(half, i), Component(half, i)}) {
            const float t = (side - Component(p, i)) / di;
            if (t > 0.0f && t < 1.0f) cuts[count++] = t;
        }
    }
    for (int i = 1; i < count; ++i)  // at most eight values
        for (int j = i; j > 0 && cuts[j - 1] > cuts[j]; --j) std::swap(cuts[j - 1], cuts[j]);
    float bestT = 0.0f;
    float best = std::numeric_limits<float>::infinity();
    // Within a piece, the faces the segment lies beyond stay the same, so its midpoint tells which
    // terms to sum. For half size 1, p = (0, 3, 0) and d = (3, -3, 0) cut at 1/3 and 2/3; the
    // middle piece has qa = 18 and qb = -18, so t = 0.5, the point (1.5, 1.5, 0) at squared
    // distance 0.5.
    for (int k = 0; k + 1 < count; ++k) {
        const float t0 = cuts[k], t1 = cuts[k + 1];
        const float mid = (t0 + t1) * 0.5f;
        const Vector3 pm = p + d * mid;
        float qa = 0.0f, qb = 0.0f;
        for (int i = 0; i < 3; ++i) {
            const float h = Component(half, i), v = Component(pm, i);
            if (v >= -h && v <= h) continue;
            const float face = v > h ? h : -h;
            const float di = Component(d, i);
            qa += di * di;
            qb += 2.0f * di * (Component(p, i) - face);
        }
        // Without a quadratic term the distance is constant over the piece, as inside the box or
        // alongside a face, so the middle serves.
        const float t = qa > kTiny ? std::clamp(-qb / (2.0f * qa), t0, t1) : mid;
        const float f = SqrDistanceToBox(p + d * t, half);
        if (f < best) {
            best = f;
            bestT = t;
        }
    }
    return bestT;
}

// Works in box space, where clamping a point gives the closest point of the box. The normal points
// from the box to the swept shape.
ContactPoint SweptBox(const Shape& s, const Shape& box) {
    const Vector3 p = box.ToBox(s.p0);
    const Vector3 d = box.ToBox(s.p1) - p;
    const Vector3 half = box.half;
    const float t = ClosestSegmentParameterToBox(p, d, half);
    const Vector3 onSegment = p + d * t;
    const Vector3 onBox = ClampToBox(onSegment, half);
    const Vector3 gap = onSegment - onBox;
    const float dist = gap.Magnitude();
    ContactPoint c;
    if (dist > kDirectionless) {
        c.normal = BoxDirection(box, gap / dist);
        c.separation = dist - s.radius;
        c.point = box.FromBox(onBox);
        return c;
    }
    // The core reaches into the box: leave through the face that needs the shortest push.
    float bestPush = std::numeric_limits<float>::infinity();
    int bestAxis = 0;
    float bestSign = 1.0f;
    for (int i = 0; i < 3; ++i) {
        const float a = Component(p, i), b = a + Component(d, i);
        const float lo = std::min(a, b), hi = std::max(a, b), h = Component(half, i);
        // Moving by up takes the lowest end of the core a radius past the +h face. With h = 1, a
        // core at 0.5 and radius 0.2, up is 0.7 and down 1.7, so +h wins with separation -0.7.
        const float up = h - lo + s.radius;
        const float down = hi + h + s.radius;
        if (up < bestPush) {
            bestPush = up;
            bestAxis = i;
            bestSign = 1.0f;
        }
        if (down < bestPush) {
            bestPush = down;
            bestAxis = i;
            bestSign = -1.0f;
        }
    }
    Vector3 localNormal;
    SetComponent(localNormal, bestAxis, bestSign);
    Vector3 onFace = onSegment;
    SetComponent(onFace, bestAxis, bestSign * Component(half, bestAxis));
    c.normal = BoxDirection(box, localNormal);
    c.separation = -bestPush;
    c.point = box.FromBox(onFace);
    return c;
}

// Projects both boxes on up to 15 axes (three face axes of each, nine edge pairs) and keeps the
// largest gap, which on overlap is the shallowest push. Half sizes of 0.5 with centres 0.9 apart
// along x give 0.9 - 0.5 - 0.5 = -0.1. For boxes apart, the gap may be less than the true
// distance, for instance corner to corner.
ContactPoint BoxBox(const Shape& a, const Shape& b) {
    const Vector3 between = a.center - b.center;
    float best = -std::numeric_limits<float>::infinity();
    Vector3 bestNormal = Vector3::Up();
    auto test = [&](Vector3 axis, float preference) {
        const float length = axis.Magnitude();
        // Parallel edges have no usable cross product; the face axes cover that case.
        if (length < 1e-5f) return;
        const Vector3 l = axis / length;
        float ra = 0.0f, rb = 0.0f;
        for (int k = 0; k < 3; ++k) {
            ra += Component(a.half, k) * std::fabs(Vector3::Dot(a.axes[k], l));
            rb += Component(b.half, k) * std::fabs(Vector3::Dot(b.axes[k], l));
        }
        const float along = Vector3::Dot(between, l);
        const float gap = std::fabs(along) - ra - rb;
        // Edge axes must win clearly: near ties a face axis gives the steadier normal.
        if (gap > best + preference) {
            best = gap;
            bestNormal = along >= 0.0f ? l : -l;
        }
    };
    for (int i = 0; i < 3; ++i) test(a.axes[i], 0.0f);
    for (int i = 0; i < 3; ++i) test(b.axes[i], 0.0f);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) test(Vector3::Cross(a.axes[i], b.axes[j]), 1e-4f);
    const Vector3 onB = b.FromBox(ClampToBox(b.ToBox(a.center), b.half));
    const Vector3 onA = a.FromBox(ClampToBox(a.ToBox(onB), a.half));
    ContactPoint c;
    c.normal = bestNormal;
    c.separation = best;
    c.point = (onA + onB) * 0.5f;
    return c;
}

// Needs a unit dir, which makes the quadratic's leading term 1; the smaller root is the entry. A
// centre 5 ahead with radius 1 gives b = -5, c = 24 and disc = 1, so t = 4.
bool RaySphere(Vector3 center, float radius, Vector3 origin, Vector3 dir, float& t) {
    const Vector3 m = origin - center;
    const float b = Vector3::Dot(m, dir);
    const float c = Vector3::Dot(m, m) - radius * radius;
    if (c <= 0.0f || b > 0.0f) return false;  // inside, or outside and pointing away
    const float disc = b * b - c;
    if (disc < 0.0f) return false;
    t = -b - std::sqrt(disc);
    return true;
}

bool RaySwept(const Shape& s, Vector3 origin, Vector3 dir, float& t, Vector3& normal) {
    const Vector3 closest = NarrowPhase::ClosestPointOnSegment(origin, s.p0, s.p1);
    if ((origin - closest).SqrMagnitude() <= s.radius * s.radius) return false;
    float best = std::numeric_limits<float>::infinity();
    for (Vector3 end : {s.p0, s.p1}) {
        float te;
        if (RaySphere(end, s.radius, origin, dir, te) && te < best) {
            best = te;
            normal = (origin + dir * te - end).Normalized();
        }
    }
    const Vector3 axis = s.p1 - s.p0;
    const float length = axis.Magnitude();
    if (length > kDirectionless) {
        const Vector3 u = axis / length;
        const Vector3 m = origin - s.p0;
        // Taking out the parts along the axis leaves a circle problem in the plane across it. A
        // near-zero qa means the ray runs along the axis, where the end spheres give the answer.
        const Vector3 dPerp = dir - u * Vector3::Dot(dir, u);
        const Vector3 mPerp = m - u * Vector3::Dot(m, u);
        const float qa = Vector3::Dot(dPerp, dPerp);
        const float qb = Vector3::Dot(mPerp, dPerp);
        const float qc = Vector3::Dot(mPerp, mPerp) - s.radius * s.radius;
        const float disc = qb * qb - qa * qc;
        if (qa > kTiny && disc >= 0.0f) {
            const float tc = (-qb - std::sqrt(disc)) / qa;
            const float along = Vector3::Dot(m + dir * tc, u);
            // Cylinder hits count just between the ends of the core; beyond them the spheres close
            // the shape.
            if (tc >= 0.0f && along >= 0.0f && along <= length && tc < best) {
                best = tc;
                normal = (mPerp + dPerp * tc).Normalized();
            }
        }
    }
    if (!std::isfinite(best)) return false;
    t = best;
    return true;
}

bool RayBox(const Shape& box, Vector3 origin, Vector3 dir, float& t, Vector3& normal) {
    const Vector3 o = box.ToBox(origin);
    const Vector3 d{Vector3::Dot(dir, box.axes[0]), Vector3::Dot(dir, box.axes[1]), Vector3::Dot(dir, box.axes[2])};
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 1.0f;
    // Each axis narrows the stretch of ray between its two faces, and the latest entry is the hit.
    // With h = 1, oi = 3 and di = -1 the raw values are 4 and 2, so they swap and the ray enters
    // at 2 through the +h face.
    for (int i = 0; i < 3; ++i) {
        const float oi = Component(o, i), di = Component(d, i), h = Component(box.half, i);
        if (std::fabs(di) < kTiny) {
            if (oi < -h || oi > h) return false;
            continue;
        }
        float t1 = (-h - oi) / di, t2 = (h - oi) / di;
        float sign = -1.0f;  // entering through the -h face
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1.0f;
        }
        if (t1 > enter) {
            enter = t1;
            enterAxis = i;
            enterSign = sign;
        }
        leave = std::min(leave, t2);
        if (enter > leave) return false;
    }
    if (enterAxis < 0 || enter < 0.0f) return false;  // starts inside, or the box is behind
    Vector3 localNormal;
    SetComponent(localNormal, enterAxis, enterSign);
    normal = BoxDirection(box, localNormal);
    t = enter;
    return true;
}

} // namespace

Vector3 NarrowPhase::ClosestPointOnSegment(Vector3 point, Vector3 a, Vector3 b) {
    const Vector3 ab = b - a;
    const float lengthSq = ab.SqrMagnitude();
    if (lengthSq < kTiny) return a;
    return a + ab * Clamp01(Vector3::Dot(point - a, ab) / lengthSq);
}

// Finds the closest pair on the infinite lines, clamps s and derives t from it; when t leaves its
// segment, it is clamped and s is solved again. Segments of almost no length are treated as
// points, which avoids dividing by zero.
void NarrowPhase::ClosestPointsOfSegments(Vector3 p0, Vector3 p1, Vector3 q0, Vector3 q1, Vector3& onP, Vector3& onQ) {
    const Vector3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
    const float a = Vector3::Dot(d1, d1), e = Vector3::Dot(d2, d2), f = Vector3::Dot(d2, r);
    float s = 0.0f, t = 0.0f;
    if (a < kTiny && e < kTiny) {
        // two points
    } else if (a < kTiny) {
        t = Clamp01(f / e);
    } else {
        const float c = Vector3::Dot(d1, r);
        if (e < kTiny) {
            s = Clamp01(-c / a);
        } else {
            const float b = Vector3::Dot(d1, d2);
            const float denom = a * e - b * b;
            if (denom > 1e-6f * a * e) {
                s = Clamp01((b * f - c * e) / denom);
            } else {
                // Parallel: the middle of where q's projection overlaps p.
                const float s0 = Vector3::Dot(q0 - p0, d1) / a, s1 = Vector3::Dot(q1 - p0, d1) / a;
                // For p from 0 to 4 and q from 2 to 6 on one line, s0 and s1 are 0.5 and 1.5, so s
                // is 0.75 and both points fall at 3. Without an overlap, s takes the nearer end of
                // p.
                const float lo = std::max(0.0f, std::min(s0, s1)), hi = std::min(1.0f, std::max(s0, s1));
                s = lo <= hi ? (lo + hi) * 0.5f : (std::max(s0, s1) < 0.0f ? 0.0f : 1.0f);
            }
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                // With t held at 0, the best s is q0 projected onto p; at 1, below, it is q1.
                s = Clamp01(-c / a);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = Clamp01((b - c) / a);
            }
        }
    }
    onP = p0 + d1 * s;
    onQ = q0 + d2 * t;
}

ContactPoint NarrowPhase::Contact(const Shape& a, const Shape& b) {
    if (a.IsSwept() && b.IsSwept()) return SweptSwept(a, b);
    if (a.IsSwept()) return SweptBox(a, b);
    if (b.IsSwept()) {
        // SweptBox's normal points away from the box, which is a here, so it is turned to point
        // from b to a.
        ContactPoint c = SweptBox(b, a);
        c.normal = -c.normal;
        return c;
    }
    return BoxBox(a, b);
}

// The direction must have unit length for t to be a distance. Results go through locals, so
// distance and normal stay unchanged on a miss.
bool NarrowPhase::Raycast(const Shape& shape, Vector3 origin, Vector3 direction, float maxDistance, float& distance,
                          Vector3& normal) {
    float t = 0.0f;
    Vector3 n;
    const bool hit = shape.IsSwept() ? RaySwept(shape, origin, direction, t, n) : RayBox(shape, origin, direction, t, n);
    if (!hit || t > maxDistance) return false;
    distance = t;
    normal = n;
    return true;
}

} // namespace engine
