#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/RunSummary.h"
#include "content/ContentRegistry.h"
#include "core/GlobalVariables.h"
#include "core/quests/QuestManager.h"
#include "enemies/EnemiesSpawn.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "player/PlayerActions.h"
#include "player/PlayerBehaviour.h"
#include "player/PlayerEvolutions.h"
#include "world/CoinsSpawn.h"
#include "world/MoneyController.h"
#include "support/CityVisit.h"
#include "support/CloudTestbed.h"

using namespace engine;

namespace {

class Summary : public ::testing::Test {
protected:
    Engine engine;
    testing_support::CloudTestbed cloud{engine};
    app::RunSummary summary;

    // Frames as the app runs them, the summary watching after each, until `done` holds.
    bool Until(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            engine.Frame();
            summary.Observe(engine);
        }
        return done();
    }
    PlayerEvolutions& Ladder() { return *PlayerBehaviour::Instance()->PlayerEvolutions(); }
    // One developer step of the ladder, watched to its end.
    void Evolve(bool upward) {
        if (upward) Ladder().IncreaseEvolution();
        else Ladder().DecreaseEvolution();
        ASSERT_TRUE(Until([&] { return Ladder().evolutionDoOnce && !GlobalVariables::IsEvolving; }));
    }
    void Settle() { Until([] { return false; }, 30); }
};

} // namespace

TEST_F(Summary, CountsTheEvolutionsUpAndDownAndNamesTheHighestFormButNotRestoresOrResets) {
    ASSERT_NO_FATAL_FAILURE(testing_support::EnterCity(engine));
    EnemiesSpawn::Instance()->SetAllowSpawn(false);
    Settle();
    GlobalVariables::EvolutionPointsCounter = 3;  // above InvertedJacket's lower threshold
    ASSERT_NO_FATAL_FAILURE(Evolve(true));
    ASSERT_NO_FATAL_FAILURE(Evolve(true));
    ASSERT_NO_FATAL_FAILURE(Evolve(false));
    Settle();
    EXPECT_EQ(summary.EvolutionsUp(), 2);
    EXPECT_EQ(summary.EvolutionsDown(), 1);
    EXPECT_EQ(summary.HighestForm(), GorvoEvolutions::Pig);

    // A game over resets the stage under the shown form, and the restart shows Normal again.
    GlobalVariables::Life = 1;
    PlayerBehaviour::Instance()->PlayerActions()->Hit();
    Settle();
    ASSERT_TRUE(testing_support::Tap("RestartButton"));
    ASSERT_TRUE(Until([&] { return PlayerBehaviour::Instance() && GlobalVariables::CurrentEvolutionIndex == 0; }));
    Settle();
    EXPECT_EQ(summary.EvolutionsUp(), 2);
    EXPECT_EQ(summary.EvolutionsDown(), 1);

    // A scene entered at Pig restores it: no evolution, then one more up.
    engine.LoadScene(content::MainMenuScene);
    Settle();
    GlobalVariables::CurrentEvolutionIndex = 2;
    GlobalVariables::EvolutionPointsCounter = 13;
    engine.LoadScene(content::CityScene);
    Settle();
    ASSERT_EQ(Ladder().CurrentEvolution().EvolutionName, GorvoEvolutions::Pig);
    EnemiesSpawn::Instance()->SetAllowSpawn(false);
    EXPECT_EQ(summary.EvolutionsUp(), 2);
    ASSERT_NO_FATAL_FAILURE(Evolve(true));
    Settle();
    EXPECT_EQ(summary.EvolutionsUp(), 3);
    EXPECT_EQ(summary.EvolutionsDown(), 1);
    EXPECT_EQ(summary.HighestForm(), GorvoEvolutions::ArmorPig);
    EXPECT_NE(summary.Text(engine).find("evolution:    stage 3, highest form ArmorPig, 3 up, 1 down\n"), std::string::npos)
        << summary.Text(engine);
}

TEST_F(Summary, CountsTheQuestsGivenCompletedAndExpiredAndThePickupsTakenOnce) {
    ASSERT_NO_FATAL_FAILURE(testing_support::EnterCity(engine));
    EnemiesSpawn::Instance()->SetAllowSpawn(false);
    QuestManager& quests = *QuestManager::Instance();
    for (Quest& quest : quests.questListEN->List) quest.TimeToComplete = 2;

    // One completed, one expired.
    quests.randomTimeToSetNewQuest = 0.0f;
    ASSERT_TRUE(Until([&] { return quests.IsDoingQuest(); }));
    quests.DebugCompleteQuest();
    Settle();  // the next wait lasts seconds
    quests.randomTimeToSetNewQuest = 0.0f;
    quests.currentTimeToSetNewQuest = 0.0f;
    ASSERT_TRUE(Until([&] { return quests.IsDoingQuest(); }));
    ASSERT_TRUE(Until([&] { return !quests.IsDoingQuest(); }));
    // A third, running when its scene goes, is neither.
    quests.randomTimeToSetNewQuest = 0.0f;
    ASSERT_TRUE(Until([&] { return quests.IsDoingQuest(); }));
    engine.LoadScene(content::CityScene);
    Settle();
    EXPECT_EQ(summary.QuestsGiven(), 3);
    EXPECT_EQ(summary.QuestsCompleted(), 1);
    EXPECT_EQ(summary.QuestsExpired(), 1);

    // A pickup is counted when taken, once, through the 2 s it lies there afterwards.
    CoinsSpawn::Instance()->timeToSpawnCoin = 0.1f;
    MoneyController* pickup = nullptr;
    ASSERT_TRUE(Until([&] {
        auto all = engine.FindAll<MoneyController>();
        pickup = all.empty() ? nullptr : all.front();
        return pickup != nullptr;
    }));
    PlayerBehaviour::Instance()->transform().SetPosition(pickup->transform().position());
    const Ref<GameObject> taken(pickup->gameObject());
    ASSERT_TRUE(Until([&] { return pickup->WasTaked(); }, 30));
    CoinsSpawn::Instance()->timeToSpawnCoin = 1e9f;
    ASSERT_TRUE(Until([&] { return !taken; }, 300));
    EXPECT_EQ(summary.PickupsTaken(), 1);
    EXPECT_NE(summary.Text(engine).find("quests:       3 given, 1 completed, 1 expired\npickups:      1 taken\n"),
              std::string::npos)
        << summary.Text(engine);
}

// The cars the traffic made are counted across a reload of the city; the day stage is the
// one the scene stands at when the summary is written.
TEST_F(Summary, CountsTheCarsCreatedAndNamesTheDayStage) {
    ASSERT_NO_FATAL_FAILURE(testing_support::EnterCity(engine));
    summary.Observe(engine);
    ASSERT_TRUE(Until([&] { return summary.CarsCreated() >= 3; }, 600));
    const int before = summary.CarsCreated();
    engine.LoadScene(content::CityScene);
    ASSERT_TRUE(Until([&] { return summary.CarsCreated() > before; }, 600));
    EXPECT_EQ(summary.CarsCreated(), before + 1) << "the new city's spawner counts from 0";
    const std::string text = summary.Text(engine);
    EXPECT_NE(text.find("cars:         " + std::to_string(summary.CarsCreated()) + " created\n"), std::string::npos) << text;
    EXPECT_NE(text.find("day stage:    2 (Afternoon)\n"), std::string::npos) << text;
}
