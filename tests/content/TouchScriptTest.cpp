#include <gtest/gtest.h>

#include "app/TouchScript.h"

using app::Touch;
using app::TouchScript;

TEST(TouchScript, AReplayReadsItsTimedTouchesInOrder) {
    std::string error;
    auto script = TouchScript::Parse(
        "# walk to the corner, attack, sprint\n"
        "0.5 press StartButton\n"
        "2   move 0 1   # forward\n"
        "2.5 rotate -0.5 0\n"
        "3   hold SprintButton\n"
        "4.25 release SprintButton\n"
        "\n"
        "5 move 0 0\n",
        "walk.touches", &error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->touches.size(), 6u);
    EXPECT_EQ(script->touches[0].kind, Touch::Kind::Press);
    EXPECT_EQ(script->touches[0].control, "StartButton");
    EXPECT_EQ(script->touches[1].kind, Touch::Kind::Move);
    EXPECT_EQ(script->touches[1].direction, engine::Vector2(0, 1));
    EXPECT_EQ(script->touches[2].kind, Touch::Kind::Rotate);
    EXPECT_EQ(script->touches[3].kind, Touch::Kind::Hold);
    EXPECT_EQ(script->touches[4].kind, Touch::Kind::Release);
    EXPECT_DOUBLE_EQ(script->touches[4].at, 4.25);
    EXPECT_EQ(script->touches[5].direction, engine::Vector2(0, 0));
}

TEST(TouchScript, ABadLineNamesItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"x press A", "walk.touches:1:"},
        {"1 press", "walk.touches:1:"},
        {"1 move 2 0", "walk.touches:1:"},
        {"1 move 0", "walk.touches:1:"},
        {"1 fly away", "walk.touches:1:"},
        {"2 press A\n1 press B", "walk.touches:2:"},
        {"-1 press A", "walk.touches:1:"},
        {"1 move nan 0", "walk.touches:1:"},
    };
    for (auto [text, where] : cases) {
        std::string error;
        EXPECT_FALSE(TouchScript::Parse(text, "walk.touches", &error)) << text;
        EXPECT_EQ(error.rfind(where, 0), 0u) << text << " -> " << error;
    }
    std::string error;
    EXPECT_FALSE(TouchScript::Load("/no/such/file.touches", &error));
    EXPECT_NE(error.find("/no/such/file.touches"), std::string::npos);
}
