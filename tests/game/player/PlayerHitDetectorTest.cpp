/*
 * Moves an enemy's weapon onto the player and checks two results: the life lost and whether the
 * swing stays armed in IsHitting. The enemy's attributes are set by hand, the weapon is placed far
 * away or on the player, and physics steps then let the contact happen. Life is read from the
 * static GlobalVariables and the armed flag from a reference to the enemy's live attributes, so
 * both checks see what the steps left behind.
 */
#include <gtest/gtest.h>

#include "game/enemies/EnemyYard.h"

using enemy_yard::EnemyYard;
using engine::Vector3;

namespace {

struct SwingCase {
    const char* name;
    EnemyStates state;
    bool armed;
    bool playerAttacking;
    int lifeAfter;
    bool armedAfter;
};

} // namespace

// The enemy's weapon reaching the player once. The enemy's own step is off, so its record holds.
TEST(PlayerHitDetector, HurtsOnlyAnArmedMeleeSwingOnAPlayerWhoIsNotAttacking) {
    const SwingCase cases[] = {
        {"armed melee swing", EnemyStates::MeleeAttack, true, false, 90, false},
        {"unarmed swing", EnemyStates::MeleeAttack, false, false, 100, false},
        {"player attacking", EnemyStates::MeleeAttack, true, true, 100, true},
        {"throwing", EnemyStates::RangeAttack, true, false, 100, true},
        {"chasing", EnemyStates::FollowEnemy, true, false, 100, true},
        {"idling", EnemyStates::Idle, true, false, 100, true},
    };
    for (const SwingCase& c : cases) {
        // A new yard for each case starts the life at 100 again, so the 10 lost in the first case
        // does not carry over into the next.
        EnemyYard yard(true);
        auto enemy = yard.AddEnemy({.position = {0.0f, 0.0f, 0.8f}, .withWeapon = true});
        enemy.ai->SetEnabled(false);
        // The weapon waits 20 units off for one step, so the contact comes from the later move,
        // when the state and flags of the case are already set.
        enemy.weapon->transform().SetPosition({0.0f, 1.0f, 20.0f});
        AIAttributes& a = enemy.ai->Attributes();
        a.CurrentState = c.state;
        a.IsHitting = c.armed;
        yard.hub->isAttacking = c.playerAttacking;
        yard.Steps(1);

        enemy.weapon->transform().SetPosition({0.0f, 1.0f, 0.2f});
        yard.Steps(2);
        EXPECT_EQ(GlobalVariables::Life, c.lifeAfter) << c.name;
        EXPECT_EQ(a.IsHitting, c.armedAfter) << c.name;
    }
}

TEST(PlayerHitDetector, OneSwingHurtsOnceAndASwingThatMissedStaysArmed) {
    EnemyYard yard(true);
    auto enemy = yard.AddEnemy({.position = {0.0f, 0.0f, 0.8f}, .withWeapon = true});
    enemy.ai->SetEnabled(false);
    AIAttributes& a = enemy.ai->Attributes();
    a.CurrentState = EnemyStates::MeleeAttack;
    a.IsHitting = true;
    auto& weapon = enemy.weapon->transform();
    const Vector3 away{0.0f, 1.0f, 20.0f};
    const Vector3 onPlayer{0.0f, 1.0f, 0.2f};
    weapon.SetPosition(away);
    yard.Steps(1);

    // Reaching the attacking player: no harm, still armed.
    yard.hub->isAttacking = true;
    weapon.SetPosition(onPlayer);
    yard.Steps(2);
    weapon.SetPosition(away);
    yard.Steps(2);
    EXPECT_EQ(GlobalVariables::Life, 100);
    EXPECT_TRUE(a.IsHitting);

    // The same swing lands once the attack is over; a second contact finds it spent.
    yard.hub->isAttacking = false;
    weapon.SetPosition(onPlayer);
    yard.Steps(2);
    weapon.SetPosition(away);
    yard.Steps(2);
    weapon.SetPosition(onPlayer);
    yard.Steps(2);
    EXPECT_EQ(GlobalVariables::Life, 90);
    EXPECT_FALSE(a.IsHitting);

    // A refused hit (a roll) still spends the swing.
    yard.hub->isRolling = true;
    // The swing is armed again while the weapon still rests on the player. It then leaves and
    // returns, so the roll meets a fresh contact.
    a.IsHitting = true;
    weapon.SetPosition(away);
    yard.Steps(2);
    weapon.SetPosition(onPlayer);
    yard.Steps(2);
    EXPECT_EQ(GlobalVariables::Life, 90);
    EXPECT_FALSE(a.IsHitting);
}
