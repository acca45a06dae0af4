/*
 * Exercises the engine's random source by seeding it with Random::InitState and then examining
 * what the draws return. The generator is shared state, so results depend on the seed and on the
 * order of the calls made since; tests that compare or tally draws therefore seed first. Sequences
 * are compared whole for repeatability, while ranges, shapes and shuffles are judged by counts and
 * extremes over many draws. With a fixed seed those statistical checks give the same outcome on
 * each run.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <map>
#include <numeric>
#include <vector>

namespace engine {
namespace {

// Advances the shared generator, so two calls in a row give consecutive stretches of one sequence,
// not the same values.
std::vector<int> Draws(int count, int minInclusive, int maxExclusive) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(Random::Range(minInclusive, maxExclusive));
    return values;
}

TEST(RandomSeed, SameSeedGivesSameMixedSequence) {
    // Mixes the kinds of draw so that one keeping state outside InitState's reach would break the
    // repeat. Ints within 100 of zero convert to float exactly.
    auto run = [] {
        std::vector<float> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(static_cast<float>(Random::Range(-100, 100)));
            out.push_back(Random::Range(-2.5f, 7.0f));
            out.push_back(Random::Value());
            out.push_back(Random::InsideUnitSphere().x);
        }
        return out;
    };
    Random::InitState(99);
    const auto first = run();
    Random::InitState(99);
    EXPECT_EQ(run(), first);
    Random::InitState(100);
    EXPECT_NE(run(), first);
}

// Pinned against an independent reference of xoshiro256** seeded through splitmix64: a change
// here would change every recorded run.
TEST(RandomSeed, SequenceIsPinned) {
    Random::InitState(12345);
    EXPECT_EQ(Draws(8, 0, 1000), (std::vector<int>{483, 998, 256, 395, 344, 396, 809, 710}));
    // An all-zero xoshiro state would never leave zero; splitmix64 expands seed 0 into a usable
    // one.
    Random::InitState(0);
    EXPECT_EQ(Draws(8, 0, 1000), (std::vector<int>{420, 82, 768, 532, 737, 498, 344, 103}));
}

TEST(RandomSeed, DefaultStateIsSeedZero) {
    // A fresh process is needed to see the state nothing has drawn from yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child process draws before it seeds, and that order is the point of the test. Its
    // variables are invisible to the parent, so the comparison travels back as the exit code.
    EXPECT_EXIT(
        {
            const auto unseeded = Draws(16, 0, 1 << 30);
            Random::InitState(0);
            std::exit(Draws(16, 0, 1 << 30) == unseeded ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(RandomIntRange, ExcludesUpperBoundAndCoversEveryValueEvenly) {
    struct Case { int min, max; };
    for (const Case c : {Case{3, 8}, Case{-3, 2}, Case{0, 2}}) {
        Random::InitState(7);
        std::map<int, int> counts;
        // Gives each value an expected count of 6000: 3..8 has five values, so 30000 draws. The
        // standard deviation is then about 69, well inside the tolerance of 400.
        const int draws = 6000 * (c.max - c.min);
        for (int v : Draws(draws, c.min, c.max)) ++counts[v];
        // The map holds only values that were drawn, so a missing one would escape the loop below.
        // The size together with both ends proves the set is exactly min to max - 1.
        ASSERT_EQ(counts.size(), static_cast<std::size_t>(c.max - c.min)) << c.min << ".." << c.max;
        EXPECT_EQ(counts.begin()->first, c.min);
        EXPECT_EQ(counts.rbegin()->first, c.max - 1);
        for (const auto& [value, count] : counts) {
            EXPECT_NEAR(count, 6000, 400) << "value " << value;
        }
    }
}

TEST(RandomIntRange, EmptyOrInvertedRangeReturnsMin) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 4), 5);
    // The difference of these bounds doesn't fit in an int, so the order has to be settled without
    // a signed subtraction.
    EXPECT_EQ(Random::Range(INT_MAX, INT_MIN), INT_MAX);
    EXPECT_EQ(Random::Range(0, 1), 0);
}

TEST(RandomIntRange, FullIntSpanStaysInRange) {
    Random::InitState(3);
    bool sawNegative = false, sawPositive = false;
    // The span is 4294967295 values wide, more than an int can hold.
    for (int v : Draws(2000, INT_MIN, INT_MAX)) {
        EXPECT_NE(v, INT_MAX);
        sawNegative |= v < 0;
        sawPositive |= v > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
    for (int v : Draws(100, INT_MIN, INT_MIN + 2)) EXPECT_TRUE(v == INT_MIN || v == INT_MIN + 1);
}

TEST(RandomFloatRange, StaysWithinBothBoundsInEitherOrder) {
    Random::InitState(11);
    struct Case { float a, b; };
    for (const Case c : {Case{-2.0f, 3.0f}, Case{3.0f, -2.0f}, Case{1e-3f, 2e-3f}, Case{-1e6f, 1e6f}}) {
        const float lo = std::min(c.a, c.b), hi = std::max(c.a, c.b);
        // Each tracker starts at the opposite end, so the first draw replaces it.
        float seenLo = hi, seenHi = lo;
        for (int i = 0; i < 5000; ++i) {
            const float v = Random::Range(c.a, c.b);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            seenLo = std::min(seenLo, v);
            seenHi = std::max(seenHi, v);
        }
        // Draws spread over the whole interval, not one end of it.
        EXPECT_LT(seenLo, lo + (hi - lo) * 0.01f);
        // For -2 to 3 the draws must pass below -1.95 and above 2.95.
        EXPECT_GT(seenHi, hi - (hi - lo) * 0.01f);
    }
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(RandomFloatRange, ValueIsInUnitIntervalWithMeanOneHalf) {
    Random::InitState(5);
    double sum = 0.0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
    }
    // The mean of 20000 uniform draws has a standard deviation near 0.002, a fifth of the
    // tolerance.
    EXPECT_NEAR(sum / n, 0.5, 0.01);
}

TEST(RandomGeometry, PointsLieInsideOrOnTheUnitShapes) {
    Random::InitState(21);
    float largestSphere = 0.0f, largestCircle = 0.0f;
    for (int i = 0; i < 10000; ++i) {
        const float sphere = Random::InsideUnitSphere().Magnitude();
        const float circle = Random::InsideUnitCircle().Magnitude();
        ASSERT_LE(sphere, 1.0f);
        ASSERT_LE(circle, 1.0f);
        largestSphere = std::max(largestSphere, sphere);
        largestCircle = std::max(largestCircle, circle);
        ASSERT_NEAR(Random::OnUnitSphere().Magnitude(), 1.0f, 1e-6f);
    }
    // Uniform points pass radius 0.99 about 3% of the time in the sphere and 2% in the circle, so
    // 10000 draws give hundreds.
    EXPECT_GT(largestSphere, 0.99f);
    EXPECT_GT(largestCircle, 0.99f);
}

TEST(RandomShuffle, IsAPermutationThatRepeatsUnderTheSameSeed) {
    std::vector<int> original(20);
    std::iota(original.begin(), original.end(), 0);

    Random::InitState(1234);
    auto first = original;
    Random::Shuffle(first.begin(), first.end());
    // Records where the shuffle left the generator, for comparison after the second run.
    const int after = Random::Range(0, 1 << 30);

    Random::InitState(1234);
    auto second = original;
    Random::Shuffle(second.begin(), second.end());
    EXPECT_EQ(second, first);
    EXPECT_EQ(Random::Range(0, 1 << 30), after) << "the shuffle draws from the shared source";

    EXPECT_NE(first, original);
    // Sorting destroys the shuffled order, so it comes after the comparisons that need it.
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, original);

    std::vector<int> empty, single{7};
    Random::Shuffle(empty.begin(), empty.end());
    Random::Shuffle(single.begin(), single.end());
    EXPECT_EQ(single, std::vector<int>{7});
}

TEST(RandomShuffle, EveryOrderIsEquallyLikely) {
    Random::InitState(8);
    std::map<std::vector<int>, int> counts;
    // Seeding stays outside the loop; inside, it would repeat one order 6000 times.
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> v{0, 1, 2};
        Random::Shuffle(v.begin(), v.end());
        ++counts[v];
    }
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts) EXPECT_NEAR(count, 1000, 120);
}

} // namespace
} // namespace engine
