/*
 * Plays out fights between the player and an enemy: hits taken, the death with its pay and
 * clean-up, and the enemy's own swing. Victim sets up an enemy that is tied to a path and a
 * spawner, and Weapon moves a tagged trigger into it for a few physics steps. The hub's
 * isAttacking and isAttackValid flags decide whether such a contact counts. The outcome is read
 * from the enemy's AIAttributes, the GlobalVariables and the counters of the path and the spawner.
 * Both helpers create objects, so an EnemyYard with its engine must exist first.
 */
#include <string>

#include <gtest/gtest.h>

#include "EnemyYard.h"
#include "engine/core/Template.h"
#include "engine/input/Gamepad.h"

using enemy_yard::EnemyOptions;
using enemy_yard::EnemyParts;
using enemy_yard::EnemyYard;
using engine::GameObject;
using engine::Vector3;

namespace {

constexpr const char* SparkTemplate = "Tests/HitSpark";

void RegisterSpark() {
    engine::Template::Register(SparkTemplate, [] () -> GameObject& { return GameObject::Create("HitSpark"); });
}

// Leaves out objects whose destruction was requested but not yet carried out, so a count taken in
// the same frame is already right.
int CountObjects(const std::string& name) {
    int count = 0;
    engine::Engine::Current().ForEachObject([&](GameObject& o) {
        if (o.name() == name && !o.IsDestroyRequested()) ++count;
    });
    return count;
}

// The player's weapon: a small trigger tagged "AttackObject", parked far away.
struct Weapon {
    GameObject* object = nullptr;
    Vector3 parked{0.0f, 1.0f, 60.0f};

    // The tag can be replaced, so that a test can make contact with something that is no weapon.
    explicit Weapon(const char* tag = "AttackObject") {
        object = &GameObject::Create("PlayerWeapon");
        object->SetTag(tag);
        object->transform().SetPosition(parked);
        auto& blade = object->AddComponent<engine::BoxCollider>();
        blade.isTrigger = true;
        blade.size = {0.3f, 0.3f, 0.3f};
    }
    // Into the enemy for one physics step.
    void Touch(EnemyYard& yard, const EnemyParts& enemy) {
        // Uses the enemy's position at the time of the call, raised by one unit from its origin.
        // The weapon stays there afterwards, so a second Touch on a still enemy is no new contact.
        object->transform().SetPosition(enemy.object->transform().position() + Vector3{0.0f, 1.0f, 0.0f});
        yard.Steps(1);
    }
    // Into the enemy and out again.
    void Strike(EnemyYard& yard, const EnemyParts& enemy) {
        Touch(yard, enemy);
        object->transform().SetPosition(parked);
        // The steps after parking let the physics register that the contact has ended; the next
        // Touch then counts as a fresh one.
        yard.Steps(2);
    }
};

// A still, peaceful enemy 12 units from the player (beyond its chase range once the crowd turns)
// on a path, listed and counted by a spawner.
struct Victim {
    EnemyParts enemy;
    AIPathToFollow* path = nullptr;
    EnemiesSpawn* spawner = nullptr;

    Victim(EnemyYard& yard, Vector3 at = {0.0f, 0.0f, 12.0f}) {
        RegisterSpark();
        path = &yard.AddPath({40.0f, 0.0f, 40.0f}, {{40.0f, 0.0f, 45.0f}});
        // Entered by hand, so that the death has a place on the path to give back.
        path->SetCurrentEnemiesIntoPath(1);
        {
            engine::Engine::BuildScope scope;
            spawner = &GameObject::Create("Spawner").AddComponent<EnemiesSpawn>();
            // Set before the scope closes, so the spawner adds no enemies of its own to the counts
            // under test.
            spawner->allowSpawn = false;
        }
        enemy = yard.AddEnemy({.position = at, .withBody = true});
        AIAttributes& a = enemy.ai->Attributes();
        a.PathToFollow = path;
        // Keeps the enemy standing where it is while it still holds its place on the path.
        a.CanFollowPath = false;
        a.HitParticlesObject = engine::Template::Find(SparkTemplate);
        // Two seconds outlast the gap between the first two contacts, which the check for a
        // missing second cry depends on.
        enemy.ai->sounds.HitClips = {enemy_yard::MakeClip("Ouch", 2.0f)};
        // The list and the count are separate records, so both are filled here and a death must
        // clear both.
        spawner->CurrentEnemiesList().emplace_back(enemy.ai);
        spawner->SetCurrentEnemiesSpawnCount(1);
    }
};

} // namespace

