/*
 * Tests a mini-game that is over once a hundred enemies have died or its countdown has run out.
 * Protest adds the manager, its count text and a crowd of enemies to the shared mini-game scene,
 * and Kill reports deaths through AiBase::Dead. The tests then read the count back from the
 * manager and take doOnce as the sign of the ending: true before it, false after.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MiniGameYard.h"
#include "core/quests/StopTheProtestManager.h"
#include "enemies/AiBase.h"
#include "engine/core/Engine.h"

using namespace engine;
using minigame_yard::MiniGameYard;

namespace {

// The protest's rules with their count text, and a crowd of enemies that the test kills.
struct Protest : MiniGameYard {
    StopTheProtestManager* protest = nullptr;
    Text* left = nullptr;
    std::vector<AiBase*> crowd;

    explicit Protest(int enemies) {
        // The base constructor's scope has already closed, so the rules and the crowd need one of
        // their own.
        Engine::BuildScope scope;
        protest = &GameObject::Create("Rules").AddComponent<StopTheProtestManager>();
        MiniGameYard::Frame(*protest);
        left = &GameObject::Create("Left").AddComponent<Text>();
        protest->enemiesLeftText = Ref<Text>(left);
        for (int i = 0; i < enemies; ++i) crowd.push_back(&GameObject::Create("Protester").AddComponent<AiBase>());
    }
    // Starts at the front of the crowd on each call, so a repeated call hits the same enemies
    // again. Even and odd places pass different arguments to Dead, covering both. The count must
    // not exceed the crowd's size, as the index is unchecked.
    void Kill(int count) {
        for (int i = 0; i < count; ++i) crowd[static_cast<std::size_t>(i)]->Dead(i % 2 == 0);
    }
};

} // namespace

// The count drops at the death itself, while the text and the ending wait for the physics step.
// With 99 deaths the text reads 1 and doOnce stays true; with 100 it reads 0 and doOnce falls. The
// untouched 60 seconds show that the countdown was not running.
TEST(StopTheProtestManager, AHundredDeathsEndItAtTheNextPhysicsStepEvenBeforeTheStartAndNinetyNineDoNot) {
    for (const int deaths : {99, 100}) {
        SCOPED_TRACE(deaths);
        Protest yard(100);
        yard.engine.Frame();
        EXPECT_EQ(yard.protest->EnemiesLeft(), 100);
        yard.Kill(deaths);
        EXPECT_EQ(yard.protest->EnemiesLeft(), 100 - deaths) << "deaths before the start count";
        yard.Kill(deaths);  // a second death of the same enemy is none
        EXPECT_EQ(yard.protest->EnemiesLeft(), 100 - deaths);
        EXPECT_TRUE(yard.protest->doOnce);
        yard.Steps(1);
        EXPECT_EQ(yard.left->text, std::to_string(100 - deaths));
        EXPECT_EQ(yard.protest->doOnce, deaths < 100);
        EXPECT_FLOAT_EQ(yard.protest->minigameDuration, 60.0f);
    }
}

TEST(StopTheProtestManager, TheCountdownEndsItWithFortyLeftAndTheMainGameLoadsTwoSecondsLater) {
    Protest yard(60);
    GameObject* marchers = nullptr;
    {
        Engine::BuildScope scope;
        marchers = &GameObject::Create("Marchers");
    }
    yard.protest->objectsToDeactivateOnFinish.emplace_back(*marchers);
    yard.engine.Frame();
    yard.Kill(60);
    // Fits a physics step of 0.02 s: 49 steps take 0.98 s and leave a little time, and the 50th
    // passes 0.99 s.
    yard.protest->minigameDuration = 0.99f;
    yard.protest->SetStarted(true);
    yard.Steps(49);
    EXPECT_TRUE(yard.protest->doOnce);
    yard.Steps(1);
    EXPECT_FALSE(yard.protest->doOnce);
    EXPECT_FALSE(yard.protest->Started());
    EXPECT_EQ(yard.protest->EnemiesLeft(), 40);
    EXPECT_FALSE(marchers->activeSelf());
    EXPECT_FALSE(yard.finish->gameObject().activeSelf()) << "no finish sequence";
    // The waits of 1.9 s and 0.2 s lie on either side of the two-second delay, and the extra
    // frames give the scene load time to finish.
    yard.Seconds(1.9);
    EXPECT_FALSE(yard.InMainGame());
    EXPECT_TRUE(yard.canvas->activeSelf());
    yard.Seconds(0.2);
    yard.engine.RunFrames(20);
    EXPECT_TRUE(yard.InMainGame());
}

TEST(StopTheProtestManager, TheDeveloperActionCountsTheEnemiesAndWithoutAManagerDeathsCountNowhere) {
    {
        // The inner block destroys this yard before the next one is built, so that no manager is
        // left when the lone enemy dies.
        Protest yard(7);
        EXPECT_TRUE(yard.protest->CallWired("CalculateEnemies"));
        EXPECT_EQ(yard.protest->totalEnemies, 7);
        EXPECT_EQ(yard.protest->EnemiesLeft(), 7);
    }
    MiniGameYard yard;
    AiBase* loner = nullptr;
    {
        Engine::BuildScope scope;
        loner = &GameObject::Create("Loner").AddComponent<AiBase>();
    }
    yard.engine.Frame();
    ASSERT_EQ(StopTheProtestManager::Instance(), nullptr);
    loner->Dead(true);
    EXPECT_TRUE(loner->Attributes().IsDead);
}
