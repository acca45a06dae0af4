/*
 * Checks the approach move: when the player attacks with an enemy inside the trigger, the detector
 * turns him and slides him up to it. The tests switch isAttacking on by hand and watch
 * isDoingLerp, which stays true while the detector is busy. An approach needs both an attack and 2
 * s passed since the last one ended. The attack flag is left on, so later approaches start by
 * themselves once that time is over.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/enemies/EnemyYard.h"
#include "player/NearEnemyDetector.h"

using enemy_yard::EnemyParts;
using enemy_yard::EnemyYard;
using engine::GameObject;
using engine::Vector3;

namespace {

// The player with an approach trigger (radius 3) around him, and enemies whose "Enemy" body is a
// direct child of the enemy's object. The enemies' own steps are off: they stand still.
struct ApproachYard : EnemyYard {
    NearEnemyDetector* detector = nullptr;

    // The zone is a child of the player and moves with him. The detector is given playerBody as
    // its character, the component it switches off during a slide and on again afterwards.
    ApproachYard() : EnemyYard(true) {
        engine::Engine::BuildScope scope;
        GameObject& zone = GameObject::Create("ApproachZone", &player->transform());
        auto& trigger = zone.AddComponent<engine::SphereCollider>();
        trigger.isTrigger = true;
        trigger.radius = 3.0f;
        zone.AddComponent<engine::Rigidbody>().isKinematic = true;
        detector = &zone.AddComponent<NearEnemyDetector>();
        detector->character = playerBody;
    }

    // The body sits at the origin of the enemy's object, so distances to the object are also
    // distances to the body. The "Enemy" tag is on the body, and bodyName is the name that the
    // first test looks for in the log.
    EnemyParts AddStillEnemy(Vector3 at, const char* bodyName = "EnemyBody") {
        EnemyParts e = AddEnemy({.position = at});
        e.ai->SetEnabled(false);
        engine::Engine::BuildScope scope;
        GameObject& body = GameObject::Create(bodyName, &e.object->transform());
        body.SetTag("Enemy");
        body.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        body.AddComponent<engine::SphereCollider>().radius = 0.4f;
        return e;
    }

    float DistanceTo(const EnemyParts& e) const {
        return engine::Vector3::Distance(player->transform().position(), e.object->transform().position());
    }
};

} // namespace

TEST(NearEnemyDetector, AnAttackNextToALiveEnemyTurnsAndSlidesThePlayerUpToIt) {
    ApproachYard yard;
    auto enemy = yard.AddStillEnemy({2.0f, 0.0f, 0.0f}, "Lady");
    engine::LogCapture log;
    // The enemy at distance 2 is already inside the radius of 3, so after this wait only the
    // missing attack holds the slide back.
    yard.Seconds(2.1);  // the cool-down has passed
    EXPECT_FALSE(yard.detector->isDoingLerp);  // not attacking yet

    yard.hub->isAttacking = true;
    yard.Steps(1);
    ASSERT_TRUE(yard.detector->isDoingLerp);
    EXPECT_TRUE(log.Contains("Lady"));
    EXPECT_NEAR(yard.player->transform().forward().x, 1.0f, 1e-4f);  // faces the enemy
    // The turn was already done in the step; the movement and the switched-off body show after a
    // frame.
    yard.engine.Frame();
    EXPECT_FALSE(yard.playerBody->enabled());  // the slide passes through colliders
    EXPECT_LT(yard.DistanceTo(enemy), 2.0f);

    // The limit of 120 frames keeps a slide that does not end from hanging the test; the next
    // check then fails instead.
    for (int i = 0; i < 120 && yard.detector->isDoingLerp; ++i) yard.engine.Frame();
    EXPECT_FALSE(yard.detector->isDoingLerp);
    EXPECT_LT(yard.DistanceTo(enemy), 0.5f);
    EXPECT_TRUE(yard.playerBody->enabled());
    // The timer starts again when the slide ends, not when it begins.
    EXPECT_LT(yard.detector->currentTime, 0.1f);

    // The next approach waits for the cool-down from the end of this one.
    yard.player->transform().SetPosition({-0.5f, 0.0f, 0.0f});
    // The player is back at 2.5 from the enemy, inside the radius. The waits of 1.9 s and then 2.1
    // s in total lie on either side of the 2 s cool-down.
    yard.Seconds(1.9);
    EXPECT_FALSE(yard.detector->isDoingLerp);
    yard.Seconds(0.2);
    EXPECT_TRUE(yard.detector->isDoingLerp);
}

TEST(NearEnemyDetector, ADeadEnemyGivesNoSlideButKeepsTheTriggerBusyForASecond) {
    ApproachYard yard;
    auto enemy = yard.AddStillEnemy({2.0f, 0.0f, 0.0f});
    enemy.ai->Attributes().IsDead = true;
    yard.Seconds(2.1);
    // Position and rotation are noted before the attack, because a dead enemy must cause neither a
    // slide nor a turn.
    const Vector3 start = yard.player->transform().position();
    const engine::Quaternion facing = yard.player->transform().rotation();
    yard.hub->isAttacking = true;
    yard.Steps(1);
    ASSERT_TRUE(yard.detector->isDoingLerp);
    // With the step above this is about 0.92 s, short of the busy second; the next wait brings it
    // to about 1.07 s.
    yard.Seconds(0.9);
    EXPECT_TRUE(yard.detector->isDoingLerp);
    yard.Seconds(0.15);
    EXPECT_FALSE(yard.detector->isDoingLerp);
    EXPECT_EQ(yard.player->transform().position(), start);
    EXPECT_EQ(yard.player->transform().rotation(), facing);
    // About 0.07 s of the cool-down has already passed, so this reaches roughly 1.87 s and the
    // next wait roughly 2.17 s.
    yard.Seconds(1.8);
    EXPECT_FALSE(yard.detector->isDoingLerp);
    yard.Seconds(0.3);
    EXPECT_TRUE(yard.detector->isDoingLerp);  // 2 s after the busy second ended
}

TEST(NearEnemyDetector, ATargetRemovedDuringTheSlideEndsItAndTheNextOneWorks) {
    ApproachYard yard;
    auto first = yard.AddStillEnemy({2.5f, 0.0f, 0.0f});
    yard.Seconds(2.1);
    yard.hub->isAttacking = true;
    yard.Steps(1);
    ASSERT_TRUE(yard.detector->isDoingLerp);
    engine::Destroy(*first.object);
    yard.engine.Frame();  // the removal takes effect at the end of this frame
    yard.engine.Frame();  // the slide finds its target gone
    yard.engine.Frame();
    EXPECT_FALSE(yard.detector->isDoingLerp);
    // Both flags must be back to false, or the detector would not be ready for the second enemy.
    EXPECT_FALSE(yard.detector->endCoroutine);
    EXPECT_TRUE(yard.playerBody->enabled());

    const Vector3 at = yard.player->transform().position();
    // Placed from where the broken-off slide left the player, so it is 2 away and inside the
    // trigger wherever that was.
    auto second = yard.AddStillEnemy(at + Vector3{0.0f, 0.0f, 2.0f});
    yard.Seconds(2.1);
    // The slide may already have begun during the wait, so the loop watches the distance and not
    // isDoingLerp.
    for (int i = 0; i < 120 && yard.DistanceTo(second) >= 0.5f; ++i) yard.engine.Frame();
    EXPECT_LT(yard.DistanceTo(second), 0.5f);
}
