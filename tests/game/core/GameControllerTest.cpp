/*
 * Checks what the end of a run does to coins, best scores and HUD objects, and how the rules
 * object changes points, life and the evolution bar. The scores pass through three places: the
 * static run values, the device preferences and the player's cloud document. A test seeds the
 * document before building the scene, since the cloud manager reads it in the first frames and
 * keeps a filled copy. SetGameOver then works from that copy, or waits for it when it is called
 * too early, and further frames carry the result to the stored document.
 */
#include <gtest/gtest.h>

#include "core/GameController.h"
#include "core/GlobalVariables.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "online/FirebaseCloudFirestoreManager.h"
#include "support/CloudTestbed.h"
#include "ui/GameUIManager.h"

using namespace engine;
using testing_support::CloudTestbed;

namespace {

// A complete document of twelve fields. Only the money, the best score (HPPoints) and the running
// total of best scores (TotalHPPoints) vary between tests.
nlohmann::ordered_json StoredPlayer(int money, int cloudBest, int cloudTotal) {
    return {{"DisplayName", "Gorvo Tester"}, {"HPPoints", cloudBest}, {"TotalHPPoints", cloudTotal}, {"GorvoLevel", 1},
            {"TotalTimePlayed", 0}, {"Money", money}, {"Inv_MoreHPPoints", 0}, {"Inv_MoreCoins", 0},
            {"Inv_MoreDamage", 0}, {"Inv_MoreLife", 0}, {"Inv_SecondLife", 0}, {"Inv_ComboCooldown", 0}};
}

// A menu scene's cloud manager and a game scene's rules object and HUD, in one scene.
GameController& BuildRules() {
    // The three components come alive together when this scope closes on return, so callers can
    // use the Instance accessors straight away.
    Engine::BuildScope scope;
    GameObject::Create("CloudManager").AddComponent<FirebaseCloudFirestoreManager>();
    GameObject& game = GameObject::Create("GameController");
    game.AddComponent<GameUIManager>();
    return game.AddComponent<GameController>();
}

} // namespace

// Device best and cloud best are judged separately, so one may rise while the other stays.
TEST(GameOver, CoinsAndBestScoresFollowTheScoreTable) {
    struct Case {
        const char* name;
        int score, deviceBest, cloudBest;
        int coins;                       // added to the 1000 stored
        int deviceBestAfter, cloudBestAfter, cloudTotalAfter;
    };
    // Coins are the score divided by 100, rounded down: 49999 gives 499 and 99 gives 0. In the
    // first row the score beats a cloud best of 0 but is too low to be sent, so the cloud stays at
    // 0. In the third, 70000 loses to the device best of 80000 yet beats the cloud best of 60000,
    // so the cloud best becomes 70000 and the total grows by the same amount.
    const Case cases[] = {
        {"below the cloud threshold", 49999, 1000, 0, 499, 49999, 0, 0},
        {"at the threshold under a higher cloud best", 50000, 40000, 60000, 500, 50000, 60000, 0},
        {"over a lower cloud best, device best higher", 70000, 80000, 60000, 700, 80000, 70000, 70000},
        {"a tiny run", 99, 0, 0, 0, 99, 0, 0},
    };
    for (const Case& c : cases) {
        Engine engine;
        CloudTestbed cloud(engine);
        cloud.Database().Set(cloud.UserPath(), StoredPlayer(1000, c.cloudBest, 0));
        // Preferences are cleared so a best score saved by an earlier row cannot decide this one.
        Prefs::DeleteAll();
        Prefs::SetInt("HPPoints", c.deviceBest);
        GameController& rules = BuildRules();
        engine.RunFrames(2);  // the manager's first read fills the copy
        ASSERT_TRUE(FirebaseCloudFirestoreManager::Instance()->IsFilled()) << c.name;

        LogCapture capture;
        GlobalVariables::Score = c.score;
        rules.SetGameOver();
        engine.RunFrames(2);

        auto stored = cloud.Document();
        ASSERT_TRUE(stored) << c.name;
        EXPECT_EQ((*stored)["Money"], 1000 + c.coins) << c.name;
        EXPECT_EQ((*stored)["HPPoints"], c.cloudBestAfter) << c.name;
        EXPECT_EQ((*stored)["TotalHPPoints"], c.cloudTotalAfter) << c.name;
        EXPECT_EQ(Prefs::GetInt("HPPoints"), c.deviceBestAfter) << c.name;
        // The old score in the log is the device best from before this run, even when the run
        // beats it.
        EXPECT_TRUE(capture.Contains("GAME OVER-> Old Score: " + std::to_string(c.deviceBest) +
                                     " Current Score: " + std::to_string(c.score)))
            << c.name;
        // By now the run values are back at their start, so a score needed after a game over has
        // to be taken from the stored results.
        EXPECT_EQ(GlobalVariables::Score, 0) << c.name;
        EXPECT_FALSE(GlobalVariables::GameOver) << c.name;
    }
}

