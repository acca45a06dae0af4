/*
 * Checks Quaternion as a rotation type: its axis convention, Euler conversion both ways,
 * construction from directions, interpolation, and behaviour on input without a usable length.
 * Results are compared in three ways, and the choice matters. Operator == compares the signed dot
 * product with a threshold, SameRotation measures the angle and ignores sign, and single
 * components are compared where the exact value counts. Rotated vectors go through the tolerant
 * equality of Vector3.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

bool IsFinite(Quaternion q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}
bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Same rotation whatever the sign of the quaternion.
::testing::AssertionResult SameRotation(Quaternion a, Quaternion b, float degrees = 0.01f) {
    const float angle = Quaternion::Angle(a, b);
    // A NaN angle fails this comparison, so a broken quaternion is reported as a failure and not
    // taken for a match.
    if (angle <= degrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

TEST(QuaternionFrame, PositiveAnglesFollowTheLeftHandedYUpFrame) {
    struct Case { Quaternion q; Vector3 in, out; };
    // Each row rotates one axis vector and names where it must land. Positive yaw takes Forward to
    // Right, positive pitch takes Forward to Down and positive roll takes Right to Up; a sign
    // change in any of the conversions shows up here.
    const Case cases[] = {
        {Quaternion::AngleAxis(90.0f, Vector3::Up()), Vector3::Forward(), Vector3::Right()},
        {Quaternion::Euler(0.0f, 90.0f, 0.0f), Vector3::Forward(), Vector3::Right()},
        {Quaternion::Euler(90.0f, 0.0f, 0.0f), Vector3::Forward(), Vector3::Down()},
        {Quaternion::Euler(0.0f, 0.0f, 90.0f), Vector3::Right(), Vector3::Up()},
        {Quaternion::Euler(0.0f, -90.0f, 0.0f), Vector3::Forward(), Vector3::Left()},
        // Pitch before yaw: look down 30 degrees, then turn right.
        {Quaternion::Euler(30.0f, 90.0f, 0.0f), Vector3::Forward(), {0.8660254f, -0.5f, 0.0f}},
        // Roll before yaw: Up rolls to Left, then yaw turns Left to Forward.
        {Quaternion::Euler(0.0f, 90.0f, 90.0f), Vector3::Up(), Vector3::Forward()},
        {Quaternion::Euler(Vector3(0.0f, 180.0f, 0.0f)), Vector3::Right(), Vector3::Left()},
    };
    for (const Case& c : cases) EXPECT_EQ(c.q * c.in, c.out) << c.out.x << "," << c.out.y << "," << c.out.z;
}

// The rightmost factor acts first, so a vector is rolled about Forward, then pitched about Right,
// then yawed about Up. Reordering the product gives another rotation for the same three angles.
TEST(QuaternionFrame, EulerIsYawTimesPitchTimesRoll) {
    const float x = 25.0f, y = -140.0f, z = 70.0f;
    const Quaternion composed = Quaternion::AngleAxis(y, Vector3::Up()) *
                                Quaternion::AngleAxis(x, Vector3::Right()) *
                                Quaternion::AngleAxis(z, Vector3::Forward());
    EXPECT_EQ(Quaternion::Euler(x, y, z), composed);
    const Quaternion qa = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    const Quaternion qb = Quaternion::Euler(-40.0f, 5.0f, 60.0f);
    const Vector3 v{0.3f, -1.0f, 2.0f};
    // Applying a product must equal applying its right factor first and its left factor second,
    // which is what lets parent and child rotations be combined.
    EXPECT_EQ((qa * qb) * v, qa * (qb * v));
}

TEST(QuaternionEuler, RoundTripsAndReadsBackInZeroTo360) {
    struct Case { Vector3 in; Vector3 expected; };
    // Angles read back may differ from those put in: -10 returns as 350, 400 as 40 and -720 as 0.
    // Inputs with pitch beyond 90 degrees or at a pole return another triple for the same
    // rotation.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {{10.0f, 20.0f, 30.0f}, {10.0f, 20.0f, 30.0f}},
        {{-10.0f, -20.0f, -30.0f}, {350.0f, 340.0f, 330.0f}},
        {{45.0f, 400.0f, -720.0f}, {45.0f, 40.0f, 0.0f}},
        {{89.0f, 10.0f, 5.0f}, {89.0f, 10.0f, 5.0f}},
        {{0.0f, 180.0f, 0.0f}, {0.0f, 180.0f, 0.0f}},
        {{0.0f, -1e-4f, 0.0f}, {0.0f, 359.9999f, 0.0f}},
        // Pitch past the pole reads back as the equivalent pitch below it.
        {{120.0f, 0.0f, 0.0f}, {60.0f, 180.0f, 180.0f}},
        // At the poles roll folds into yaw: minus roll looking down, plus roll looking up.
        {{90.0f, 30.0f, 0.0f}, {90.0f, 30.0f, 0.0f}},
        {{90.0f, 30.0f, 10.0f}, {90.0f, 20.0f, 0.0f}},
        {{-90.0f, 30.0f, 10.0f}, {270.0f, 40.0f, 0.0f}},
        {{270.0f, 0.0f, 0.0f}, {270.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::Euler(c.in);
        const Vector3 e = q.EulerAngles();
        SCOPED_TRACE(::testing::Message() << "in (" << c.in.x << "," << c.in.y << "," << c.in.z
                                          << ") read (" << e.x << "," << e.y << "," << e.z << ")");
        // The upper bound is strict because adding 360 to a tiny negative angle can round to
        // exactly 360, which would fall outside the range.
        for (float angle : {e.x, e.y, e.z}) {
            EXPECT_GE(angle, 0.0f);
            EXPECT_LT(angle, 360.0f);
        }
        // DeltaAngle measures round the circle, so a reading just above 0 still matches an
        // expected 359.9999; plain subtraction would give a difference near 360.
        EXPECT_NEAR(Mathf::DeltaAngle(e.x, c.expected.x), 0.0f, 1e-3f);
        EXPECT_NEAR(Mathf::DeltaAngle(e.y, c.expected.y), 0.0f, 1e-3f);
        EXPECT_NEAR(Mathf::DeltaAngle(e.z, c.expected.z), 0.0f, 1e-3f);
        // Independent of the expected triple, feeding the angles back in must rebuild the rotation
        // they came from.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q));
    }
}

TEST(QuaternionEuler, NearPoleAnglesStillDescribeTheSameRotation) {
    // Close to a pole yaw and roll turn about almost the same axis, so tiny rounding errors can
    // shift degrees from one to the other. The single angles are therefore not compared, only the
    // rotation they rebuild. The list approaches both poles and steps just past the upper one.
    for (float pitch : {89.9f, 89.999f, 89.99999f, -89.9f, -89.999f, 90.00001f}) {
        const Quaternion q = Quaternion::Euler(pitch, 47.0f, -13.0f);
        const Vector3 e = q.EulerAngles();
        ASSERT_TRUE(IsFinite(e)) << pitch;
        EXPECT_LT(e.y, 360.0f);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q)) << pitch;
    }
}

TEST(QuaternionEquality, RuleIsDotAboveThreshold) {
    const Quaternion identity = Quaternion::Identity();
    // Builds a unit quaternion whose dot product with identity (0, 0, 0, 1) is exactly w, so the
    // equality rule can be probed at a chosen value.
    auto aboutX = [](float w) { return Quaternion(std::sqrt(1.0f - w * w), 0.0f, 0.0f, w); };
    // A dot product equal to the threshold does not count as equal; the next float above it does.
    EXPECT_FALSE(identity == aboutX(Quaternion::kEqualDotThreshold));
    EXPECT_TRUE(identity != aboutX(Quaternion::kEqualDotThreshold));
    EXPECT_TRUE(identity == aboutX(std::nextafter(Quaternion::kEqualDotThreshold, 1.0f)));
    EXPECT_TRUE(identity == aboutX(0.9999995f));
    EXPECT_FALSE(identity == aboutX(0.9999985f));
    // Rotating by 0.1 degrees is within the tolerance, 0.2 degrees is not.
    EXPECT_EQ(identity, Quaternion::AngleAxis(0.1f, Vector3::Up()));
    // The dot product of two unit quaternions is the cosine of half the angle between them: 0.1
    // degrees gives cos 0.05, about 0.9999996, while 0.2 degrees gives cos 0.1, about 0.9999985.
    EXPECT_NE(identity, Quaternion::AngleAxis(0.2f, Vector3::Up()));
    // q and -q are one rotation, but the rule compares the signed dot product.
    const Quaternion q = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    // The dot product of q and its negation is about -1, far below the threshold, although both
    // turn vectors alike.
    const Quaternion negated{-q.x, -q.y, -q.z, -q.w};
    EXPECT_NE(q, negated);
    EXPECT_NEAR(Quaternion::Angle(q, negated), 0.0f, 1e-4f);
}

TEST(QuaternionLook, LookRotationAimsForwardAndKeepsUpInPlane) {
    struct Case { Vector3 forward, up; };
    // Forward need not be unit length and up need not be perpendicular to it; up is only a hint
    // that settles the roll about forward.
    const Case cases[] = {
        {Vector3::Right(), Vector3::Up()},
        {Vector3::Back(), Vector3::Up()},
        {Vector3::Left(), Vector3::Up()},
        {{1.0f, -2.0f, 3.0f}, Vector3::Up()},
        {Vector3::Down(), Vector3::Forward()},
        {Vector3::Forward(), Vector3::Down()},
        {Vector3::Up(), Vector3::Back()},
        {{0.0f, 0.0f, -1.0f}, {0.0f, -1.0f, 0.0f}},
        {{-3.0f, 0.5f, -0.2f}, {0.2f, 1.0f, 0.1f}},
    };
    for (const Case& c : cases) {
        const std::optional<Quaternion> q = Quaternion::TryLookRotation(c.forward, c.up);
        ASSERT_TRUE(q.has_value());
        EXPECT_EQ(*q, Quaternion::LookRotation(c.forward, c.up));
        EXPECT_NEAR(q->x * q->x + q->y * q->y + q->z * q->z + q->w * q->w, 1.0f, 1e-6f);
        // The rotated Forward must match the normalized direction, as a rotation cannot carry the
        // input's length.
        EXPECT_EQ(*q * Vector3::Forward(), c.forward.Normalized());
        // Right has to be perpendicular to the hint, which puts the rotated Up in the plane of
        // forward and hint. The sign check that follows rules out the other solution, rolled by
        // 180 degrees.
        EXPECT_NEAR(Vector3::Dot(*q * Vector3::Right(), c.up), 0.0f, 1e-5f);
        EXPECT_GT(Vector3::Dot(*q * Vector3::Up(), c.up), 0.0f);
    }
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Forward()), Quaternion::Identity());
}

TEST(QuaternionLook, DegenerateInputIsEmptyOrIdentity) {
    struct Case { Vector3 forward, up; };
    // The rows cover a forward that is zero or too short, a forward parallel or nearly parallel to
    // up, and a zero up. In each of them the two vectors fail to span a plane, so no roll can be
    // derived.
    const Case cases[] = {
        {Vector3::Zero(), Vector3::Up()},
        {{1e-40f, 0.0f, 0.0f}, Vector3::Up()},
        {{0.0f, 1e-6f, 0.0f}, Vector3::Up()},
        {Vector3::Up(), Vector3::Up()},
        {Vector3::Down() * 3.0f, Vector3::Up()},
        {{0.0f, 1.0f, 1e-7f}, Vector3::Up()},
        {Vector3::Forward(), Vector3::Zero()},
        {Vector3::Forward(), Vector3::Forward() * 2.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Quaternion::TryLookRotation(c.forward, c.up).has_value());
        // LookRotation turns the empty result into identity, so a caller who must tell failure
        // from a real identity needs TryLookRotation.
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        // Components are checked one by one because operator == would also accept a rotation
        // slightly off identity.
        EXPECT_EQ(q.x, 0.0f);
        EXPECT_EQ(q.y, 0.0f);
        EXPECT_EQ(q.z, 0.0f);
        EXPECT_EQ(q.w, 1.0f);
    }
}

TEST(QuaternionFromTo, TurnsFromOntoToIncludingOpposites) {
    struct Case { Vector3 from, to; };
    // Input lengths are ignored. For the opposite pairs the cross product vanishes and gives no
    // axis, so one perpendicular to from has to be chosen.
    const Case cases[] = {
        {Vector3::Forward(), Vector3::Right()},
        {Vector3::Right() * 5.0f, Vector3::Right()},
        {{1.0f, 2.0f, 3.0f}, {-2.0f, 0.5f, 1.0f}},
        {Vector3::Forward(), Vector3::Back()},
        {Vector3::Up(), Vector3::Down()},
        {{1.0f, 1.0f, 0.0f}, {-2.0f, -2.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_EQ(q * c.from.Normalized(), c.to.Normalized());
        // The turn must be no larger than the angle between the two vectors, so any extra twist
        // about the target direction would fail here.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q),
                    Vector3::Angle(c.from, c.to), 1e-3f);
    }
    // Turning around a horizontal direction is a turn about Up, not a flip.
    EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(Vector3::Forward(), Vector3::Back()),
                             Quaternion::AngleAxis(180.0f, Vector3::Up())));
}

TEST(QuaternionInterpolation, SlerpClampsAndTakesTheShortestPath) {
    const Quaternion a = Quaternion::Identity();
    const Quaternion b = Quaternion::AngleAxis(90.0f, Vector3::Up());
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::AngleAxis(45.0f, Vector3::Up())));
    EXPECT_EQ(Quaternion::Slerp(a, b, -1.0f), a);
    EXPECT_EQ(Quaternion::Slerp(a, b, 3.0f), b);
    // Factor 2 carries on past b at the same rate, so 90 degrees becomes 180.
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f),
                             Quaternion::AngleAxis(180.0f, Vector3::Up())));

    // b given with the opposite sign is the same rotation: still 45 degrees at the middle.
    const Quaternion negatedB{-b.x, -b.y, -b.z, -b.w};
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negatedB, 0.5f),
                             Quaternion::AngleAxis(45.0f, Vector3::Up())));
    // -170 and +170 are 20 degrees apart through 180, not 340 through 0.
    const Quaternion mid = Quaternion::Slerp(Quaternion::AngleAxis(-170.0f, Vector3::Up()),
                                             Quaternion::AngleAxis(170.0f, Vector3::Up()), 0.5f);
    // The two ends have a negative dot product; without flipping one of them the blend would pass
    // through 0 and end up facing the opposite way.
    EXPECT_TRUE(SameRotation(mid, Quaternion::AngleAxis(180.0f, Vector3::Up())));

    // At the middle the normalized straight blend meets the arc's midpoint by symmetry, so Lerp
    // can be held to exactly 45 degrees here.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, negatedB, 0.5f), Quaternion::AngleAxis(45.0f, Vector3::Up())));
    EXPECT_EQ(Quaternion::Lerp(a, b, 4.0f), b);
    const Quaternion l = Quaternion::Lerp(a, b, 0.3f);
    // A plain blend at 0.3 would have squared length 0.49 + 0.09 + 0.42 * 0.707, about 0.88, so
    // this holds only if Lerp normalizes its result.
    EXPECT_NEAR(Quaternion::Dot(l, l), 1.0f, 1e-6f);
}

TEST(QuaternionInterpolation, RotateTowardsStepsByDegreesAndLands) {
    const Quaternion from = Quaternion::Euler(0.0f, 10.0f, 0.0f);
    const Quaternion to = Quaternion::Euler(0.0f, 100.0f, 0.0f);
    // The ends are 90 degrees apart, so a step of 15 from yaw 10 arrives at yaw 25.
    const Quaternion step = Quaternion::RotateTowards(from, to, 15.0f);
    EXPECT_NEAR(Quaternion::Angle(from, step), 15.0f, 1e-3f);
    EXPECT_TRUE(SameRotation(step, Quaternion::Euler(0.0f, 25.0f, 0.0f)));
    const Quaternion landed = Quaternion::RotateTowards(from, to, 200.0f);
    // A step longer than the remaining angle must give the target's own components without
    // interpolation rounding, so code that waits for arrival can compare exactly.
    EXPECT_EQ(landed.y, to.y);
    EXPECT_EQ(landed.w, to.w);
}

TEST(QuaternionAlgebra, InverseAngleAndAngleAxisAgree) {
    const Quaternion q = Quaternion::Euler(33.0f, -71.0f, 12.0f);
    EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::Identity());
    // Doubling all four components keeps the rotation but makes the length 2, so Inverse and
    // Normalized get input that is not a unit quaternion.
    const Quaternion scaled{q.x * 2.0f, q.y * 2.0f, q.z * 2.0f, q.w * 2.0f};
    EXPECT_EQ(scaled * Quaternion::Inverse(scaled), Quaternion::Identity());
    EXPECT_EQ(scaled.Normalized(), q);

    // Small angles keep their precision.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::AngleAxis(0.01f, Vector3::Right())),
                0.01f, 1e-4f);
    // Angle has no sign: a turn of -150 degrees is 150 away from identity.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::AngleAxis(-150.0f, Vector3::Up())),
                150.0f, 1e-3f);

    float degrees = 0.0f;
    Vector3 axis;
    // The axis is given with length 5 and must come back as a unit vector: (0, 3, 4) / 5 = (0,
    // 0.6, 0.8).
    Quaternion::AngleAxis(70.0f, {0.0f, 3.0f, 4.0f}).ToAngleAxis(degrees, axis);
    EXPECT_NEAR(degrees, 70.0f, 1e-4f);
    EXPECT_EQ(axis, Vector3(0.0f, 0.6f, 0.8f));
    // Identity has no axis of its own, yet a unit vector must come out so that the pair can go
    // straight back into AngleAxis.
    Quaternion::Identity().ToAngleAxis(degrees, axis);
    EXPECT_EQ(degrees, 0.0f);
    EXPECT_NEAR(axis.Magnitude(), 1.0f, 1e-6f);
}

TEST(QuaternionDegenerate, NoOperationYieldsNaN) {
    const Quaternion zero{0.0f, 0.0f, 0.0f, 0.0f};
    // The components are not zero, but their squares underflow a float, so a computed squared
    // length is 0 and a check for zero components alone would miss the case.
    const Quaternion denormal{1e-40f, 0.0f, -1e-40f, 0.0f};
    const Vector3 noAxis = Vector3::Zero(), denormalAxis{0.0f, 1e-40f, 0.0f};
    for (const Quaternion q : {zero, denormal}) {
        // Without a usable length there is no rotation to recover, so identity stands in where a
        // division would give NaN or infinity.
        EXPECT_EQ(q.Normalized(), Quaternion::Identity());
        EXPECT_EQ(Quaternion::Inverse(q), Quaternion::Identity());
        EXPECT_TRUE(IsFinite(q.EulerAngles()));
        EXPECT_TRUE(std::isfinite(Quaternion::Angle(q, Quaternion::Identity())));
        EXPECT_TRUE(IsFinite(Quaternion::Slerp(q, q, 0.5f)));
        EXPECT_TRUE(IsFinite(Quaternion::Slerp(q, Quaternion::Identity(), 0.5f)));
        EXPECT_TRUE(IsFinite(Quaternion::Lerp(q, q, 0.5f)));
        EXPECT_TRUE(IsFinite(Quaternion::RotateTowards(q, q, 10.0f)));
        float degrees = -1.0f;
        Vector3 axis;
        q.ToAngleAxis(degrees, axis);
        EXPECT_TRUE(std::isfinite(degrees) && IsFinite(axis));
    }
    // An axis or direction that is zero or denormal defines no turn, whichever argument it is
    // passed as.
    for (const Vector3 axis : {noAxis, denormalAxis}) {
        EXPECT_EQ(Quaternion::AngleAxis(45.0f, axis), Quaternion::Identity());
        EXPECT_EQ(Quaternion::FromToRotation(axis, Vector3::Up()), Quaternion::Identity());
        EXPECT_EQ(Quaternion::FromToRotation(Vector3::Up(), axis), Quaternion::Identity());
        EXPECT_TRUE(IsFinite(Quaternion::Identity() * axis));
    }
    // Lerp halfway between q and a rotation 180 degrees away never collapses to zero length.
    const Quaternion q = Quaternion::Identity();
    // Half a turn apart, the two quaternions are perpendicular with a dot product near 0, so their
    // midpoint still has a length of about 0.707 to normalize.
    const Quaternion flipped = Quaternion::AngleAxis(180.0f, Vector3::Up());
    EXPECT_TRUE(IsFinite(Quaternion::Lerp(q, flipped, 0.5f)));
    EXPECT_TRUE(IsFinite(Quaternion::Slerp(q, flipped, 0.5f)));
}

} // namespace
} // namespace engine
