/*
 * Checks how an enemy chooses its state in each frame and what that state does to its agent,
 * animator, voice and images. Most tests place an enemy at a set distance from the player, write
 * its AIAttributes and the GlobalVariables flags, run frames and read the results back. One table
 * covers the choice of state, another the action that goes with it, and the later tests follow
 * patrols, escapes and dialog over longer stretches. Order matters in the setup: a path given
 * before the enemy's first frame has its first point taken in that frame, while one given later
 * starts differently.
 */
#include <string>

#include <gtest/gtest.h>

#include "EnemyYard.h"

using enemy_yard::EnemyOptions;
using enemy_yard::EnemyYard;
using engine::Vector3;

namespace {

// Rows fill the fields in this order and may leave off the tail, which then means no tuning and no
// path.
struct StateCase {
    std::string name;
    float distance;               // from the player, along x
    bool aggressive = true;       // GlobalAttack
    EnemyStates before = EnemyStates::Idle;
    EnemyStates expected;
    // Runs after `before` has been written and before the frame, so it has the last word on the
    // attributes. As a plain function pointer it takes only lambdas without captures.
    void (*tune)(AIAttributes&) = nullptr;
    bool withPath = false;
    bool emptyRoute = false;  // the path has no points
};

} // namespace

// One free frame of an enemy `distance` units from the player, in the state `before`.
TEST(AiBaseState, ChoosesTheFirstRuleThatHolds) {
    // Rows on both sides of a limit show that the ranges are strict: 0.69 swings but 0.7 throws,
    // 4.99 throws but 5.0 chases, 9.99 chases but 10.0 idles. The state before matters too: a
    // chase ends at 14.99 but goes on at 15.0, where an idle enemy would not start one. Where
    // several rules hold at once, the rows fix their order: dead goes before hit, hit before
    // escape, and escape before an attack.
    const StateCase cases[] = {
        {"melee just inside", 0.69f, true, EnemyStates::Idle, EnemyStates::MeleeAttack},
        {"melee range is strict", 0.7f, true, EnemyStates::Idle, EnemyStates::RangeAttack},
        {"throw just inside", 4.99f, true, EnemyStates::Idle, EnemyStates::RangeAttack},
        {"throw range is strict", 5.0f, true, EnemyStates::Idle, EnemyStates::FollowEnemy},
        {"chase just inside", 9.99f, true, EnemyStates::Idle, EnemyStates::FollowEnemy},
        {"chase range is strict", 10.0f, true, EnemyStates::Idle, EnemyStates::Idle},
        {"a chase ends near enough", 12.0f, true, EnemyStates::FollowEnemy, EnemyStates::Idle},
        {"a chase goes on far away", 20.0f, true, EnemyStates::FollowEnemy, EnemyStates::FollowEnemy},
        {"stop range is strict", 15.0f, true, EnemyStates::FollowEnemy, EnemyStates::FollowEnemy},
        {"stop range just inside", 14.99f, true, EnemyStates::FollowEnemy, EnemyStates::Idle},
        {"a patrol goes on near a peaceful player", 3.0f, false, EnemyStates::FollowPath, EnemyStates::FollowPath, nullptr, true},
        {"peaceful crowd idles up close", 0.5f, false, EnemyStates::Idle, EnemyStates::Idle},
        {"peaceful crowd, own attack", 0.5f, false, EnemyStates::Idle, EnemyStates::MeleeAttack,
         [](AIAttributes& a) { a.UseGlobalAttackStatus = false; }},
        {"may never attack", 0.5f, true, EnemyStates::Idle, EnemyStates::Idle, [](AIAttributes& a) { a.CanAttack = false; }},
        {"escape at its life threshold", 3.0f, true, EnemyStates::Idle, EnemyStates::Escape,
         [](AIAttributes& a) { a.CanEscape = true; a.Life = 10; }},
        {"no escape above it", 3.0f, true, EnemyStates::Idle, EnemyStates::RangeAttack,
         [](AIAttributes& a) { a.CanEscape = true; a.Life = 11; }},
        {"low life without escape", 3.0f, true, EnemyStates::Idle, EnemyStates::RangeAttack, [](AIAttributes& a) { a.Life = 5; }},
        {"escaped enemies idle far away", 40.0f, true, EnemyStates::FollowEnemy, EnemyStates::Idle,
         [](AIAttributes& a) { a.CanEscape = true; a.Life = 5; a.EscapeEnded = true; }},
        {"escaped enemies still attack", 3.0f, true, EnemyStates::Idle, EnemyStates::RangeAttack,
         [](AIAttributes& a) { a.CanEscape = true; a.Life = 5; a.EscapeEnded = true; }},
        {"hit reaction before all else alive", 0.5f, true, EnemyStates::Idle, EnemyStates::Hit,
         [](AIAttributes& a) { a.IsBeingHitted = true; a.CanEscape = true; a.Life = 1; }},
        {"dead before all else", 0.5f, true, EnemyStates::Idle, EnemyStates::Dead,
         [](AIAttributes& a) { a.IsDead = true; a.IsBeingHitted = true; }},
        {"idle time reached starts the patrol", 12.0f, false, EnemyStates::Idle, EnemyStates::FollowPath,
         [](AIAttributes& a) { a.CurrentTimeInIdle = 3.0f; }, true},
        {"idle time short of it", 12.0f, false, EnemyStates::Idle, EnemyStates::Idle,
         [](AIAttributes& a) { a.CurrentTimeInIdle = 2.99f; }, true},
        {"no patrol without a path", 12.0f, false, EnemyStates::Idle, EnemyStates::Idle,
         [](AIAttributes& a) { a.CurrentTimeInIdle = 5.0f; }},
        {"no patrol on an empty route", 12.0f, false, EnemyStates::Idle, EnemyStates::Idle,
         [](AIAttributes& a) { a.CurrentTimeInIdle = 5.0f; }, true, true},
        {"no patrol when not allowed", 12.0f, false, EnemyStates::Idle, EnemyStates::Idle,
         [](AIAttributes& a) { a.CurrentTimeInIdle = 5.0f; a.CanFollowPath = false; }, true},
        {"120 units away stays", 120.0f, false, EnemyStates::Idle, EnemyStates::Idle},
        {"beyond 120 units dies", 120.5f, false, EnemyStates::Idle, EnemyStates::Dead},
        {"beyond 120 units lives on when told to", 130.0f, false, EnemyStates::Idle, EnemyStates::Idle,
         [](AIAttributes& a) { a.DestroyWithDistance = false; }},
    };
    // Each case gets a yard of its own, so no state, timer or object carries over to the next row.
    for (const StateCase& c : cases) {
        EnemyYard yard;
        auto enemy = yard.AddEnemy({.position = {c.distance, 0.0f, 0.0f}, .fullMachine = false});
        AIAttributes& a = enemy.ai->Attributes();
        // Both fields are set, so the enemy looks as if it had already been in this state and had
        // not just changed to it.
        a.CurrentState = a.LastState = c.before;
        if (c.tune) c.tune(a);
        // The path lies a few units from the enemy. Its route has a single point, or none for the
        // row that must not start a patrol.
        if (c.withPath)
            a.PathToFollow = &yard.AddPath({c.distance, 0.0f, 5.0f},
                                           c.emptyRoute ? std::vector<Vector3>{} : std::vector<Vector3>{{c.distance, 0.0f, 8.0f}});
        GlobalVariables::GlobalAttack = c.aggressive;
        // A single frame, so the state read below is the first choice made and not the result of a
        // chain of changes.
        yard.engine.Frame();
        EXPECT_EQ(a.CurrentState, c.expected) << c.name;
        EXPECT_FLOAT_EQ(a.DistanceToPlayer, c.distance) << c.name;
    }
}

