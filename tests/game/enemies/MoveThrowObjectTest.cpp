/*
 * Follows a thrown bottle from the enemy's hand to its end: the spawn event puts it in the hand,
 * the release event launches it at the player, and it then deals damage, runs out of time or
 * vanishes with an evolution. Tests register the bottle template after building their yard, then
 * let an enemy instantiate it through its ThrowObject attribute or make one directly with
 * MakeBottle. The outcome is read from the bottle's rigidbody, its parent and the shared
 * GlobalVariables, and time passes only when a test runs steps or frames.
 */
#include <gtest/gtest.h>

#include "EnemyYard.h"
#include "enemies/MoveThrowObject.h"
#include "engine/core/Template.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using enemy_yard::EnemyYard;
using engine::GameObject;
using engine::Vector3;

namespace {

constexpr const char* BottleTemplate = "Tests/Bottle";
constexpr float BottleMass = 2.0f;

// A thrown bottle: body, small solid ball, and an inactive hit effect.
void RegisterBottle() {
    engine::Template::Register(BottleTemplate, []() -> GameObject& {
        GameObject& bottle = GameObject::Create("Bottle");
        auto& body = bottle.AddComponent<engine::Rigidbody>();
        body.mass = BottleMass;
        bottle.AddComponent<engine::SphereCollider>().radius = 0.1f;
        GameObject& effect = GameObject::Create("Splash", &bottle.transform());
        effect.SetActive(false);
        auto& mover = bottle.AddComponent<MoveThrowObject>();
        mover.rigidbody = body;
        mover.hitParticles = effect;
        return bottle;
    });
}

// Looks the template up by name, so RegisterBottle has to run earlier in the same test.
MoveThrowObject& MakeBottle(Vector3 at) {
    GameObject* bottle = engine::Instantiate(engine::Template::Find(BottleTemplate), at);
    return *bottle->GetComponent<MoveThrowObject>();
}

engine::Rigidbody& BodyOf(const MoveThrowObject& m) { return *m.GetComponent<engine::Rigidbody>(); }

} // namespace

TEST(MoveThrowObject, TheThrowClipEventsHoldReleaseAndLaunchTowardThePlayer) {
    EnemyYard yard;
    RegisterBottle();
    auto enemy = yard.AddEnemy({.position = {0.0f, 0.0f, 8.0f}});
    enemy.ai->Attributes().ThrowObject = engine::Template::Find(BottleTemplate);
    yard.engine.Frame();

    enemy.object->SendMessage("OnSpawnThrowObject");
    GameObject* held = enemy.ai->throwObject.Get();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->transform().parent(), enemy.hand);
    EXPECT_EQ(held->transform().position(), enemy.hand->position());
    EXPECT_TRUE(BodyOf(*enemy.ai->moveThrowObject).isKinematic);
    EXPECT_FALSE(BodyOf(*enemy.ai->moveThrowObject).useGravity);

    // While one is held, the event makes no other.
    enemy.object->SendMessage("OnSpawnThrowObject");
    EXPECT_EQ(enemy.ai->throwObject.Get(), held);
    // It rides with the hand.
    enemy.object->transform().SetPosition({1.0f, 0.0f, 8.0f});
    EXPECT_EQ(held->transform().position(), enemy.hand->position());

    // Read before the release, because the launch is aimed from where the bottle leaves the hand
    // and the step below already moves it.
    const Vector3 start = held->transform().position();
    enemy.object->SendMessage("OnThrowStartsMove");
    EXPECT_EQ(held->transform().parent(), nullptr);
    engine::Rigidbody& body = BodyOf(*enemy.ai->moveThrowObject);
    EXPECT_FALSE(body.isKinematic);
    EXPECT_TRUE(body.useGravity);
    yard.Steps(1);
    // (heading + up force) x 100 in the force mode over one step, plus gravity.
    const Vector3 heading = yard.player->transform().position() - start;
    // The force is divided by the mass and gravity is not: with a mass of 2, each unit of heading
    // adds 50 * dt, while the 9.8 upward adds 490 * dt against a pull of 9.81 * dt.
    const float dt = engine::Time::FixedStep;
    EXPECT_NEAR(body.velocity.x, heading.x * 100.0f * dt / BottleMass, 1e-3f);
    EXPECT_NEAR(body.velocity.y, (heading.y + 9.8f) * 100.0f * dt / BottleMass - 9.81f * dt, 1e-3f);
    EXPECT_NEAR(body.velocity.z, heading.z * 100.0f * dt / BottleMass, 1e-3f);

    // The next throw makes a new one and leaves the flying one alone.
    enemy.object->SendMessage("OnSpawnThrowObject");
    // The enemy's reference moves on to the new bottle, so the first one is checked through the
    // pointer and body kept from before.
    ASSERT_NE(enemy.ai->throwObject.Get(), held);
    EXPECT_EQ(held->transform().parent(), nullptr);
    EXPECT_FALSE(body.isKinematic);
}