// 99 points earn no coins and are too few for the cloud best, yet the document is still written.
// It starts with two fields and ends with twelve, so the write fills in the ones that were missing
// while Money stays at 10.
TEST(GameOver, ARunOfNinetyNineStillWritesTheWholeDocument) {
    Engine engine;
    CloudTestbed cloud(engine);
    cloud.Database().Set(cloud.UserPath(), {{"DisplayName", "Gorvo Tester"}, {"Money", 10}});
    GameController& rules = BuildRules();
    engine.RunFrames(2);
    GlobalVariables::Score = 99;
    rules.SetGameOver();
    engine.RunFrames(2);
    auto stored = cloud.Document();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->size(), 12u);
    EXPECT_EQ((*stored)["Money"], 10);
}

// The run is worth 5000 / 100 = 50 coins, which have to wait until the stored 1000 is known.
// Writing at once would replace the player's coins with a sum based on an empty copy.
TEST(GameOver, AGameOverBeforeTheCopyIsFilledKeepsTheOldCoinsAndAddsTheRuns) {
    Engine engine;
    CloudTestbed cloud(engine);
    cloud.Database().Set(cloud.UserPath(), StoredPlayer(1000, 0, 0));
    GameController& rules = BuildRules();
    ASSERT_FALSE(FirebaseCloudFirestoreManager::Instance()->IsFilled());
    GlobalVariables::Score = 5000;
    rules.SetGameOver();  // no frame has delivered the read yet
    EXPECT_EQ((*cloud.Document())["Money"], 1000);  // nothing written from an empty copy
    engine.RunFrames(3);
    EXPECT_EQ((*cloud.Document())["Money"], 1050);
}

// The cloud best asked for before the copy is filled is compared with the document once it is
// read: a lower run neither replaces a higher best nor counts toward the total.
TEST(GameOver, ABestScoreAskedBeforeTheCopyIsFilledIsComparedWhenItIs) {
    // 60000 against 80000 leaves both the best and the total of 200000 alone. 90000 beats 80000,
    // so the best becomes 90000 and the total 290000: the whole score is added, not the
    // difference.
    const std::pair<int, int> cases[] = {{60000, 80000}, {90000, 80000}};  // score, stored best
    for (auto [score, storedBest] : cases) {
        Engine engine;
        CloudTestbed cloud(engine);
        cloud.Database().Set(cloud.UserPath(), StoredPlayer(1000, storedBest, 200000));
        GameController& rules = BuildRules();
        ASSERT_FALSE(FirebaseCloudFirestoreManager::Instance()->IsFilled());
        GlobalVariables::Score = score;
        rules.SetGameOver();
        engine.RunFrames(3);
        const bool beats = score > storedBest;
        EXPECT_EQ((*cloud.Document())["HPPoints"], beats ? score : storedBest) << score;
        EXPECT_EQ((*cloud.Document())["TotalHPPoints"], beats ? 200000 + score : 200000) << score;
    }
}

