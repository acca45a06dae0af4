#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/InputDriver.h"
#include "content/ContentRegistry.h"
#include "core/quests/CatchBriberyManager.h"
#include "core/quests/QuestManager.h"
#include "enemies/EnemiesSpawn.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "player/PlayerBehaviour.h"
#include "support/CityVisit.h"
#include "support/CloudTestbed.h"

TEST(ScriptedPlayer, ATouchThatReachesNoButtonIsWarnedOfWithItsLine) {
    content::RegisterContent();
    engine::Engine engine;
    engine.LoadScene(content::MainMenuScene);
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

TEST(AutoPlayer, InTheCityItFollowsTheArrowIntoAShownEntranceAndInTheRaceItWaitsForTheStartThenRunsToTheFinish) {
    engine::Engine engine;
    testing_support::CloudTestbed cloud{engine};
    ASSERT_NO_FATAL_FAILURE(testing_support::EnterCity(engine));
    EnemiesSpawn::Instance()->SetAllowSpawn(false);
    // The next quest is the race's entrance.
    QuestManager& quests = *QuestManager::Instance();
    std::erase_if(quests.miniGamesList,
                  [](const engine::Ref<MiniGame>& e) { return e->SceneToLoad() != content::RaceScene; });
    quests.currentQuestCount = quests.questsToLoadMinigame + 1;
    quests.randomTimeToSetNewQuest = 0.0f;

    app::AutoPlayer player(3);
    auto playUntil = [&](const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) {
            player.BeforeFrame(engine);
            engine.Frame();
        }
        return done();
    };
    ASSERT_TRUE(playUntil([&] { return engine.ActiveScene().buildIndex() == content::RaceScene; }, 60 * 90));

    playUntil([] { return false; }, 3);
    auto& race = *engine.FindAll<CatchBriberyManager>(true).front();
    const engine::Vector3 start = PlayerBehaviour::Instance()->transform().position();
    ASSERT_TRUE(playUntil([&] { return race.Started(); }, 60 * 10));
    EXPECT_LT(engine::Vector3::Distance(PlayerBehaviour::Instance()->transform().position(), start), 0.5f)
        << "it waits for the start";
    ASSERT_TRUE(playUntil([&] { return !race.doOnce; }, 60 * 40));
    EXPECT_GT(race.minigameDuration, 0.0f) << "it reached the finish before the time ran out";
}