TEST(AiBaseState, FreezeFlagsHoldEverythingAndResumeAfterwards) {
    // Holds the address of the global, so one loop body can raise and lower each flag in turn.
    // Game over is the one freeze here that lets the voice play on.
    struct Flag {
        const char* name;
        bool* flag;
        bool pausesVoice;
    };
    for (const Flag f : {Flag{"evolving", &GlobalVariables::IsEvolving, true},
                         Flag{"cinematic", &GlobalVariables::IsDoingCinematic, true},
                         Flag{"game over", &GlobalVariables::GameOver, false}}) {
        EnemyYard yard;
        auto enemy = yard.AddEnemy({.position = {8.0f, 0.0f, 0.0f}});
        GlobalVariables::GlobalAttack = true;
        // Thirty seconds is far longer than the test runs, so a voice that plays at the end has
        // resumed and not simply been left to finish.
        enemy.voice->PlayOneShot(enemy_yard::MakeClip("Line", 30.0f));
        yard.Steps(10);  // chasing now
        ASSERT_EQ(enemy.ai->Attributes().CurrentState, EnemyStates::FollowEnemy) << f.name;
        const float x = enemy.object->transform().position().x;
        // Proves that the enemy was really moving, without which standing still during the freeze
        // would show nothing.
        ASSERT_LT(x, 8.0f) << f.name;

        *f.flag = true;
        enemy.object->transform().SetPosition({0.5f, 0.0f, 0.0f});  // would be a swing
        yard.Steps(20);
        // The enemy was moved to 0.5 units, where a free frame would choose the melee attack. The
        // old state shows that no choice is made during a freeze.
        EXPECT_EQ(enemy.ai->Attributes().CurrentState, EnemyStates::FollowEnemy) << f.name;
        EXPECT_FLOAT_EQ(enemy.agent->speed, 0.0f) << f.name;
        EXPECT_FLOAT_EQ(enemy.animator->speed, 0.0f) << f.name;
        EXPECT_FLOAT_EQ(enemy.object->transform().position().x, 0.5f) << f.name;
        EXPECT_EQ(enemy.voice->isPaused(), f.pausesVoice) << f.name;
        EXPECT_TRUE(enemy.ai->doOnce) << f.name;

        *f.flag = false;
        // One frame is enough to restore the animator's speed and the voice, and to choose a state
        // from the new position.
        yard.engine.Frame();
        EXPECT_EQ(enemy.ai->Attributes().CurrentState, EnemyStates::MeleeAttack) << f.name;
        EXPECT_FLOAT_EQ(enemy.animator->speed, 1.0f) << f.name;
        EXPECT_FALSE(enemy.voice->isPaused()) << f.name;
        EXPECT_TRUE(enemy.voice->isPlaying()) << f.name;
    }
}

