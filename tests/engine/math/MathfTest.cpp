/*
 * Checks the scalar helpers in Mathf against worked results, largely by running small case tables
 * through one loop. Clamped and unclamped interpolation get the same factors so that their
 * difference shows, and angles are in degrees. SmoothDamp keeps its state in a velocity the caller
 * owns and passes back on each call, so its tests step it like a frame loop.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(MathfApproximately, UsesRelativeToleranceWithADenormalFloor) {
    struct Case { float a, b; bool expected; };
    const float tiny = Mathf::Epsilon;
    // The tolerance grows with the inputs: at 1e6 a gap of 0.5 passes and 2 fails, while at 1 a
    // gap of 1e-5 already fails. Next to zero only the fixed floor is left, which accepts 7
    // Epsilon and rejects 8.
    const Case cases[] = {
        {1.0f, 1.0f, true},
        {1.0f, 1.0000001f, true},
        {1.0f, 1.00001f, false},
        {1e6f, 1e6f + 0.5f, true},
        {1e6f, 1e6f + 2.0f, false},
        {-3.0f, 3.0f, false},
        {0.0f, 0.0f, true},
        {0.0f, tiny * 7.0f, true},
        {0.0f, tiny * 8.0f, false},
        {0.0f, 1e-30f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
        // The swapped call requires the result not to depend on argument order.
        EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected) << c.b << " vs " << c.a;
    }
}

TEST(MathfInterpolation, ClampLerpAndInverseLerp) {
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 2.0f), 2.0f);
    EXPECT_EQ(Mathf::Clamp(-5.0f, 0.0f, 2.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp(7, -3, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-7, -3, 3), -3);
    EXPECT_EQ(Mathf::Clamp(1, -3, 3), 1);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);

    struct Case { float t, clamped, unclamped; };
    // Factor -1 gives 10 + (-1 * 10) = 0 and factor 2 gives 30 when unclamped; the clamped form
    // stops at the end points 10 and 20.
    for (const Case c : {Case{-1.0f, 10.0f, 0.0f}, Case{0.5f, 15.0f, 15.0f}, Case{2.0f, 20.0f, 30.0f}}) {
        EXPECT_EQ(Mathf::Lerp(10.0f, 20.0f, c.t), c.clamped);
        EXPECT_EQ(Mathf::LerpUnclamped(10.0f, 20.0f, c.t), c.unclamped);
    }
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 12.5f), 0.25f);
    // A descending range works too: (12.5 - 20) / (10 - 20) = 0.75.
    EXPECT_EQ(Mathf::InverseLerp(20.0f, 10.0f, 12.5f), 0.75f);
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 40.0f), 1.0f);
    // An empty range would divide by zero, so the result is 0 even for a value outside it.
    EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 9.0f), 0.0f);
}

TEST(MathfInterpolation, MoveTowardsStepsWithoutOvershoot) {
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    // Only 1 is left to go, less than the step of 3, so the result is the target and not 12.
    EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.001f), -1.0f);
}

TEST(MathfWrapping, RepeatAndPingPong) {
    struct Case { float t, length, repeat, pingPong; };
    // PingPong folds over twice the length: 370 on 360 comes back as 720 - 370 = 350, and 5 on 2
    // wraps to 1. Negative input wraps upwards in Repeat, and a zero length yields 0 for both.
    const Case cases[] = {
        {370.0f, 360.0f, 10.0f, 350.0f},
        {-10.0f, 360.0f, 350.0f, 10.0f},
        {720.0f, 360.0f, 0.0f, 0.0f},
        {2.5f, 2.0f, 0.5f, 1.5f},
        {5.0f, 2.0f, 1.0f, 1.0f},
        {3.0f, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat) << c.t << " % " << c.length;
        EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.pingPong) << c.t << " ~ " << c.length;
    }
}

TEST(MathfAngles, TakeTheShortestWayRound) {
    struct Case { float from, to, delta; };
    // Results lie above -180 and up to 180 inclusive, so a half turn reads as +180 whichever way
    // it was given.
    const Case cases[] = {
        {350.0f, 10.0f, 20.0f},
        {10.0f, 350.0f, -20.0f},
        {0.0f, 180.0f, 180.0f},
        {0.0f, -180.0f, 180.0f},
        {0.0f, 540.0f, 180.0f},
        {-720.0f, 45.0f, 45.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.from, c.to), c.delta) << c.from << "->" << c.to;

    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.25f), 355.0f);
    // The factor clamps to 1 and the result is 350 + 20 = 370, not wrapped back to 10.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 9.0f), 370.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // On arrival the target is returned as given, 10, although the way there runs through 360.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(10.0f, 350.0f, 5.0f), 5.0f);
}

TEST(MathfSmoothDamp, ConvergesWithoutOvershootAndHonoursMaxSpeed) {
    float value = 0.0f, velocity = 0.0f, previous = 0.0f;
    // 300 frames of 1/60 second make 5 seconds, over sixteen smooth times, which is ample to
    // settle.
    for (int frame = 0; frame < 300; ++frame) {
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_LE(value, 10.0f);
        ASSERT_GE(value, previous);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    EXPECT_NEAR(velocity, 0.0f, 1e-2f);

    float limited = 0.0f, limitedVelocity = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        const float before = limited;
        limited = Mathf::SmoothDamp(limited, 1000.0f, limitedVelocity, 0.5f, 2.0f, 1.0f / 60.0f);
        // At top speed 2 a frame covers 2/60, about 0.033; the factor 1.5 leaves slack up to 0.05.
        ASSERT_LE(limited - before, 2.0f / 60.0f * 1.5f);
    }
    EXPECT_GT(limited, 1.0f);
    EXPECT_LT(limited, 2.5f);
}

TEST(MathfSmoothDamp, ZeroTimesNeverProduceNaN) {
    struct Case { float smoothTime, deltaTime; };
    for (const Case c : {Case{0.0f, 0.016f}, Case{0.3f, 0.0f}, Case{0.0f, 0.0f}, Case{-1.0f, -1.0f}}) {
        for (float start : {0.0f, 4.0f}) {
            float velocity = 0.0f;
            const float out = Mathf::SmoothDamp(start, 4.0f, velocity, c.smoothTime, Mathf::Infinity, c.deltaTime);
            EXPECT_TRUE(std::isfinite(out) && std::isfinite(velocity))
                << c.smoothTime << " " << c.deltaTime << " from " << start;
            // With no time elapsed the value must stay exactly where it was, even with a zero or
            // negative smooth time.
            if (c.deltaTime <= 0.0f) {
                EXPECT_EQ(out, start);
            }
        }
    }
    float velocity = 3.0f;
    EXPECT_EQ(Mathf::SmoothDamp(1.0f, 4.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 1.0f);
    // A zero time step must also leave the stored velocity alone, or a paused frame would lose the
    // motion.
    EXPECT_EQ(velocity, 3.0f);
}

} // namespace
} // namespace engine
