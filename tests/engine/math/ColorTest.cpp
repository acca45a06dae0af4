/*
 * Pins Color arithmetic: blending with a clamped factor, scaling by a float from either side, and
 * equality that allows no tolerance.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ColorOps, LerpClampsEveryChannelAndScalingIncludesAlpha) {
    const Color from{0.0f, 0.25f, 1.0f, 0.0f};
    const Color to{1.0f, 0.75f, 0.0f, 1.0f};
    EXPECT_EQ(Color::Lerp(from, to, 0.5f), Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Color::Lerp(from, to, -3.0f), from);
    EXPECT_EQ(Color::Lerp(from, to, 3.0f), to);
    EXPECT_EQ(Color(0.5f, 1.0f, 0.25f, 1.0f) * 2.0f, Color(1.0f, 2.0f, 0.5f, 2.0f));
    EXPECT_EQ(0.5f * Color::White(), Color(0.5f, 0.5f, 0.5f, 0.5f));
}

TEST(ColorOps, EqualityIsExactAndAlphaDefaultsToOpaque) {
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
    EXPECT_NE(Color::Black(), Color::Clear());
    // 0.50000006f is the float right after 0.5f, so a single step in one channel already makes two
    // colours unequal.
    EXPECT_NE(Color(0.5f, 0.5f, 0.5f), Color(0.5f, 0.5f, 0.50000006f));
    EXPECT_EQ(Color::Gray(), Color(0.5f, 0.5f, 0.5f, 1.0f));
}

} // namespace
} // namespace engine