TEST(AiBaseState, AnEnemyCreatedDuringAFreezeWaitsForItsEnd) {
    EnemyYard yard;
    // Raised before the enemy exists, so that even its first frame is a frozen one.
    GlobalVariables::IsEvolving = true;
    GlobalVariables::GlobalAttack = true;
    auto enemy = yard.AddEnemy({.position = {3.0f, 0.0f, 0.0f}, .fullMachine = false});
    yard.Steps(10);
    // At 3 units an aggressive enemy throws, so Idle here is the untouched starting state.
    EXPECT_EQ(enemy.ai->Attributes().CurrentState, EnemyStates::Idle);
    EXPECT_FLOAT_EQ(enemy.animator->speed, 0.0f);
    GlobalVariables::IsEvolving = false;
    yard.engine.Frame();
    EXPECT_EQ(enemy.ai->Attributes().CurrentState, EnemyStates::RangeAttack);
    EXPECT_FLOAT_EQ(enemy.animator->speed, 1.0f);
    // The flag is true while a freeze holds and drops again in the first free frame.
    EXPECT_FALSE(enemy.ai->doOnce);
}

namespace {

// The speed given to the agent and the speed kept in the enemy's record are expected separately,
// as they are stored in different places.
struct ActionCase {
    EnemyStates state;
    float distance;
    const char* trigger;  // fired on entry
    bool stopped;
    float agentSpeed;
    float currentSpeed;
    void (*tune)(AIAttributes&) = nullptr;
};

} // namespace