TEST(AiBaseCombat, AKillThroughTheWeaponPaysOnceReleasesItsPlaceAndTheBodyGoes) {
    struct Case {
        bool moreHPPoints;
        bool moreDamage;
        int points;
        int lifeAfterKill;
    };
    // Two contacts kill in each case: 100 - 2 x 50 = 0, or 100 - 2 x 75 = -50 with more damage, so
    // life is not held at zero. More HP points raise the pay from 100 to 150 and leave the damage
    // alone.
    for (const Case c : {Case{false, false, 100, 0}, Case{true, false, 150, 0}, Case{false, true, 100, -50}}) {
        const std::string name = std::to_string(c.points) + "/" + std::to_string(c.lifeAfterKill);
        EnemyYard yard;
        engine::Gamepad& pad = engine::Gamepad::Attach("Test pad");
        GlobalVariables::UseMoreHPPoints = c.moreHPPoints;
        GlobalVariables::UseMoreDamage = c.moreDamage;
        Victim victim(yard);
        Weapon weapon;
        AIAttributes& a = victim.enemy.ai->Attributes();
        yard.Steps(3);
        yard.hub->isAttacking = yard.hub->isAttackValid = true;

        weapon.Touch(yard, victim.enemy);
        EXPECT_TRUE(yard.rumble->RumbleStatus()) << name;
        EXPECT_FLOAT_EQ(pad.lowFrequencyMotor(), 0.15f) << name;
        EXPECT_FLOAT_EQ(pad.highFrequencyMotor(), 0.2f) << name;
        // Touch puts the weapon back where it already is, so life still shows a single hit. Strike
        // then parks it, which makes the next strike a second contact.
        weapon.Strike(yard, victim.enemy);  // still inside: no second contact
        EXPECT_EQ(a.Life, 100 - (c.moreDamage ? 75 : 50)) << name;
        EXPECT_TRUE(a.IsBeingHitted) << name;
        EXPECT_TRUE(GlobalVariables::GlobalAttack) << name;
        EXPECT_EQ(CountObjects("HitSpark"), 1) << name;
        EXPECT_EQ(victim.enemy.voice->LastPlayedClip()->name, "Ouch") << name;
        EXPECT_FALSE(a.IsDead) << name;
        EXPECT_EQ(GlobalVariables::Score, 0) << name;

        // The second contact kills, while the first cry still sounds: no second cry.
        const auto soundsBefore = engine::AudioSource::PlayCount();
        weapon.Strike(yard, victim.enemy);
        EXPECT_EQ(engine::AudioSource::PlayCount(), soundsBefore) << name;
        EXPECT_EQ(a.Life, c.lifeAfterKill) << name;
        EXPECT_TRUE(a.IsDead) << name;
        EXPECT_EQ(GlobalVariables::Score, c.points) << name;
        EXPECT_EQ(GlobalVariables::EvolutionPointsCounter, 1) << name;
        EXPECT_EQ(victim.path->CurrentEnemiesIntoPath(), 0) << name;
        EXPECT_EQ(victim.spawner->CurrentEnemiesSpawnCount(), 0) << name;
        EXPECT_TRUE(victim.spawner->CurrentEnemiesList().empty()) << name;
        // The death is recorded at the contact, but the animator's state and the agent's stop are
        // checked only after a frame has run.
        yard.engine.Frame();
        EXPECT_EQ(victim.enemy.animator->CurrentStateName(), "Die") << name;
        EXPECT_TRUE(victim.enemy.agent->isStopped) << name;

        // The body still reacts during its last seconds, and pays nothing more.
        weapon.Strike(yard, victim.enemy);
        // A dead enemy still loses life and throws a spark, while the score, the evolution points
        // and the path's count must not move again.
        EXPECT_EQ(a.Life, c.lifeAfterKill - a.DamageFactor) << name;
        EXPECT_EQ(CountObjects("HitSpark"), 3) << name;
        EXPECT_EQ(GlobalVariables::Score, c.points) << name;
        EXPECT_EQ(GlobalVariables::EvolutionPointsCounter, 1) << name;
        EXPECT_EQ(victim.path->CurrentEnemiesIntoPath(), 0) << name;

        // This reference turns false when the object is destroyed. The raw pointers in the victim
        // cannot show that and must not be followed after the removal.
        engine::Ref<GameObject> body = victim.enemy.object;
        yard.Seconds(2.7);  // about 2.85 s since the death
        EXPECT_TRUE(body) << name;
        // Now about 3.15 s after the death, so the body must have gone between the two checks.
        yard.Seconds(0.3);
        EXPECT_FALSE(body) << name;
        // Takes the pad away again, so that the next case starts by attaching its own.
        engine::Gamepad::Detach();
    }
}