// Each entry pairs an object with the active state it should take at game over, so one list can
// both show the panel and hide the joystick. No frame is run, so the states are applied within the
// call.
TEST(GameOver, TheHudAppliesItsGameOverObjects) {
    Engine engine;
    GameController& rules = BuildRules();
    GameObject& panel = GameObject::Create("GameOverPanel");
    panel.SetActive(false);
    GameObject& joystick = GameObject::Create("Joystick");
    GameUIManager::Instance()->gameOverObjects = {{Ref<GameObject>(panel), true}, {Ref<GameObject>(joystick), false}};
    rules.SetGameOver();
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_FALSE(joystick.activeSelf());
}

// Callers get plain sums: 5 - 10 leaves life at -5, and 100 - 250 leaves the score at -150. Code
// that reads these values has to cope with negatives.
TEST(GameRules, PointsLifeAndEvolutionPointsAreAddedWithoutClamping) {
    Engine engine;
    GameController& rules = BuildRules();
    GlobalVariables::Life = 5;
    rules.ManageLife(-10);
    EXPECT_EQ(GlobalVariables::Life, -5);
    rules.ManagePoints(100);
    rules.ManagePoints(-250);
    EXPECT_EQ(GlobalVariables::Score, -150);

    // The bar value is the counter divided by this capacity, so it is set before the first call:
    // -1 of 10 gives -0.1 and 4 of 10 gives 0.4.
    GlobalVariables::EvolutionBarCapacity = 10;
    rules.ManageEvolutionBar(-1);
    EXPECT_EQ(GlobalVariables::EvolutionPointsCounter, -1);
    EXPECT_FLOAT_EQ(rules.evolutionBarValue, -0.1f);
    GlobalVariables::EvolutionPointsCounter = 4;
    rules.ManageEvolutionBar(0);  // only re-aims the bar
    EXPECT_EQ(GlobalVariables::EvolutionPointsCounter, 4);
    EXPECT_FLOAT_EQ(rules.evolutionBarValue, 0.4f);
}

TEST(GameRules, TheShownEvolutionBarEasesTowardItsTargetAndKeepsItsLastValueInRange) {
    Engine engine;
    GameController& rules = BuildRules();
    Image& bar = GameObject::Create("EvolutionBar").AddComponent<Image>();
    GameUIManager::Instance()->evolutionBar = Ref<Image>(bar);
    GlobalVariables::EvolutionBarCapacity = 10;
    rules.ManageEvolutionBar(5);
    engine.Frame(0.02);  // one step: 0 + (0.5 - 0) * 0.1
    EXPECT_NEAR(rules.evolutionLerpValue, 0.05f, 1e-6f);
    EXPECT_NEAR(bar.fillAmount(), 0.05f, 1e-6f);
    // Each step closes a tenth of the remaining gap, so the bar nears 0.5 gradually and is
    // compared with a tolerance.
    engine.RunSeconds(3.0);
    EXPECT_NEAR(bar.fillAmount(), 0.5f, 1e-3f);

    // The counter goes from 5 to -5. Starting near 0.5, the eased value passes 0.4 and 0.31 and is
    // about 0.03 after six steps; the seventh takes it below zero. The fill stops at that last
    // value, hence the check for 0 to 0.1.
    rules.ManageEvolutionBar(-10);  // target -0.5: the bar keeps its last in-range fill
    engine.RunSeconds(3.0);
    EXPECT_LT(rules.evolutionLerpValue, 0.0f);
    EXPECT_GE(bar.fillAmount(), 0.0f);
    EXPECT_LT(bar.fillAmount(), 0.1f);
}

// Only the extra component goes, after a frame; its object stays and can still be queried. The
// first controller remains the instance.
TEST(GameRules, ASecondControllerRemovesItself) {
    Engine engine;
    GameController& first = BuildRules();
    GameObject& other = GameObject::Create("Other");
    other.AddComponent<GameController>();
    engine.Frame();
    EXPECT_EQ(GameController::Instance(), &first);
    EXPECT_EQ(other.GetComponent<GameController>(), nullptr);
}
