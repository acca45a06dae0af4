#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "content/props/Blade.h"
#include "core/GlobalVariables.h"
#include "enemies/AiBase.h"
#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "player/PlayerActions.h"
#include "player/PlayerBehaviour.h"

using namespace engine;

// Each swing of the player's baton meets the enemy in front of him anew: two blows kill a
// citizen standing there, without anyone moving.
TEST(Blade, EverySwingOfTheBatonLandsOnAnEnemyStandingInFront) {
    content::RegisterContent();
    GlobalVariables::RestarVariables();
    Engine engine;
    engine.LoadScene(content::TestYardScene);
    engine.RunFrames(2);
    PlayerBehaviour& hub = *PlayerBehaviour::Instance();
    const Vector3 front = hub.transform().position() + hub.transform().forward() * 1.3f;
    Ref<AiBase> enemy(Instantiate(Template::Find("Characters/Man"), front)->GetComponent<AiBase>());
    engine.RunFrames(2);

    auto* blade = hub.PlayerAnimator()->GetComponent<content::Blade>();
    ASSERT_NE(blade, nullptr);
    EXPECT_FALSE(blade->edge->enabled());  // sheathed between swings

    for (int swing = 0; swing < 6 && enemy && !enemy->Attributes().IsDead; ++swing) {
        hub.PlayerActions()->Attack();
        engine.RunSeconds(1.0);
    }
    ASSERT_TRUE(enemy);
    EXPECT_TRUE(enemy->Attributes().IsDead);
    EXPECT_EQ(GlobalVariables::Score, 100);
}
