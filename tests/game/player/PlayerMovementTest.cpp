/*
 * Drives the player with joystick pushes and hub flags and checks position, facing, blend value,
 * sprint times and dial fills after a counted number of physics steps. With 50 steps a second,
 * expected distances follow directly: 5 units a second is 0.1 a step, and a sprint of 7.5 is 0.15.
 * Where the end result is not enough, a probe samples the player inside each step. Sprint time and
 * recharge level are tested as a pair, since one fills while the other drains.
 */
#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "PlayerYard.h"

using engine::Vector2;
using engine::Vector3;
using player_yard::PlayerYard;

namespace {

constexpr float Step = engine::Time::FixedStep;

// Compares the axes one by one, so a failure shows which axis is off, with the case name attached.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// One physics step's motion, sprint time and recharge level, as the step left them.
struct StepRecord {
    // Motion along z alone, which is enough because the recorded run pushes straight ahead with
    // the pivot unturned.
    float dz;
    float sprintTime;
    float cooldown;
    float sprintFill;
};

std::vector<StepRecord>& RecordSteps(PlayerYard& yard, std::vector<StepRecord>& records) {
    // The probe's callback outlives this function, so the last position is kept in a shared
    // pointer and not in a local. The first record is measured from where the player stands now.
    auto lastZ = std::make_shared<float>(yard.player->transform().position().z);
    // The yard and the records are captured by reference, so both must stay alive for as long as
    // frames are run.
    yard.AddProbe([&yard, &records, lastZ] {
        const float z = yard.player->transform().position().z;
        records.push_back({z - *lastZ, yard.movement->CurrentSprintTime(), yard.movement->CurrentCooldownTime(),
                           yard.sprintImages[0]->fillAmount()});
        *lastZ = z;
    });
    return records;
}

// Length of the run of steps from `from` whose motion is `dz`.
int RunOf(const std::vector<StepRecord>& records, std::size_t from, float dz) {
    // The tolerance of 1e-4 is far below the gap between a walking step of 0.1 and a sprinting
    // step of 0.15, so the run ends exactly where the speed changes. It also stops at the end of
    // the records, and gives 0 if the first step already differs.
    std::size_t i = from;
    while (i < records.size() && std::fabs(records[i].dz - dz) < 1e-4f) ++i;
    return static_cast<int>(i - from);
}

} // namespace

