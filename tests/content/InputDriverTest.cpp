/*
 * Plays a short touch script against the real main menu and checks that a touch finding no button
 * is warned of by script name and line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/InputDriver.h"
#include "content/ContentRegistry.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"

TEST(ScriptedPlayer, ATouchThatReachesNoButtonIsWarnedOfWithItsLine) {
    content::RegisterContent();
    engine::Engine engine;
    engine.LoadScene(content::MainMenuScene);
    // The first frame switches to the menu scene, the second is the menu's own first frame.
    engine.RunFrames(2);

    std::string error;
    auto script = app::TouchScript::Parse("# the menu\n"
                                          "0 press StartButon\n"      // misspelt
                                          "0 hold SprintButton\n"     // only in the city
                                          "0 press AnonymousLoginButton\n",
                                          "menu.touches", &error);
    ASSERT_TRUE(script) << error;
    app::ScriptedPlayer player(std::move(*script));
    engine::LogCapture capture;
    // Warnings logged while the menu loaded may already be counted, so only the difference is
    // checked.
    const int warningsBefore = engine::Log::Count(engine::LogLevel::Warning);
    player.BeforeFrame(engine);

    std::vector<std::string> warnings;
    for (const engine::LogLine& line : capture.Lines())
        if (line.level == engine::LogLevel::Warning) warnings.push_back(line.text);
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "menu.touches:2: no button named StartButon on screen took the touch",
                            "menu.touches:3: no button named SprintButton on screen took the touch",
                        }));
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), warningsBefore + 2);  // what the summary shows
}