// One frame in each state: the entry trigger, the agent's stop flag and speed, the speed kept
// in the record, and where the agent heads.
TEST(AiBaseState, EachStateActionDrivesTheAgentAndFiresItsEntryTrigger) {
    // The distance alone does not bring about every state. At 8 units the enemy would chase, so
    // the escape row lowers its life and the hit row sets the flag. The patrol row fills the idle
    // time, and the dead row relies on lying beyond 120 units.
    const ActionCase cases[] = {
        {EnemyStates::RangeAttack, 3.0f, "Attack", true, 0.0f, 0.0f},
        {EnemyStates::MeleeAttack, 0.5f, "Attack", true, 1.0f, 1.0f},
        {EnemyStates::Idle, 12.0f, "Move", true, 0.0f, 0.0f},
        {EnemyStates::FollowEnemy, 8.0f, "Move", false, 3.0f, 3.0f},
        {EnemyStates::Escape, 8.0f, "Move", false, 3.0f, 3.0f, [](AIAttributes& a) { a.CanEscape = true; a.Life = 5; }},
        {EnemyStates::FollowPath, 12.0f, "Move", false, 2.0f, 2.0f, [](AIAttributes& a) { a.CurrentTimeInIdle = 3.0f; }},
        {EnemyStates::Hit, 8.0f, "Hit", true, 0.0f, 0.0f, [](AIAttributes& a) { a.IsBeingHitted = true; }},
        {EnemyStates::Dead, 130.0f, "Die", true, 0.0f, 0.0f},
    };
    const char* const triggers[] = {"Attack", "Move", "Hit", "Die"};
    for (const ActionCase& c : cases) {
        const std::string name = std::to_string(static_cast<int>(c.state));
        EnemyYard yard;
        // Lies far from the player and from both route points, so the destination shows without
        // doubt which target was chosen.
        const Vector3 escapePoint{30.0f, 0.0f, 30.0f};
        AIPathToFollow& path = yard.AddPath({20.0f, 0.0f, -20.0f}, {{25.0f, 0.0f, -20.0f}, {25.0f, 0.0f, -25.0f}}, &escapePoint);
        auto enemy = yard.AddEnemy({.position = {c.distance, 0.0f, 0.0f}, .fullMachine = false});
        AIAttributes& a = enemy.ai->Attributes();
        // Two different speeds, so that the expected value tells which one was used: a patrol
        // walks at 2, a chase and an escape run at 3.
        a.WalkSpeed = 2.0f;
        a.RunSpeed = 3.0f;
        a.PathToFollow = &path;
        // Entered from a state whose trigger differs.
        a.CurrentState = a.LastState = c.state == EnemyStates::RangeAttack || c.state == EnemyStates::MeleeAttack
                                           ? EnemyStates::Idle
                                           : EnemyStates::RangeAttack;
        if (c.tune) c.tune(a);
        // No row expects 7, so a matching speed must have been written by the state's action.
        enemy.agent->speed = 7.0f;
        // The crowd stays peaceful for the idle and patrol rows. The attack and chase rows need it
        // aggressive.
        GlobalVariables::GlobalAttack = c.state != EnemyStates::Idle && c.state != EnemyStates::FollowPath;
        yard.engine.Frame();

        ASSERT_EQ(a.CurrentState, c.state) << name;
        // Looks at all four triggers, so a row fails on a wrong trigger as well as on a missing
        // one. A fired trigger can be read here only as long as no transition has used it up.
        for (const char* trigger : triggers)
            EXPECT_EQ(enemy.animator->GetBool(trigger), std::string(trigger) == c.trigger) << name << " " << trigger;
        EXPECT_EQ(enemy.agent->isStopped, c.stopped) << name;
        EXPECT_FLOAT_EQ(a.CurrentSpeed, c.currentSpeed) << name;
        // For these two states the agent's speed is not compared; the stop flag and the recorded
        // speed above stand for it.
        if (c.state != EnemyStates::Hit && c.state != EnemyStates::Dead) {
            EXPECT_FLOAT_EQ(enemy.agent->speed, c.agentSpeed) << name;
        }

        const Vector3 destination = enemy.agent->destination();
        switch (c.state) {
        case EnemyStates::Escape: EXPECT_EQ(destination, escapePoint) << name; break;
        case EnemyStates::FollowPath:
            // The first route point was taken at the first frame.
            EXPECT_EQ(destination, path.PathPoints()[0]->position()) << name;
            EXPECT_EQ(a.CurrentPath(), path.PathPoints()[0].Get()) << name;
            break;
        case EnemyStates::Hit:
            EXPECT_TRUE(a.IsBeingHitted) << name;
            EXPECT_TRUE(GlobalVariables::GlobalAttack) << name;
            EXPECT_FLOAT_EQ(enemy.animator->GetFloat("HitMode"), 0.0f) << name;
            break;
        case EnemyStates::Dead: EXPECT_TRUE(enemy.agent->isStopped) << name; break;
        // Throwing, swinging, idling and chasing all leave the player's position as the
        // destination, even though the agent is stopped in the first three.
        default: EXPECT_EQ(destination, yard.player->transform().position()) << name; break;
        }
    }
}

