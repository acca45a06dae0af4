/*
 * Checks Vector2 and Vector3 together: tolerant equality, normalization, axis convention,
 * interpolation, angles, projection and conversion. Operator == accepts a small squared distance,
 * so expected vectors can be written with rounded numbers. Where a result must be exact, the tests
 * compare single components or the squared length instead. The last test feeds zero and tiny
 * vectors through the operations that divide by a length.
 */
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The largest offset whose square still counts as equal, found float by float.
float LargestEqualOffset() {
    // The rounded square root may land on either side of the limit. The first loop steps down
    // until the square is below the tolerance, and the second steps up while the next float still
    // fits, so both starts end on the same value.
    float d = std::sqrt(Vector3::kEqualSqrTolerance);
    while (d * d >= Vector3::kEqualSqrTolerance) d = std::nextafter(d, 0.0f);
    while (std::nextafter(d, 1.0f) * std::nextafter(d, 1.0f) < Vector3::kEqualSqrTolerance)
        d = std::nextafter(d, 1.0f);
    return d;
}

TEST(VectorEquality, ToleranceSitsAtTheSquaredThreshold) {
    const float d = LargestEqualOffset();
    // The two offsets are neighbouring floats, one on each side of the limit, so replacing < with
    // <= or altering the tolerance in only one of the classes would be noticed.
    const float over = std::nextafter(d, 1.0f);
    EXPECT_TRUE(Vector3::Zero() == Vector3(d, 0.0f, 0.0f));
    EXPECT_FALSE(Vector3::Zero() != Vector3(0.0f, -d, 0.0f));
    EXPECT_FALSE(Vector3::Zero() == Vector3(0.0f, 0.0f, over));
    EXPECT_TRUE(Vector3::Zero() != Vector3(0.0f, 0.0f, over));
    // The threshold is on the whole difference, not per component.
    const float part = d * 0.7f;
    // Three parts add up to 3 * 0.49 = 1.47 times the square of d, which is over the limit; two
    // give 0.98, which is within it.
    EXPECT_NE(Vector3::Zero(), Vector3(part, part, part));
    EXPECT_EQ(Vector3::Zero(), Vector3(part, part, 0.0f));
    // Away from the origin too: a difference of 1e-5 on one axis is just outside.
    EXPECT_EQ(Vector3(100.0f, -50.0f, 3.0f), Vector3(100.0f, -50.0f, 3.0f + 5e-6f));
    EXPECT_NE(Vector3(1.0f, -2.0f, 3.0f), Vector3(1.0f, -2.0f, 3.0f + 1.2e-5f));

    EXPECT_TRUE(Vector2::Zero() == Vector2(0.0f, d));
    EXPECT_FALSE(Vector2::Zero() == Vector2(over, 0.0f));
    EXPECT_TRUE(Vector2::Zero() != Vector2(0.0f, over));
    EXPECT_EQ(Vector2::Zero(), Vector2(part, part));
    // With 0.8 two components already exceed the limit: 2 * 0.64 = 1.28.
    EXPECT_NE(Vector2::Zero(), Vector2(d * 0.8f, d * 0.8f));
}

TEST(VectorNormalize, ShortVectorsBecomeZeroAndLongOnesUnit) {
    struct Case { Vector3 v; bool unit; };
    // The cutoff for a usable length lies between 9e-6 and 2e-5; anything shorter becomes the zero
    // vector. The last row needs more than a float sum of squares, which would reach infinity and
    // yield a zero or NaN result.
    const Case cases[] = {
        {{3.0f, 4.0f, 0.0f}, true},
        {{2e-5f, 0.0f, 0.0f}, true},
        {{9e-6f, 0.0f, 0.0f}, false},
        {{1e-40f, -1e-40f, 1e-40f}, false},  // denormal
        {{0.0f, 0.0f, 0.0f}, false},
        {{3e38f, 3e38f, -3e38f}, true},       // squares overflow a float
    };
    for (const Case& c : cases) {
        const Vector3 n = c.v.Normalized();
        ASSERT_TRUE(IsFinite(n));
        if (c.unit) {
            EXPECT_NEAR(n.Magnitude(), 1.0f, 1e-6f);
            // A positive dot product shows that the direction was not reversed. For the huge row
            // it may overflow to infinity, which still passes.
            EXPECT_GT(Vector3::Dot(n, c.v), 0.0f);
        } else {
            // Equality with Zero would also accept an unchanged 9e-6, so x is compared exactly.
            // The squared length alone would miss denormals, whose squares underflow to 0.
            EXPECT_EQ(n.x, 0.0f);
            EXPECT_EQ(n.SqrMagnitude(), 0.0f);
        }
        Vector3 inPlace = c.v;
        inPlace.Normalize();
        EXPECT_EQ(inPlace, n);
    }
    EXPECT_EQ(Vector2(0.0f, -5.0f).Normalized(), Vector2::Down());
    EXPECT_EQ(Vector2(9e-6f, 0.0f).Normalized().SqrMagnitude(), 0.0f);
}

