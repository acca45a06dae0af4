/*
 * Checks how a text of timed touches is turned into a list, and how bad text and unsuitable files
 * are refused. Parse() is given text and a name to use in its messages; Load() is given a path and
 * checks the file before reading it. Both return something that tests false on failure and put the
 * reason in the caller's string.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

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
    // Eight lines give six touches: the comment line and the empty line count for nothing, and the
    // comment after "move 0 1" is dropped.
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
    // In order: a time that is no number, a missing control, an axis beyond 1, a missing axis, an
    // unknown action, a time earlier than the line before, a negative time, and NaN, which slips
    // through plain range checks because every ordered comparison with it is false.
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
        // The message must begin with the place, so a mention further in does not count.
        EXPECT_EQ(error.rfind(where, 0), 0u) << text << " -> " << error;
    }
}

TEST(TouchScript, OnlyARegularFileOfSensibleSizeIsRead) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / ("gorvo-touch-load-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path good = folder / "walk.touches";
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before it is loaded.
    std::ofstream(good) << "0.5 press StartButton\n";
    const std::filesystem::path huge = folder / "huge.touches";
    // One byte over the limit, and all of it a comment, so only the size can be the reason to
    // refuse it.
    std::ofstream(huge) << std::string(TouchScript::MaxFileBytes + 1, '#');

    std::string error;
    auto script = TouchScript::Load(good, &error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->touches.size(), 1u);
    EXPECT_EQ(script->name, good.string());
    // Lines are counted from 1, as in the error messages.
    EXPECT_EQ(script->touches[0].line, 1);

    const std::pair<std::filesystem::path, const char*> refused[] = {
        {"/no/such/file.touches", "no such file"},
        {folder, "not a regular file"},
        {"/dev/zero", "not a regular file"},  // would read for ever
        {huge, "larger than"},
    };
    for (const auto& [file, reason] : refused) {
        std::string why;
        EXPECT_FALSE(TouchScript::Load(file, &why)) << file;
        // The path must open the message and the reason must follow, so a file refused for the
        // wrong cause fails as well.
        EXPECT_EQ(why.rfind("cannot read the replay file " + file.string(), 0), 0u) << why;
        EXPECT_NE(why.find(reason), std::string::npos) << why;
    }
    std::filesystem::remove_all(folder);
}