TEST(AiBaseState, AnimatorParametersFollowTheState) {
    EnemyYard yard;
    auto enemy = yard.AddEnemy({.position = {8.0f, 0.0f, 0.0f}, .fullMachine = false});
    AIAttributes& a = enemy.ai->Attributes();
    a.RunSpeed = 3.0f;
    GlobalVariables::GlobalAttack = true;
    yard.engine.Frame();
    EXPECT_FLOAT_EQ(enemy.animator->GetFloat("Speed"), 3.0f);  // chasing

    // The first throwing frame still sees the chase speed; AttackMode climbs past 1 and stops.
    enemy.object->transform().SetPosition({3.0f, 0.0f, 0.0f});
    const float dt = 1.0f / 60.0f;
    // In one frame of 1/60 s both values move by 4/60, about 0.067: Speed falls from 3 to about
    // 2.933, and AttackMode rises from 0.5 to about 0.567.
    yard.engine.Frame();
    EXPECT_FLOAT_EQ(enemy.animator->GetFloat("Speed"), 3.0f - 4.0f * dt);
    EXPECT_FLOAT_EQ(a.AttackMode, 0.5f + 4.0f * dt);
    // AttackMode needs seven more frames to pass 1, as 0.567 + 7 x 0.067 is about 1.033. It is not
    // clamped but left where it lands, so the checks allow an overshoot of up to one frame's
    // change.
    for (int i = 0; i < 20; ++i) yard.engine.Frame();
    EXPECT_FLOAT_EQ(enemy.animator->GetFloat("Speed"), 3.0f - 4.0f * dt);  // written once
    EXPECT_GE(a.AttackMode, 1.0f);
    EXPECT_LT(a.AttackMode, 1.0f + 4.0f * dt + 1e-5f);
    EXPECT_FLOAT_EQ(enemy.animator->GetFloat("AttackMode"), a.AttackMode);

    // In melee the agent stops at the melee range and AttackMode falls past 0.
    enemy.object->transform().SetPosition({0.5f, 0.0f, 0.0f});
    // The fall from about 1.033 takes some 16 frames at 0.067 each and ends near -0.033. Thirty
    // frames leave time to see that it stops there.
    for (int i = 0; i < 30; ++i) yard.engine.Frame();
    EXPECT_EQ(a.CurrentState, EnemyStates::MeleeAttack);
    EXPECT_FLOAT_EQ(enemy.agent->stoppingDistance, 0.7f);
    EXPECT_LE(a.AttackMode, 0.0f);
    EXPECT_GT(a.AttackMode, -4.0f * dt - 1e-5f);
}

