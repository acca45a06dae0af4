/*
 * Feeds argument lists to app::ParseOptions and checks whether they are accepted and which view
 * results. A screenshot needs a stated time or frame count, moves the view from Auto to Window and
 * cannot be combined with a headless run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace {

TEST(WindowOptions, TheViewAndTheScreenshotAreCheckedTogether) {
    using View = app::AppOptions::View;
    const struct {
        std::vector<std::string> args;
        bool ok;
        View view;
    } cases[] = {
        {{}, true, View::Auto},
        {{"--window"}, true, View::Window},
        {{"--headless"}, true, View::Headless},
        {{"--window", "--headless"}, true, View::Headless},  // the last one counts
        {{"--screenshot", "a.png", "--seconds", "2"}, true, View::Window},
        {{"--screenshot", "a.png", "--frames", "10"}, true, View::Window},
        {{"--screenshot", "a.png"}, false, View::Auto},                              // when?
        {{"--screenshot"}, false, View::Auto},                                       // no file
        {{"--headless", "--screenshot", "a.png", "--seconds", "2"}, false, View::Auto},  // nothing to picture
    };
    for (const auto& c : cases) {
        std::string line;
        for (const auto& a : c.args) line += a + " ";
        SCOPED_TRACE(line);
        const auto parsed = app::ParseOptions(c.args);
        // The result is a variant, and holding an AppOptions means accepted. This is asserted
        // first because std::get throws on the other alternative; for refused rows the view column
        // is not read.
        ASSERT_EQ(std::holds_alternative<app::AppOptions>(parsed), c.ok);
        if (c.ok) {
            EXPECT_EQ(std::get<app::AppOptions>(parsed).view, c.view);
        }
    }
    // A flag without influence on the view, so it stands outside the table.
    const auto withFps = app::ParseOptions({"--fps"});
    ASSERT_TRUE(std::holds_alternative<app::AppOptions>(withFps));
    EXPECT_TRUE(std::get<app::AppOptions>(withFps).showFrameRate);
}

} // namespace
