/*
 * Checks the hub that the player's other parts share: a single instance is registered, its flags
 * start clear, and it gives access to the components beside it. Duplicates are settled in favour
 * of the hub that came first. The last test shows that clearing sprint still works during the
 * evolution freeze, when actions are refused.
 */
#include <gtest/gtest.h>

#include "PlayerYard.h"

using player_yard::PlayerYard;

TEST(PlayerBehaviour, ASecondHubLosesItsComponentAndTheFirstStaysRegistered) {
    PlayerYard yard;
    // The yard's hub is registered before any frame has run, so the one added below is clearly the
    // second.
    EXPECT_EQ(PlayerBehaviour::Instance(), yard.hub);
    engine::GameObject& other = engine::GameObject::Create("OtherPlayer");
    auto& otherSounds = other.AddComponent<PlayerSounds>();
    other.AddComponent<PlayerBehaviour>();
    yard.engine.Frame();

    EXPECT_EQ(PlayerBehaviour::Instance(), yard.hub);
    // One frame is enough for the extra hub to be gone from its object.
    EXPECT_EQ(other.GetComponent<PlayerBehaviour>(), nullptr);
    EXPECT_EQ(other.GetComponent<PlayerSounds>(), &otherSounds) << "the object and its other parts stay";
}

TEST(PlayerBehaviour, AHubStartsWithEveryFlagClearAndWiresThePlayer) {
    PlayerYard yard;
    yard.engine.Frame();
    const PlayerBehaviour& hub = *PlayerBehaviour::Instance();
    EXPECT_FALSE(hub.IsAttacking());
    EXPECT_FALSE(hub.IsAttackValid());
    EXPECT_FALSE(hub.IsRolling());
    EXPECT_FALSE(hub.IsBeingHitted());
    EXPECT_FALSE(hub.DoSprint());
    EXPECT_EQ(hub.PlayerMovement(), yard.movement);
    EXPECT_EQ(hub.PlayerActions(), yard.actions);
    EXPECT_EQ(hub.PlayerSounds(), yard.sounds);
    EXPECT_EQ(hub.InputActionsController(), yard.rumble);
    EXPECT_EQ(hub.PlayerAnimator(), yard.animator);
    // The yard adds no evolution ladder, so the hub must report null; code using it has to allow
    // for that.
    EXPECT_EQ(hub.PlayerEvolutions(), nullptr);
    EXPECT_EQ(yard.player->tag(), "Player");
    EXPECT_EQ(yard.player->layer(), player_yard::PlayerLayer);
}

TEST(PlayerBehaviour, ReleasingSprintDuringAnEvolutionClearsIt) {
    PlayerYard yard;
    yard.engine.Frame();
    // Sprint goes on before the freeze begins, so only the release happens during it. If that were
    // refused too, the player would still be sprinting after the evolution.
    yard.hub->SetDoSprint(true);
    GlobalVariables::IsEvolving = true;
    yard.hub->SetDoSprint(false);
    yard.actions->Attack();
    EXPECT_FALSE(yard.hub->DoSprint());
    EXPECT_FALSE(yard.hub->IsAttacking());
}