TEST(AiBaseState, PatrolWalksTheRouteAndWrapsAround) {
    EnemyYard yard;
    AIPathToFollow& path = yard.AddPath({20.0f, 0.0f, 0.0f}, {{20.0f, 0.0f, 6.0f}, {26.0f, 0.0f, 6.0f}});
    auto enemy = yard.AddEnemy({.position = {20.0f, 0.0f, -1.0f}, .fullMachine = false});
    AIAttributes& a = enemy.ai->Attributes();
    a.PathToFollow = &path;
    a.WalkSpeed = 4.0f;
    // Shortens the wait in Idle before the patrol to half a second.
    a.TimeToFollowPath = 0.5f;
    a.DestroyWithDistance = false;
    yard.engine.Frame();
    EXPECT_EQ(a.CurrentPath(), path.PathPoints()[0].Get());  // taken at the first frame
    EXPECT_EQ(a.CurrentState, EnemyStates::Idle);

    // Both hold the number of the frame in which the index was first seen to change, with 0
    // standing for not yet.
    int visitedSecond = 0;
    int backToFirst = 0;
    // Twelve seconds at 60 frames each. The legs are 7 and 6 units long, a little over 3 s at
    // speed 4, so there is ample time for the index to go from 0 to 1 and back to 0.
    for (int i = 0; i < 60 * 12; ++i) {
        yard.engine.Frame();
        if (a.CurrentIndex() == 1 && visitedSecond == 0) visitedSecond = i;
        if (visitedSecond && a.CurrentIndex() == 0 && backToFirst == 0) backToFirst = i;
    }
    EXPECT_EQ(a.CurrentState, EnemyStates::FollowPath);
    EXPECT_GT(visitedSecond, 0);
    EXPECT_GT(backToFirst, visitedSecond);

    // A path given after the first frame: the first leg heads for the path object itself.
    auto late = yard.AddEnemy({.position = {0.0f, 0.0f, -30.0f}, .fullMachine = false});
    yard.engine.Frame();
    late.ai->Attributes().PathToFollow = &path;
    late.ai->Attributes().CurrentTimeInIdle = 5.0f;
    yard.engine.Frame();
    EXPECT_EQ(late.ai->Attributes().CurrentState, EnemyStates::FollowPath);
    EXPECT_EQ(late.agent->destination(), path.transform().position());
    // The first point is already current although the agent still heads for the path object.
    // Within that frame the destination was set first and the point taken afterwards.
    EXPECT_EQ(late.ai->Attributes().CurrentPath(), path.PathPoints()[0].Get());

    // A swap to a shorter route restarts an index beyond its end.
    AIPathToFollow& shorter = yard.AddPath({-20.0f, 0.0f, 0.0f}, {{-20.0f, 0.0f, 4.0f}});
    // The new route has one point, so index 5 would read past its end. The index has to be put
    // right before it is used for the destination in the same frame.
    a.SetCurrentIndex(5);
    a.PathToFollow = &shorter;
    yard.engine.Frame();
    EXPECT_EQ(a.CurrentIndex(), 0);
    EXPECT_EQ(enemy.agent->destination(), shorter.PathPoints()[0]->position());
}

TEST(AiBaseState, EscapeEndsNearTheEscapePointAndThenTheEnemyStaysIdle) {
    EnemyYard yard;
    const Vector3 escapePoint{0.0f, 0.0f, 30.0f};
    AIPathToFollow& path = yard.AddPath({0.0f, 0.0f, 20.0f}, {{0.0f, 0.0f, 40.0f}}, &escapePoint);
    auto enemy = yard.AddEnemy({.position = {0.0f, 0.0f, 20.0f}, .fullMachine = false});
    AIAttributes& a = enemy.ai->Attributes();
    a.PathToFollow = &path;
    a.CanEscape = true;
    // Just meets the threshold for an escape; at 11 the enemy would not flee.
    a.Life = 10;
    a.RunSpeed = 5.0f;
    a.TimeToFollowPath = 1.0f;
    yard.engine.Frame();
    EXPECT_EQ(a.CurrentState, EnemyStates::Escape);
    // The escape point is 10 units away and the escape ends within 3 of it. That leaves about 7
    // units, or 1.4 s at speed 5, which fits into the 120 frames allowed.
    for (int i = 0; i < 120 && !a.EscapeEnded; ++i) yard.engine.Frame();
    ASSERT_TRUE(a.EscapeEnded);
    EXPECT_LT(engine::Vector3::Distance(enemy.object->transform().position(), escapePoint), 3.0f);

    // Idle from now on, with a single patrol frame whenever the idle time runs out.
    int patrolFrames = 0;
    for (int i = 0; i < 150; ++i) {
        yard.engine.Frame();
        if (a.CurrentState == EnemyStates::FollowPath) {
            ++patrolFrames;
        } else {
            EXPECT_EQ(a.CurrentState, EnemyStates::Idle);
        }
    }
    // The 150 frames last 2.5 s and the idle time runs out after 1 s, so it does so twice, with
    // one patrol frame each time.
    EXPECT_EQ(patrolFrames, 2);
}