TEST(MoveThrowObject, AnEnemyThrowsFromItsRangeThroughItsAttackClip) {
    EnemyYard yard;
    RegisterBottle();
    auto enemy = yard.AddEnemy({.position = {0.0f, 0.0f, 6.0f}});
    enemy.ai->Attributes().ThrowObject = engine::Template::Find(BottleTemplate);
    GlobalVariables::GlobalAttack = true;
    // A Ref turns false once its object is destroyed, so the loop and the assertion below never
    // read a dead bottle.
    engine::Ref<GameObject> thrown;
    // Ends at the first frame where a bottle exists without a parent, which means it has left the
    // hand. The 300-frame cap turns a throw that never comes into a failed test instead of an
    // endless loop.
    for (int i = 0; i < 300 && !(thrown && !thrown->transform().parent()); ++i) {
        yard.engine.Frame();
        thrown = enemy.ai->throwObject;
    }
    // This also passes for a bottle still held when the cap is reached; the parent check below
    // tells the two apart.
    ASSERT_TRUE(thrown);
    EXPECT_EQ(enemy.ai->Attributes().CurrentState, EnemyStates::RangeAttack);
    EXPECT_EQ(thrown->transform().parent(), nullptr);
    EXPECT_FALSE(BodyOf(*thrown->GetComponent<MoveThrowObject>()).isKinematic);
}

TEST(MoveThrowObject, HurtsThePlayerAtEachContactOnceReleasedAndNeverInTheHand) {
    EnemyYard yard(true);
    RegisterBottle();
    yard.Steps(1);

    // Held: kinematic under a holder, touching the player.
    GameObject& holder = GameObject::Create("Holder");
    MoveThrowObject& inHand = MakeBottle({0.0f, 1.0f, 0.0f});
    // Passing false gives the state of a held bottle: kinematic, as after the spawn event.
    inHand.RigidbodyStatusManager(false);
    inHand.transform().SetParent(&holder.transform());
    yard.Steps(3);
    EXPECT_EQ(GlobalVariables::Life, 100);
    // Removed before the flights, so the later drops in Life can come only from the second bottle.
    engine::Destroy(inHand.gameObject());
    yard.Steps(2);

    MoveThrowObject& bottle = MakeBottle({0.0f, 1.0f, -3.0f});
    engine::Rigidbody& body = BodyOf(bottle);
    engine::Ref<GameObject> effect = bottle.hitParticles;
    // Puts the same bottle back at its start with a fresh velocity, so each call yields a new
    // contact. From z = -3 at 10 units a second it reaches the player near z = 0 after about 0.3
    // s.
    auto fly = [&] {
        bottle.transform().SetPosition({0.0f, 1.0f, -3.0f});
        body.velocity = {0.0f, 0.0f, 10.0f};
        yard.Steps(30);
    };
    fly();
    EXPECT_EQ(GlobalVariables::Life, 90);
    EXPECT_TRUE(effect->activeSelf());
    // The second flight costs another 10 (100, 90, 80), so a hit neither uses the bottle up nor
    // disarms it.
    fly();
    EXPECT_EQ(GlobalVariables::Life, 80);
    EXPECT_TRUE(bottle.gameObject().activeSelf());
}

TEST(MoveThrowObject, LivesItsLifetimeFromCreationInTheHandOrNot) {
    EnemyYard yard;
    RegisterBottle();
    GameObject& holder = GameObject::Create("Holder");
    MoveThrowObject& held = MakeBottle({0.0f, 1.0f, 0.0f});
    held.RigidbodyStatusManager(false);
    held.transform().SetParent(&holder.transform());
    MoveThrowObject& free = MakeBottle({5.0f, 0.5f, 0.0f});
    engine::Ref<GameObject> a = held.gameObject();
    engine::Ref<GameObject> b = free.gameObject();

    // Steps of 0.25 s are exact in binary, so twenty of them give 5.0 with no rounding. The next
    // frame makes it 5.25, and both bottles go together.
    for (int i = 0; i < 20; ++i) yard.engine.Frame(0.25);
    EXPECT_FLOAT_EQ(held.CurrentTime(), 5.0f);
    EXPECT_TRUE(a);  // exactly 5 s is not past it
    EXPECT_TRUE(b);
    yard.engine.Frame(0.25);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

TEST(MoveThrowObject, VanishesOnTheFirstFrameOfAnEvolution) {
    EnemyYard yard;
    RegisterBottle();
    MoveThrowObject& flying = MakeBottle({0.0f, 5.0f, 0.0f});
    engine::Ref<GameObject> first = flying.gameObject();
    yard.Steps(3);
    ASSERT_TRUE(first);

    GlobalVariables::IsEvolving = true;
    yard.engine.Frame();
    EXPECT_FALSE(first);

    // Made while the flag is already set, this one does not outlast its first frame either.
    engine::Ref<GameObject> second = MakeBottle({0.0f, 5.0f, 0.0f}).gameObject();
    yard.engine.Frame();
    EXPECT_FALSE(second);
}
