/*
 * Sets PoliticianRatAI beside an ordinary enemy to show which global flags stop each of them, then
 * checks when a rat may leave idling to walk its path. The flags live in GlobalVariables, so the
 * first test raises one at a time through a pointer and lowers it again before the next case.
 * Walking needs both the permission and enough time spent idle.
 */
#include <gtest/gtest.h>

#include "EnemyYard.h"
#include "core/GlobalVariables.h"
#include "enemies/PoliticianRatAI.h"

using namespace engine;
using enemy_yard::EnemyYard;

TEST(PoliticianRatAI, KeepsActingThroughACinematicButFreezesLikeTheCrowdForAnEvolutionOrTheGameOver) {
    struct Flag {
        const char* name;
        bool* flag;
        bool ratFreezes;
    };
    for (const Flag f : {Flag{"cinematic", &GlobalVariables::IsDoingCinematic, false},
                         Flag{"evolving", &GlobalVariables::IsEvolving, true},
                         Flag{"game over", &GlobalVariables::GameOver, true}}) {
        SCOPED_TRACE(f.name);
        EnemyYard yard;
        auto rat = yard.AddEnemy<PoliticianRatAI>({.position = {8.0f, 0.0f, 0.0f}});
        auto crowd = yard.AddEnemy({.position = {-8.0f, 0.0f, 0.0f}});
        GlobalVariables::GlobalAttack = true;
        // Gives both enemies time to set off before the flag goes up, so that a freeze has a
        // movement to stop.
        yard.Steps(2);
        *f.flag = true;
        yard.engine.Frame();  // the agents finish the move they were on
        const float ratAt = rat.object->transform().position().x;
        const float crowdAt = crowd.object->transform().position().x;
        yard.Seconds(6.0);
        // The rat chases to its throwing range and throws; the crowd enemy stands where the freeze
        // found it.
        if (f.ratFreezes) {
            // A freeze leaves the state as it was and only takes the speed to zero, so a frozen
            // rat still reports that it is following.
            EXPECT_EQ(rat.ai->Attributes().CurrentState, EnemyStates::FollowEnemy);
            EXPECT_FLOAT_EQ(rat.object->transform().position().x, ratAt);
            EXPECT_FLOAT_EQ(rat.agent->speed, 0.0f);
        } else {
            EXPECT_EQ(rat.ai->Attributes().CurrentState, EnemyStates::RangeAttack);
            // It set out from x = 8, so it has covered about three units during the cinematic.
            EXPECT_LT(rat.object->transform().position().x, 5.1f);
        }
        EXPECT_FLOAT_EQ(crowd.agent->speed, 0.0f);
        EXPECT_FLOAT_EQ(crowd.object->transform().position().x, crowdAt);
        *f.flag = false;
    }
}

TEST(PoliticianRatAI, WithThePermissionOffARatIdlesForGoodAndSwitchedOnItWalksOnceItHasIdledLongEnough) {
    EnemyYard yard;
    AIPathToFollow& path = yard.AddPath({0.0f, 0.0f, 20.0f}, {{0.0f, 0.0f, 20.0f}, {10.0f, 0.0f, 20.0f}});
    auto rat = yard.AddEnemy<PoliticianRatAI>({.position = {0.0f, 0.0f, 5.0f}, .fullMachine = false});
    AIAttributes& a = rat.ai->Attributes();
    a.PathToFollow = &path;
    a.TimeToFollowPath = 3.0f;
    ASSERT_TRUE(rat.ai->CallWired("SetFollowPathPermission", false));
    yard.Seconds(30.0);
    EXPECT_EQ(a.CurrentState, EnemyStates::Idle);
    // The idle clock runs on while the permission is off. After 30 s it is far beyond the 3 s
    // needed, which is why switching the permission on takes effect within one frame.
    EXPECT_GE(a.CurrentTimeInIdle, 29.0f) << "idled all along";
    EXPECT_FLOAT_EQ(rat.object->transform().position().z, 5.0f);

    // Switched on, it walks at the next frame: it has idled long enough already.
    ASSERT_TRUE(rat.ai->CallWired("SetFollowPathPermission", true));
    EXPECT_TRUE(a.CanFollowPath);
    yard.engine.Frame();
    EXPECT_EQ(a.CurrentState, EnemyStates::FollowPath);

    // A rat switched on from its first frame waits out its idle time first.
    auto fresh = yard.AddEnemy<PoliticianRatAI>({.position = {3.0f, 0.0f, 5.0f}, .fullMachine = false});
    AIAttributes& b = fresh.ai->Attributes();
    b.PathToFollow = &path;
    b.TimeToFollowPath = 3.0f;
    yard.engine.Frame();
    int idled = 0;
    // Counts idle frames at 60 a second: 3 s should take 180, and the check below accepts two more
    // or fewer. The cap of 400 ends the loop if the rat never walks.
    while (b.CurrentState == EnemyStates::Idle && idled < 400) {
        yard.engine.Frame();
        ++idled;
    }
    EXPECT_EQ(b.CurrentState, EnemyStates::FollowPath);
    EXPECT_NEAR(idled / 60.0, 3.0, 2.0 / 60.0);
}