TEST(AiBaseState, LookAtPlayerTurnsByTheElapsedGameTime) {
    EnemyYard yard;
    auto enemy = yard.AddEnemy({.position = {0.0f, 0.0f, -3.0f}, .fullMachine = false});
    auto& self = enemy.object->transform();
    // With no rotation the enemy faces along z, and the player now stands beside it along x.
    yard.player->transform().SetPosition({3.0f, 0.0f, -3.0f});  // 90 degrees to the right
    yard.Seconds(0.5);
    // The frames before may have turned the enemy, so the angle is measured from a known start.
    self.SetRotation(engine::Quaternion::Identity());
    const double elapsed = engine::Time::TimeSinceStart();
    enemy.ai->LookAtPlayer();
    // The turn is limited to as many degrees as seconds have passed since the start, not to the
    // length of a frame. After about half a second it covers about half a degree of the 90.
    EXPECT_NEAR(engine::Quaternion::Angle(engine::Quaternion::Identity(), self.rotation()), elapsed, 1e-3);

    // The limit is now above 180 degrees, more than the 90 needed, so a single call completes the
    // turn and stops at the player without overshooting.
    yard.Seconds(180.0);
    self.SetRotation(engine::Quaternion::Identity());
    enemy.ai->LookAtPlayer();
    EXPECT_NEAR(self.forward().x, 1.0f, 1e-4f);
}

TEST(AiBaseState, DialogLinesPlayOnlyWhileEngagedAndTheImagesFollowVoiceAndLife) {
    EnemyYard yard;
    auto talker = yard.AddEnemy({.position = {8.0f, 0.0f, 0.0f}, .fullMachine = false});
    auto quiet = yard.AddEnemy({.position = {0.0f, 0.0f, 12.0f}, .fullMachine = false});
    auto mute = yard.AddEnemy({.position = {-8.0f, 0.0f, 0.0f}, .fullMachine = false});
    engine::Engine::BuildScope scope;
    auto& dialog = engine::GameObject::Create("Dialog").AddComponent<engine::Image>();
    auto& life = engine::GameObject::Create("Life").AddComponent<engine::Image>();
    for (auto* e : {&talker, &quiet}) {
        e->ai->sounds.DialogClips = {enemy_yard::MakeClip("Line", 1.0f)};
        // Equal ends of the range leave nothing to chance: the wait drawn is exactly 0.5 s.
        e->ai->sounds.TimeToDialogRange = {0.5f, 0.5f};
        e->ai->Attributes().CanAttack = e == &talker;
        // Lets the talker engage on its own in a peaceful crowd. The quiet one has the same clips
        // and wait but may not attack, so it idles.
        e->ai->Attributes().UseGlobalAttackStatus = false;
    }
    talker.ai->ui.DialogImage = dialog;
    talker.ai->ui.LifeImage = life;
    yard.engine.Frame();
    EXPECT_FLOAT_EQ(talker.ai->sounds.TimeToDialog, 0.5f);
    EXPECT_FALSE(dialog.enabled());

    // The wait of 0.5 s is about 30 frames, and the cap of 40 leaves some room for the start.
    for (int i = 0; i < 40 && !talker.voice->isPlaying(); ++i) yard.engine.Frame();
    ASSERT_TRUE(talker.voice->isPlaying());
    EXPECT_EQ(talker.voice->LastPlayedClip()->name, "Line");
    // The dialog image follows the voice, so it is checked one frame after the line has started.
    yard.engine.Frame();
    EXPECT_TRUE(dialog.enabled());
    talker.ai->Attributes().CanAttack = false;  // idles from now on: no further lines
    // Outlasts the line of one second, so the image must have gone off with the voice.
    yard.Seconds(1.1);
    EXPECT_FALSE(dialog.enabled());
    EXPECT_FLOAT_EQ(quiet.ai->sounds.CurrentTimeToDialog(), 0.0f);  // idling: the timer stands
    EXPECT_FALSE(quiet.voice->isPlaying());
    EXPECT_FALSE(mute.voice->isPlaying());  // no clips, nothing picked

    // The life bar eases toward the life left.
    talker.ai->Attributes().Life = 50;
    // Read before the frame, because the easing starts from the value shown and not from the old
    // life.
    const float shown = talker.ai->ui.LifeValue;
    yard.engine.Frame();
    // Each frame closes 5/60, or one twelfth, of the gap. From 100 toward 50, for example, the bar
    // would go to about 95.83 and the image would be filled to about 0.958.
    const float expected = shown + (50.0f - shown) * (5.0f / 60.0f);
    EXPECT_NEAR(talker.ai->ui.LifeValue, expected, 1e-4f);
    EXPECT_NEAR(life.fillAmount(), expected / 100.0f, 1e-5f);
}
