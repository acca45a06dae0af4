/*
 * Checks that a resolution request changes the readable size and mode at once and is handed over a
 * single time, while a refused one changes neither.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/rendering/Screen.h"

using namespace engine;

// A headless run keeps the size and the mode asked for; the window takes the request once.
TEST(Screen, ASetResolutionKeepsTheSizeAndTheModeAndAsksTheWindowOnce) {
    // The request is static state, so one left by an earlier test is drained first.
    Screen::TakeRequest();
    Screen::SetResolution(1600, 900, true);
    EXPECT_EQ(Screen::Current(), (Resolution{1600, 900}));
    EXPECT_TRUE(Screen::FullScreen());
    const auto request = Screen::TakeRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->size, (Resolution{1600, 900}));
    EXPECT_TRUE(request->fullScreen);
    EXPECT_FALSE(Screen::TakeRequest());

    Screen::SetResolution(800, 600, false);
    EXPECT_FALSE(Screen::FullScreen());
    EXPECT_FALSE(Screen::TakeRequest()->fullScreen);

    LogCapture log;
    // A zero width refuses the whole call: the size stays 800 by 600 and the mode stays windowed
    // although true was passed.
    Screen::SetResolution(0, 600, true);
    EXPECT_EQ(Screen::Current(), (Resolution{800, 600}));
    EXPECT_FALSE(Screen::FullScreen());
    EXPECT_FALSE(Screen::TakeRequest());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "positive width and height"));
}
