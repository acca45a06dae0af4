/*
 * Checks how an interrogation mini-game shows the enemy's life as a bar, and that the countdown,
 * not the enemy's death, ends it. The fixture builds the rules, bar and enemy on top of
 * MiniGameYard, and the tests then change the life or the duration and advance steps, frames or
 * seconds. The enemy needs one frame before its full life is known, so the tests run that frame
 * before they rely on the bar or kill the enemy.
 */
#include <gtest/gtest.h>

#include "MiniGameYard.h"
#include "core/quests/CAIInterrogationManager.h"
#include "enemies/AiBase.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"

using namespace engine;
using minigame_yard::MiniGameYard;

namespace {

// The interrogation's rules with the enemy's bar and the enemy itself.
struct Interrogation : MiniGameYard {
    CAIInterrogationManager* interrogation = nullptr;
    Image* bar = nullptr;
    AiBase* enemy = nullptr;

    Interrogation() {
        Engine::BuildScope scope;
        interrogation = &GameObject::Create("Rules").AddComponent<CAIInterrogationManager>();
        MiniGameYard::Frame(*interrogation);
        bar = &GameObject::Create("EnemyLife").AddComponent<Image>();
        interrogation->enemyLife = Ref<Image>(bar);
        enemy = &GameObject::Create("Suspect").AddComponent<AiBase>();
        // Set before the enemy's first frame, which takes this value over as its InitialLifeValue,
        // the divisor of the bar.
        enemy->attributes.Life = 50;
        interrogation->enemy = Ref<AiBase>(enemy);
    }
};

} // namespace

TEST(CAIInterrogationManager, TheBarIsLifeOverFullLifeUnclampedUntilTheEnemyGoes) {
    struct Row {
        int life;
        float passed;
        float shown;  // the bar clamps
    };
    Interrogation yard;
    // Before the enemy's first frame its full life is 0: the bar keeps its fill, with no NaN.
    yard.bar->SetFillAmount(0.7f);
    EXPECT_FALSE(yard.interrogation->EnemyLifeFill().has_value());
    yard.engine.Frame();
    ASSERT_EQ(yard.enemy->Attributes().InitialLifeValue, 50);
    // Life is divided by 50: 25 gives 0.5, -10 gives -0.2 and 75 gives 1.5. The manager passes the
    // last two on as they are, and the bar shows 0 and 1.
    for (const Row& row : {Row{25, 0.5f, 0.5f}, Row{-10, -0.2f, 0.0f}, Row{50, 1.0f, 1.0f}, Row{75, 1.5f, 1.0f}}) {
        SCOPED_TRACE(row.life);
        yard.enemy->attributes.Life = row.life;
        yard.Steps(1);
        ASSERT_TRUE(yard.interrogation->EnemyLifeFill().has_value());
        EXPECT_FLOAT_EQ(*yard.interrogation->EnemyLifeFill(), row.passed);
        EXPECT_FLOAT_EQ(yard.bar->fillAmount(), row.shown);
    }

    // Leaves the bar at 20 / 50 = 0.4, the fill expected to remain once the enemy is gone.
    yard.enemy->attributes.Life = 20;
    yard.Steps(1);
    yard.enemy->Dead(true);
    yard.Seconds(3.2);
    EXPECT_FALSE(yard.interrogation->enemy) << "the body is gone";
    EXPECT_FALSE(yard.interrogation->EnemyLifeFill().has_value());
    EXPECT_FLOAT_EQ(yard.bar->fillAmount(), 0.4f) << "the last fill stays";
    EXPECT_TRUE(yard.interrogation->doOnce) << "the enemy's death does not end it";
}

TEST(CAIInterrogationManager, OnlyTheCountdownEndsItAndTheMainGameLoadsTwoSecondsLater) {
    Interrogation yard;
    yard.engine.Frame();
    yard.enemy->Dead(true);
    yard.interrogation->minigameDuration = 0.5f;
    // Sixty steps of 0.02 s are 1.2 s, more than the whole duration, so a countdown that ran
    // without a start would have ended.
    yard.Steps(60);
    EXPECT_TRUE(yard.interrogation->doOnce) << "not started, no end";
    yard.interrogation->SetStarted(true);
    // Exactly the duration: 25 steps of 0.02 s make 0.5 s.
    yard.Steps(25);
    EXPECT_FALSE(yard.interrogation->doOnce);
    EXPECT_FALSE(yard.interrogation->Started());
    yard.Seconds(1.9);
    EXPECT_FALSE(yard.InMainGame());
    yard.Seconds(0.2);
    // The delay only starts the load, which needs some frames of its own before the scene
    // switches.
    yard.engine.RunFrames(20);
    EXPECT_TRUE(yard.InMainGame());
}
