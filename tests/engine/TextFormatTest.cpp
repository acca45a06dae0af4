/*
 * Pins the text that TextFormat::Float produces, first against a table of exact strings, then for
 * values that aren't finite, and last by parsing the text back into a float.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/TextFormat.h"

using engine::TextFormat;

TEST(TextFormat, FloatsAreWrittenAsTheShortestTextWithAPoint) {
    struct Case {
        float value;
        const char* text;
    };
    // The form with fewer characters wins: 16777216 stays plain, while 1e+20 replaces 21 digits.
    // One third needs eight digits, as 0.3333333 reads back as a different float.
    const Case cases[] = {
        {0.0f, "0"},          {-0.0f, "-0"},       {60.0f, "60"},          {0.1f, "0.1"},
        {-2.25f, "-2.25"},    {25.5f, "25.5"},     {1.0f / 3.0f, "0.33333334"}, {29.999998f, "29.999998"},
        {1e20f, "1e+20"},     {1.5e-7f, "1.5e-07"}, {16777216.0f, "16777216"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextFormat::Float(c.value), c.text) << c.text;
}

TEST(TextFormat, ValuesThatAreNotFiniteHaveNames) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(TextFormat::Float(inf), "Infinity");
    EXPECT_EQ(TextFormat::Float(-inf), "-Infinity");
    EXPECT_EQ(TextFormat::Float(std::numeric_limits<float>::quiet_NaN()), "NaN");
    // The sign is dropped for NaN, unlike infinity.
    EXPECT_EQ(TextFormat::Float(-std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(TextFormat::Float(inf - inf), "NaN");
}

TEST(TextFormat, EveryFiniteTextReadsBackAsTheSameFloat) {
    const float values[] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(),
                            123456.789f, -0.000123f, 3.14159265f, 0.02f, 1.0f / 60.0f};
    for (float value : values) {
        const std::string text = TextFormat::Float(value);
        float back = 0.0f;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(result.ec, std::errc()) << text;
        // from_chars stops at the first character it can't use, so reaching the end proves the
        // whole text is one number.
        EXPECT_EQ(result.ptr, text.data() + text.size()) << text;
        EXPECT_EQ(back, value) << text;
        EXPECT_EQ(text.find(','), std::string::npos) << text;
    }
}