TEST(PlayerMovement, WalksRelativeToThePivotAndTurnsTowardTheWalk) {
    struct Case {
        const char* name;
        Vector2 tilt;
        // Equals the final position too, because the player starts at the origin and walks for
        // exactly one second.
        Vector3 travelPerSecond;
        float blend;  // where "MovementSpeed" settles
    };
    // Speed is 5 times the length of the tilt, with no rescaling past the dead zone: a tilt of
    // 0.25 gives 1.25 units a second. A tilt of exactly 0.2 still counts as inside the dead zone.
    const Case cases[] = {
        {"full tilt ahead", {0.0f, 1.0f}, {0.0f, 0.0f, 5.0f}, 1.0f},
        {"full tilt right", {1.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, 1.0f},
        {"half tilt left", {-0.5f, 0.0f}, {-2.5f, 0.0f, 0.0f}, 0.5f},
        {"just past the dead zone", {0.0f, 0.25f}, {0.0f, 0.0f, 1.25f}, 0.25f},
        {"inside the dead zone", {0.15f, 0.0f}, {0.0f, 0.0f, 0.0f}, 0.0f},
        {"on the dead zone's edge", {0.0f, 0.2f}, {0.0f, 0.0f, 0.0f}, 0.0f},
    };
    for (const Case& c : cases) {
        PlayerYard yard;
        yard.engine.Frame();
        yard.Push(c.tilt);
        yard.Steps(50);  // one second

        ExpectNear(yard.player->transform().position(), c.travelPerSecond, 1e-3f, c.name);
        EXPECT_NEAR(yard.movement->MovementSpeed(), c.blend, 0.01f) << c.name;
        EXPECT_FLOAT_EQ(yard.animator->GetFloat("MovementSpeed"), yard.movement->MovementSpeed()) << c.name;
        const Vector3 facing = yard.player->transform().forward();
        // A zero travel vector has no direction to compare with, so the still cases check instead
        // that the player keeps its starting facing.
        if (c.travelPerSecond.Magnitude() > 0.0f) {
            EXPECT_GT(Vector3::Dot(facing, c.travelPerSecond.Normalized()), 0.99f) << c.name;
        } else {
            ExpectNear(facing, Vector3::Forward(), 1e-6f, c.name);
        }
    }
}

TEST(PlayerMovement, RotateJoystickSwingsThePivotAndTheWalkFollowsIt) {
    PlayerYard yard;
    yard.engine.Frame();
    yard.Turn(1.0f);
    // 45 steps are 0.9 seconds, and 0.9 times 100 degrees gives the 90 expected below.
    yard.Steps(45);  // 100 degrees a second
    // Letting go stops the turn, so the pivot keeps its angle during the walk that follows.
    yard.rotateStick->PointerUp();
    EXPECT_NEAR(yard.pivot->eulerAngles().y, 90.0f, 1e-3f);
    ExpectNear(yard.player->transform().position(), Vector3::Zero(), 1e-6f, "turning alone does not walk");

    const Vector3 ahead = yard.pivot->forward();
    yard.Push({0.0f, 1.0f});
    yard.Steps(50);
    ExpectNear(yard.player->transform().position(), ahead * 5.0f, 1e-3f, "walks along the pivot");
}

TEST(PlayerMovement, FlagsChangeTheSpeedAndTheTurn) {
    // The displacement is given per step and multiplied by the 50 steps run. The flag turns says
    // whether the player should end up facing the tilt.
    struct Case {
        const char* name;
        std::function<void(PlayerBehaviour&)> set;
        Vector2 tilt;
        Vector3 perStep;
        bool turns;
        float blend;
    };
    // A fifth of 5 units a second is 1, or 0.02 a step. The rolling row tilts right yet moves
    // along z, since a roll follows the facing and does not turn the player. Its 0.15 a step is
    // the sprint speed. Only sprinting lifts the blend to 2.
    const Case cases[] = {
        {"attacking walks at a fifth", [](PlayerBehaviour& h) { h.isAttacking = true; }, {1.0f, 0.0f},
         {0.02f, 0.0f, 0.0f}, true, 1.0f},
        {"hurt walks at a fifth", [](PlayerBehaviour& h) { h.isBeingHitted = true; }, {1.0f, 0.0f},
         {0.02f, 0.0f, 0.0f}, true, 1.0f},
        {"attacking beats sprinting", [](PlayerBehaviour& h) { h.isAttacking = h.doSprint = true; }, {1.0f, 0.0f},
         {0.02f, 0.0f, 0.0f}, true, 1.0f},
        {"rolling goes along the facing", [](PlayerBehaviour& h) { h.isRolling = true; }, {1.0f, 0.0f},
         {0.0f, 0.0f, 0.15f}, false, 1.0f},
        {"rolling in the dead zone stays", [](PlayerBehaviour& h) { h.isRolling = true; }, {0.1f, 0.0f},
         {0.0f, 0.0f, 0.0f}, false, 0.0f},
        {"sprinting", [](PlayerBehaviour& h) { h.doSprint = true; }, {1.0f, 0.0f}, {0.15f, 0.0f, 0.0f}, true, 2.0f},
    };
    for (const Case& c : cases) {
        PlayerYard yard;
        yard.engine.Frame();
        c.set(*yard.hub);
        yard.Push(c.tilt);
        yard.Steps(50);
        ExpectNear(yard.player->transform().position(), c.perStep * 50.0f, 1e-3f, c.name);
        EXPECT_NEAR(yard.movement->MovementSpeed(), c.blend, 0.01f) << c.name;
        // The dot product is near 1 once the player has turned to the right and 0 while it still
        // faces along z.
        const float towardRight = Vector3::Dot(yard.player->transform().forward(), Vector3::Right());
        if (c.turns) {
            EXPECT_GT(towardRight, 0.99f) << c.name;
        } else {
            EXPECT_NEAR(towardRight, 0.0f, 1e-6f) << c.name;
        }
    }
}

TEST(PlayerMovement, HeldSprintRunsEightSecondsThenRechargesWhileWalkingThenRunsAgain) {
    PlayerYard yard;
    yard.engine.Frame();
    EXPECT_FLOAT_EQ(yard.movement->CurrentCooldownTime(), 8.0f);  // the first sprint is ready at once
    std::vector<StepRecord> records;
    RecordSteps(yard, records);
    yard.hub->doSprint = true;
    yard.Push({0.0f, 1.0f});
    // 900 steps cover about 400 of sprinting and 400 of recharging, which leaves some 100 for the
    // second sprint.
    yard.Steps(900);

    // Eight seconds are 400 steps. One step either way is allowed, because summing 0.02 in floats
    // may cross the limit a step early or late.
    const int sprint = RunOf(records, 0, 7.5f * Step);
    EXPECT_GE(sprint, 399);
    EXPECT_LE(sprint, 401);
    EXPECT_NEAR(records[sprint - 1].cooldown, 0.0f, 0.03f) << "the sprint drains the recharge level";
    // Index 199 is the state after 200 steps, or 4 seconds, so the fill is 1 - 4/8 = 0.5.
    EXPECT_NEAR(records[199].sprintFill, 1.0f - records[199].sprintTime / 8.0f, 1e-5f);
    EXPECT_NEAR(records[199].sprintFill, 0.5f, 0.01f);

    // The second run starts where the first one ended, so a step at any other speed between them
    // would make it 0 and fail the check.
    const int walk = RunOf(records, sprint, 5.0f * Step);
    EXPECT_GE(walk, 399);
    EXPECT_LE(walk, 402);
    // About 4 seconds into the recharge, so the recharge level is near 4 while the sprint time
    // still stands at 8.
    const StepRecord& midWalk = records[sprint + 200];
    EXPECT_NEAR(midWalk.sprintTime, 8.0f, 0.03f) << "the held button keeps the used sprint time";
    EXPECT_NEAR(midWalk.sprintFill, midWalk.cooldown / 8.0f, 1e-5f) << "the dials show the recharge";
    EXPECT_FLOAT_EQ(records[sprint + walk - 1].sprintTime, 0.0f) << "full recharge resets the sprint time";

    EXPECT_GE(RunOf(records, sprint + walk, 7.5f * Step), 50) << "and the sprint resumes";
}

TEST(PlayerMovement, ReleasedSprintRefillsAsLongAsItRan) {
    PlayerYard yard;
    yard.engine.Frame();
    yard.hub->doSprint = true;
    yard.Push({0.0f, 1.0f});
    // 150 steps are 3 seconds: the sprint time rises to 3, the recharge level falls from 8 to 5
    // and the dials show 5/8.
    yard.Steps(150);
    EXPECT_NEAR(yard.movement->CurrentSprintTime(), 3.0f, 1e-3f);
    EXPECT_NEAR(yard.movement->CurrentCooldownTime(), 5.0f, 1e-3f);
    EXPECT_NEAR(yard.sprintImages[1]->fillAmount(), 1.0f - 3.0f / 8.0f, 1e-3f);

    yard.hub->doSprint = false;
    yard.Steps(75);
    EXPECT_NEAR(yard.movement->CurrentSprintTime(), 1.5f, 1e-3f) << "the sprint time flows back";
    EXPECT_NEAR(yard.movement->CurrentCooldownTime(), 6.5f, 1e-3f);
    EXPECT_NEAR(yard.sprintImages[0]->fillAmount(), 6.5f / 8.0f, 1e-3f);
    // Another 75 steps would land on the limit itself. Two more carry the sum past any float
    // remainder, so the sprint time is back at 0 and the dials are full.
    yard.Steps(77);
    EXPECT_FLOAT_EQ(yard.movement->CurrentSprintTime(), 0.0f);
    EXPECT_GE(yard.movement->CurrentCooldownTime(), 8.0f);
    EXPECT_FLOAT_EQ(yard.sprintImages[0]->fillAmount(), 1.0f);
}

TEST(PlayerMovement, StandingStillNeitherSpendsNorRecharges) {
    PlayerYard yard;
    yard.engine.Frame();
    yard.hub->doSprint = true;
    yard.Push({0.0f, 1.0f});
    yard.Steps(100);
    const float sprint = yard.movement->CurrentSprintTime();
    const float cooldown = yard.movement->CurrentCooldownTime();
    // The length of this tilt is about 0.14, inside the dead zone of 0.2. The sprint flag stays
    // on, so only the missing push can be what stops the sprint time.
    yard.Push({0.1f, 0.1f});
    yard.Steps(100);
    EXPECT_FLOAT_EQ(yard.movement->CurrentSprintTime(), sprint);
    EXPECT_FLOAT_EQ(yard.movement->CurrentCooldownTime(), cooldown);
    EXPECT_NEAR(yard.movement->MovementSpeed(), 0.0f, 1e-3f);
}

TEST(PlayerMovement, NothingMovesWhileFrozenOrWithoutTheHud) {
    struct Case {
        const char* name;
        std::function<void(PlayerYard&)> set;
    };
    const Case cases[] = {
        {"after the game over", [](PlayerYard&) { GlobalVariables::GameOver = true; }},
        {"during an evolution", [](PlayerYard&) { GlobalVariables::IsEvolving = true; }},
        {"without a HUD", [](PlayerYard& y) { engine::Destroy(*y.hud); }},
    };
    for (const Case& c : cases) {
        PlayerYard yard;
        yard.engine.Frame();
        c.set(yard);
        yard.engine.Frame();
        // A marker value set after the last plain frame: if the movement wrote to the dial at all,
        // the 0.25 would be lost.
        yard.sprintImages[0]->SetFillAmount(0.25f);
        yard.Push({0.0f, 1.0f});
        yard.Turn(1.0f);
        yard.Steps(30);
        ExpectNear(yard.player->transform().position(), Vector3::Zero(), 1e-6f, c.name);
        EXPECT_NEAR(yard.pivot->eulerAngles().y, 0.0f, 1e-6f) << c.name;
        EXPECT_FLOAT_EQ(yard.sprintImages[0]->fillAmount(), 0.25f) << c.name;
    }
}

TEST(PlayerMovement, PushingWhileDancingFiresMoveTriggerOnEveryStep) {
    PlayerYard yard;
    yard.engine.Frame();
    int fired = 0;
    // While this is true the probe takes the trigger away. It is turned off at the end so that the
    // last push can reach the state machine.
    bool swallow = true;
    // Taking the trigger back after each step counts every firing and keeps the dance going.
    yard.AddProbe([&] {
        if (swallow && yard.Pending("MoveTrigger")) {
            ++fired;
            yard.animator->ResetTrigger("MoveTrigger");
        }
    });
    yard.Push({0.0f, 1.0f});
    yard.Steps(10);
    EXPECT_EQ(fired, 0) << "walking outside the dance fires nothing";
    // Released before the dance starts, so that no push is held while the machine blends into it.
    yard.Release();

    yard.actions->Dance();
    ASSERT_TRUE(yard.FramesUntilState("DanceBlendTree"));
    yard.Push({0.0f, 1.0f});
    yard.Steps(20);
    // One firing for each of the 20 steps, so the trigger is fired again for as long as the push
    // lasts and not just when it begins.
    EXPECT_EQ(fired, 20);
    EXPECT_EQ(yard.State(), "DanceBlendTree");
    yard.Release();
    yard.Steps(10);
    EXPECT_EQ(fired, 20) << "a released joystick fires nothing";

    swallow = false;
    yard.Push({0.0f, 1.0f});
    EXPECT_TRUE(yard.FramesUntilState("MovementBlendTree", 30)) << "the push ends the dance";
}

TEST(PlayerMovement, HeightChangesOfAStepAreUndoneAfterTheFrame) {
    PlayerYard yard;
    yard.player->transform().SetPosition({0.0f, 3.0f, 0.0f});  // above the ground: gravity pulls
    yard.engine.Frame();
    yard.Push({0.0f, 1.0f});
    float lowestInAStep = 3.0f;
    // Samples the height inside the step. After a frame it is back at 3, so the checks in the loop
    // alone could not show that the body fell.
    yard.AddProbe([&] { lowestInAStep = std::fmin(lowestInAStep, yard.player->transform().position().y); });
    for (int i = 0; i < 60; ++i) {
        yard.engine.Frame();
        ASSERT_FLOAT_EQ(yard.player->transform().position().y, 3.0f) << "frame " << i;
    }
    EXPECT_LT(lowestInAStep, 3.0f) << "the body does fall inside each step";
    // 60 frames are about one second, or nearly 5 units of walking, so 4 leaves room for the
    // start.
    EXPECT_GT(yard.player->transform().position().z, 4.0f) << "while the walk goes on";
}