TEST(AiBaseCombat, ContactsOutsideAValidAttackDoNothing) {
    struct Case {
        const char* name;
        const char* tag;
        bool attacking;
        bool valid;
    };
    // Each row breaks one of the three conditions and keeps the other two, so a hit that gets
    // through points to the condition that failed.
    for (const Case c : {Case{"not attacking", "AttackObject", false, true}, Case{"outside the damage window", "AttackObject", true, false},
                         Case{"not a weapon", "Untagged", true, true}}) {
        EnemyYard yard;
        Victim victim(yard);
        Weapon weapon(c.tag);
        yard.Steps(3);
        yard.hub->isAttacking = c.attacking;
        yard.hub->isAttackValid = c.valid;
        weapon.Strike(yard, victim.enemy);
        EXPECT_EQ(victim.enemy.ai->Attributes().Life, 100) << c.name;
        EXPECT_FALSE(victim.enemy.ai->Attributes().IsBeingHitted) << c.name;
        EXPECT_FALSE(GlobalVariables::GlobalAttack) << c.name;
        EXPECT_EQ(CountObjects("HitSpark"), 0) << c.name;
    }
}

TEST(AiBaseCombat, AnEnemyTooFarAwayDiesUnpaidAndIsRemoved) {
    EnemyYard yard;
    // One unit beyond the 120 at which an enemy is given up. No weapon is involved, so the places
    // must be released by this kind of death as well.
    Victim victim(yard, {0.0f, 0.0f, 121.0f});
    engine::Ref<GameObject> body = victim.enemy.object;
    yard.engine.Frame();
    EXPECT_TRUE(victim.enemy.ai->Attributes().IsDead);
    EXPECT_EQ(victim.enemy.ai->Attributes().CurrentState, EnemyStates::Dead);
    EXPECT_EQ(GlobalVariables::Score, 0);
    EXPECT_EQ(GlobalVariables::EvolutionPointsCounter, 0);
    EXPECT_EQ(victim.path->CurrentEnemiesIntoPath(), 0);
    EXPECT_EQ(victim.spawner->CurrentEnemiesSpawnCount(), 0);
    EXPECT_TRUE(victim.spawner->CurrentEnemiesList().empty());
    yard.Seconds(3.1);
    EXPECT_FALSE(body);
}

TEST(AiBaseCombat, TheHitReactionEndsWithItsClipAndTheCrowdStaysAggressive) {
    EnemyYard yard;
    Victim victim(yard);
    Weapon weapon;
    yard.Steps(3);
    yard.hub->isAttacking = yard.hub->isAttackValid = true;
    weapon.Strike(yard, victim.enemy);
    AIAttributes& a = victim.enemy.ai->Attributes();
    EXPECT_EQ(a.CurrentState, EnemyStates::Hit);
    // Long enough for the reaction clip to end. IsBeingHitted outranks the other living states, so
    // the enemy could not return to Idle before it is cleared.
    yard.Seconds(1.0);  // the reaction clip called OnFinishHit
    EXPECT_FALSE(a.IsBeingHitted);
    EXPECT_EQ(a.CurrentState, EnemyStates::Idle);  // 12 units: beyond the chase range
    EXPECT_TRUE(GlobalVariables::GlobalAttack);

    // A second enemy of the now aggressive crowd chases within 10 units.
    auto other = yard.AddEnemy({.position = {9.0f, 0.0f, 0.0f}});
    // Nine units lie within the chase range, and the new enemy was never hit: only the crowd's
    // shared anger can set it off.
    yard.engine.Frame();
    EXPECT_EQ(other.ai->Attributes().CurrentState, EnemyStates::FollowEnemy);
}

TEST(AiBaseCombat, TheMeleeClipArmsTheSwingAndTheWeaponHurtsThePlayerOnce) {
    EnemyYard yard(true);
    // At 0.6 units the enemy stands inside the melee range of 0.7.
    auto enemy = yard.AddEnemy({.position = {0.6f, 0.0f, 0.0f}, .withWeapon = true});
    enemy.weapon->transform().SetPosition({0.6f, 1.0f, 20.0f});  // out of reach until armed
    AIAttributes& a = enemy.ai->Attributes();
    GlobalVariables::GlobalAttack = true;
    // Entered from a chase so that "Attack" fires and the swing clip plays.
    a.CurrentState = a.LastState = EnemyStates::FollowEnemy;
    // The cap of 120 frames turns a swing that is never armed into a failed assertion instead of
    // an endless loop.
    for (int i = 0; i < 120 && !a.IsHitting; ++i) yard.engine.Frame();
    ASSERT_TRUE(a.IsHitting);
    ASSERT_EQ(a.CurrentState, EnemyStates::MeleeAttack);

    // Puts the armed weapon at the player. The first contact lowers IsHitting, so a longer stay
    // during the same swing costs no more life.
    enemy.weapon->transform().SetPosition({0.0f, 1.0f, 0.0f});
    yard.Steps(2);
    EXPECT_EQ(GlobalVariables::Life, 90);
    EXPECT_FALSE(a.IsHitting);
}