TEST(VectorFrame, CrossFollowsTheLeftHandedAxes) {
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
    // The third argument is the axis that decides the sign: Forward to Right about Up is positive,
    // the same direction as a positive yaw, and swapping the vectors negates it.
    EXPECT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f);
    EXPECT_EQ(Vector3::SignedAngle(Vector3::Right(), Vector3::Forward(), Vector3::Up()), -90.0f);
}

TEST(VectorInterpolation, LerpClampsAndLerpUnclampedExtrapolates) {
    const Vector3 a{0.0f, 2.0f, 0.0f}, b{4.0f, 2.0f, -8.0f};
    struct Case { float t; Vector3 clamped; Vector3 unclamped; };
    // With b - a = (4, 0, -8), factor -1 gives (-4, 2, 8) and factor 3 gives (12, 2, -24); y is
    // equal at both ends and stays 2.
    const Case cases[] = {
        {-1.0f, a, {-4.0f, 2.0f, 8.0f}},
        {0.25f, {1.0f, 2.0f, -2.0f}, {1.0f, 2.0f, -2.0f}},
        {1.0f, b, b},
        {3.0f, b, {12.0f, 2.0f, -24.0f}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Vector3::Lerp(a, b, c.t), c.clamped) << c.t;
        EXPECT_EQ(Vector3::LerpUnclamped(a, b, c.t), c.unclamped) << c.t;
    }
    EXPECT_EQ(Vector2::Lerp({0.0f, 0.0f}, {2.0f, 4.0f}, 0.5f), Vector2(1.0f, 2.0f));
    EXPECT_EQ(Vector2::Lerp({0.0f, 0.0f}, {2.0f, 4.0f}, 7.0f), Vector2(2.0f, 4.0f));
}

TEST(VectorInterpolation, SlerpTurnsDirectionAndBlendsLength) {
    // Length and direction blend separately: lengths 2 and 4 meet at 3 while the direction turns
    // 45 of the 90 degrees. A straight blend would give (2, 0, 1), which is too short and leans
    // towards Right.
    const Vector3 mid = Vector3::Slerp(Vector3::Forward() * 2.0f, Vector3::Right() * 4.0f, 0.5f);
    EXPECT_NEAR(mid.Magnitude(), 3.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(mid, Vector3::Forward()), 45.0f, 1e-3f);
    EXPECT_NEAR(Vector3::Angle(mid, Vector3::Right()), 45.0f, 1e-3f);

    EXPECT_EQ(Vector3::Slerp(Vector3::Forward(), Vector3::Right(), -2.0f), Vector3::Forward());
    EXPECT_EQ(Vector3::Slerp(Vector3::Forward(), Vector3::Right(), 5.0f), Vector3::Right());

    // Opposite vectors still turn through a perpendicular, keeping unit length.
    const Vector3 half = Vector3::Slerp(Vector3::Forward(), Vector3::Back(), 0.5f);
    EXPECT_NEAR(half.Magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(half, Vector3::Forward()), 0.0f, 1e-5f);

    // Zero has no direction to turn from, so the result is the straight blend: half of (2, 0, 0)
    // is Right.
    EXPECT_EQ(Vector3::Slerp(Vector3::Zero(), Vector3::Right() * 2.0f, 0.5f), Vector3::Right());
}

TEST(VectorMovement, MoveTowardsStepsAndLandsExactly) {
    const Vector3 from{1.0f, 0.0f, 0.0f}, to{1.0f, 0.0f, 10.0f};
    EXPECT_EQ(Vector3::MoveTowards(from, to, 3.0f), Vector3(1.0f, 0.0f, 3.0f));
    const Vector3 landed = Vector3::MoveTowards({1.0f, 0.0f, 9.5f}, to, 3.0f);
    // Only 0.5 is left for a step of 3. Comparing z exactly shows that the target itself is
    // returned, not a point within the equality tolerance.
    EXPECT_EQ(landed.z, to.z);
    // Already at the target the distance is 0, so the step must not be divided by it.
    EXPECT_EQ(Vector3::MoveTowards(to, to, 1.0f).z, to.z);
    EXPECT_EQ(Vector2::MoveTowards({0.0f, 0.0f}, {0.0f, 5.0f}, 2.0f), Vector2(0.0f, 2.0f));
    EXPECT_EQ(Vector2::MoveTowards({0.0f, 4.0f}, {0.0f, 5.0f}, 2.0f).y, 5.0f);
}

TEST(VectorAngle, IsInDegreesAccurateAndZeroWithoutDirection) {
    struct Case { Vector3 from, to; float degrees; };
    // The 0.001 degree row guards precision: the cosine of so small an angle rounds to 1 in a
    // float, so an arc cosine would return 0 and miss by more than the allowed 1e-4. Vectors
    // without a direction give 0 degrees.
    const Case cases[] = {
        {Vector3::Forward(), Vector3::Right() * 5.0f, 90.0f},
        {Vector3::Forward(), Vector3::Back(), 180.0f},
        {Vector3::Up(), {1.0f, 1.0f, 0.0f}, 45.0f},
        {Vector3::Forward(), {0.0f, std::tan(0.001f * 3.14159265f / 180.0f), 1.0f}, 0.001f},
        {Vector3::Zero(), Vector3::Right(), 0.0f},
        {{1e-40f, 0.0f, 0.0f}, Vector3::Up(), 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.degrees, 1e-4f) << c.degrees;
    }
    EXPECT_NEAR(Vector2::Angle(Vector2::Right(), {-1.0f, 1.0f}), 135.0f, 1e-4f);
    EXPECT_EQ(Vector2::Angle(Vector2::Zero(), Vector2::Up()), 0.0f);
}

TEST(VectorProjection, ProjectsOntoLinesAndPlanes) {
    const Vector3 v{3.0f, 4.0f, 5.0f};
    // The length of the second vector must cancel out: Up * 10 selects the same line as Up.
    EXPECT_EQ(Vector3::Project(v, Vector3::Up() * 10.0f), Vector3(0.0f, 4.0f, 0.0f));
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::Up() * 10.0f), Vector3(3.0f, 0.0f, 5.0f));
    EXPECT_EQ(Vector3::Project(v, Vector3::Zero()), Vector3::Zero());
    // With a zero normal the projection to subtract is zero, so the vector comes back unchanged.
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::Zero()), v);
}

TEST(VectorClamp, ClampMagnitudeShortensOnlyLongVectors) {
    EXPECT_EQ(Vector3::ClampMagnitude({0.0f, 0.0f, 10.0f}, 2.0f), Vector3(0.0f, 0.0f, 2.0f));
    EXPECT_EQ(Vector3::ClampMagnitude({0.0f, 1.0f, 0.0f}, 2.0f), Vector3(0.0f, 1.0f, 0.0f));
    // (6, 8) has length 10, so a limit of 5 halves both components and keeps the direction.
    EXPECT_EQ(Vector2::ClampMagnitude({6.0f, 8.0f}, 5.0f), Vector2(3.0f, 4.0f));
    EXPECT_EQ(Vector3::Min({1.0f, 5.0f, -2.0f}, {3.0f, 0.0f, -1.0f}), Vector3(1.0f, 0.0f, -2.0f));
    EXPECT_EQ(Vector3::Max({1.0f, 5.0f, -2.0f}, {3.0f, 0.0f, -1.0f}), Vector3(3.0f, 5.0f, -1.0f));
}

TEST(VectorConversion, Vector2AndVector3ConvertThroughXY) {
    // Going up fills z with 0 and going down drops it, so a trip from Vector3 to Vector2 and back
    // loses z.
    EXPECT_EQ(ToVector3(Vector2(1.0f, 2.0f)), Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(ToVector2(Vector3(1.0f, 2.0f, 3.0f)), Vector2(1.0f, 2.0f));
}

TEST(VectorDegenerate, NoOperationYieldsNaN) {
    // The three inputs fail in different ways: no length at all, squares that underflow to 0, and
    // a length of 1e-6 whose square is representable but which is too short to normalize.
    const Vector3 inputs[] = {Vector3::Zero(), {1e-40f, 0.0f, -1e-40f}, {1e-6f, 0.0f, 0.0f}};
    for (const Vector3 v : inputs) {
        EXPECT_TRUE(IsFinite(v.Normalized()));
        EXPECT_TRUE(std::isfinite(Vector3::Angle(v, Vector3::Up())));
        // Passing v three times leaves the angle, the cross product and the sign axis all without
        // a direction.
        EXPECT_TRUE(std::isfinite(Vector3::SignedAngle(v, v, v)));
        EXPECT_TRUE(IsFinite(Vector3::Slerp(v, Vector3::Up(), 0.5f)));
        EXPECT_TRUE(IsFinite(Vector3::Slerp(v, v, 0.5f)));
        EXPECT_TRUE(IsFinite(Vector3::Project(Vector3::One(), v)));
        // A limit of 0 scales by 0 / length, which would be 0 / 0 for the zero vector.
        EXPECT_TRUE(IsFinite(Vector3::ClampMagnitude(v, 0.0f)));
        EXPECT_TRUE(IsFinite(Vector3::MoveTowards(v, v, 1.0f)));
    }
}

} // namespace
} // namespace engine
