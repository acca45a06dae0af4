/*
 * Checks what the player's animations do to the rest of the game through clip events and through
 * entering and leaving states. The tests run frames until the animator reaches a moment, then read
 * the hub's flags, the last sound played or the evolution freeze. Several set an animator trigger
 * directly instead of calling the action, so that a changed flag must come from the animation
 * itself. Events come at fixed times within a clip, while exits happen whenever the state is left,
 * even early.
 */
#include <gtest/gtest.h>

#include "PlayerYard.h"
#include "player/PlayerEvolutions.h"
#include "presentation/CameraRumble.h"

using player_yard::PlayerYard;

namespace {

// Compares addresses, so only the very clip object held in the list counts, not another one with
// the same content.
bool IsOneOf(const engine::AudioClip* clip, const std::vector<player_yard::Clip>& clips) {
    for (const auto& c : clips)
        if (c.get() == clip) return true;
    return false;
}

} // namespace

TEST(PlayerAnimationCallbacks, EveryStateCallbackIsRegisteredByItsClassName) {
    // Registration has to come before Create, which finds each behaviour by the exact spelling of
    // its name.
    RegisterPlayerStateBehaviours();
    for (const char* name : {"AttackAnimatorBehaviour", "RollAnimatorBehaviout", "HitAnimatorBehaviour",
                             "DanceAnimatorBehaviour", "BattleCryAnimatorBehaviour", "ZombieScreamAnimatorBehaviour"})
        EXPECT_TRUE(engine::StateBehaviour::Create(name)) << name;
}

TEST(PlayerAnimationCallbacks, TheAttackClipOpensAndClosesTheDamageWindow) {
    PlayerYard yard;
    yard.engine.Frame();
    yard.actions->Attack();
    yard.engine.Frame();
    ASSERT_EQ(yard.State(), "Attack");
    // An event takes effect in the frame that passes its time, so samples within one frame of a
    // boundary are not judged. At 60 frames per second a frame is about 0.017 s.
    const float margin = 0.02f;  // a frame's advance
    bool sawValid = false;
    // Stops as soon as the way out begins, so that the exit callback cannot be mistaken for a clip
    // event.
    while (yard.State() == "Attack" && !yard.animator->IsInTransition()) {
        const float t = yard.animator->CurrentNormalizedTime();  // seconds: the clip is 1 s long
        // The checks follow the clip's events: the sound at 0.1, the window open from 0.3 to 0.6,
        // and the end of the attack at 0.9.
        if (t > 0.1f + margin) {
            EXPECT_TRUE(IsOneOf(yard.sfx->LastPlayedClip(), yard.attackClips)) << t;
        }
        if (t > 0.3f + margin && t < 0.6f - margin) {
            EXPECT_TRUE(yard.hub->isAttackValid) << t;
            sawValid = true;
        }
        if (t < 0.3f - margin || t > 0.6f + margin) {
            EXPECT_FALSE(yard.hub->isAttackValid) << t;
        }
        if (t < 0.9f - margin) {
            EXPECT_TRUE(yard.hub->isAttacking) << t;
        }
        if (t > 0.9f + margin) {
            EXPECT_FALSE(yard.hub->isAttacking) << "OnFisnishAttack ends the attack first";
        }
        yard.engine.Frame();
    }
    // Without this the test would pass even if no frame had fallen inside the window.
    EXPECT_TRUE(sawValid);
}

TEST(PlayerAnimationCallbacks, AnAttackStateSetsTheAttackFlagOnEntryAndClearsItOnExit) {
    PlayerYard yard;
    yard.engine.Frame();
    yard.animator->SetTrigger("AttackTrigger");  // entered without the action's own flag
    yard.engine.Frame();
    EXPECT_TRUE(yard.hub->isAttacking);
    // Set by hand: the hit comes within about 11 frames of the entry, less than 0.2 s, before the
    // clip opens the window at 0.3 s or closes it at 0.6 s.
    yard.hub->isAttackValid = true;
    // A hit before the window closes: the hurt state takes over and the attack state is left.
    yard.animator->SetTrigger("HitTrigger");
    ASSERT_TRUE(yard.FramesUntilState("Hurt", 10));
    EXPECT_FALSE(yard.hub->isAttacking);
    EXPECT_TRUE(yard.hub->isAttackValid) << "the window stays open until the next SetAttackToInvalid";
}

TEST(PlayerAnimationCallbacks, TheRollLastsUntilItsFinishEvent) {
    PlayerYard yard;
    yard.engine.Frame();
    yard.animator->SetTrigger("RollTrigger");
    yard.engine.Frame();
    EXPECT_TRUE(yard.hub->isRolling) << "entering the roll state";
    EXPECT_EQ(yard.sfx->LastPlayedClip(), yard.rollClip.get());
    ASSERT_TRUE(yard.FramesUntilState("Roll"));
    while (yard.animator->CurrentNormalizedTime() * 0.8f < 0.71f) yard.engine.Frame();
    // The loop waits for 0.71 s of a 0.8 s clip, about 0.89 in normalized time. The state is still
    // Roll, so the cleared flag cannot come from its exit.
    EXPECT_EQ(yard.State(), "Roll");
    EXPECT_FALSE(yard.hub->isRolling) << "OnFinishRoll comes before the state's exit";
}

TEST(PlayerAnimationCallbacks, TheJumpClipPlaysTheLandingAndItsEndChangesNothing) {
    PlayerYard yard;
    yard.engine.Frame();
    yard.actions->Jump();
    ASSERT_TRUE(yard.FramesUntilState("Jump"));
    while (yard.animator->CurrentNormalizedTime() * 0.6f < 0.52f) yard.engine.Frame();
    EXPECT_EQ(yard.sfx->LastPlayedClip(), yard.jumpClip.get());

    // Each flag is given the value opposite to what a finishing callback might leave, so any write
    // would show.
    yard.hub->isAttacking = true;
    yard.hub->isRolling = true;
    yard.hub->isAttackValid = false;
    yard.hub->isBeingHitted = true;
    // Counting plays also catches the same clip being played again, which the last clip alone
    // would not show.
    const auto sounds = engine::AudioSource::PlayCount();
    yard.events->OnFinishJump();
    yard.events->OnFinishHit();
    EXPECT_TRUE(yard.hub->isAttacking);
    EXPECT_TRUE(yard.hub->isRolling);
    EXPECT_FALSE(yard.hub->isAttackValid);
    EXPECT_TRUE(yard.hub->isBeingHitted);
    EXPECT_EQ(engine::AudioSource::PlayCount(), sounds);
}

TEST(PlayerAnimationCallbacks, StepsAndTheDanceStartSoundThroughTheHub) {
    PlayerYard yard;
    yard.engine.Frame();
    yard.Push({0.0f, 1.0f});
    yard.engine.RunFrames(90);  // walking: the locomotion clip passes its step
    EXPECT_TRUE(IsOneOf(yard.sfx->LastPlayedClip(), yard.stepClips));
    EXPECT_FLOAT_EQ(yard.sfx->volume, 0.3f);
    yard.Release();

    // The stick is released first, because movement input would end the dance.
    yard.actions->Dance();
    ASSERT_TRUE(yard.FramesUntilState("DanceBlendTree"));
    // The dance sound comes from the voice source, while the steps above use sfx.
    EXPECT_EQ(yard.voice->LastPlayedClip(), yard.danceClips[0].get());
}

TEST(PlayerAnimationCallbacks, TheEvolutionAnimationFreezesTheWorldFromBattleCryToScream) {
    PlayerYard yard;
    yard.engine.Frame();
    yard.animator->SetTrigger("EvolutionTrigger");
    yard.engine.Frame();
    ASSERT_EQ(yard.State(), "BattleCry");
    EXPECT_TRUE(GlobalVariables::IsEvolving);

    // The stick stays pushed through the whole freeze, so the unchanged position at the end shows
    // that movement was really blocked.
    yard.Push({0.0f, 1.0f});
    yard.actions->Attack();
    EXPECT_FALSE(yard.hub->isAttacking) << "actions are refused during the freeze";
    // The freeze has to hold in every frame across both states, without a gap where the battle cry
    // passes into the scream.
    while (yard.State() != "MovementBlendTree") {
        ASSERT_TRUE(GlobalVariables::IsEvolving) << yard.State();
        yard.engine.Frame();
    }
    EXPECT_FALSE(GlobalVariables::IsEvolving);
    EXPECT_TRUE(yard.Pending("MoveTrigger")) << "the scream's exit sends the machine back to movement";
    EXPECT_NEAR(yard.player->transform().position().z, 0.0f, 1e-6f) << "no walking while frozen";
}

TEST(PlayerAnimationCallbacks, TheScreamsExitBringsTheLaddersCameraShakeToRest) {
    PlayerYard yard;
    auto& ladder = yard.player->AddComponent<PlayerEvolutions>();
    // The hub needs this reference, because the scream's exit gets to the camera shake by way of
    // the ladder.
    yard.hub->SetPlayerEvolutions(engine::Ref<PlayerEvolutions>(ladder));
    engine::GameObject& camera = engine::GameObject::Create("Camera");
    auto& shake = camera.AddComponent<CameraRumble>();
    ladder.SetCameraRumble(engine::Ref<CameraRumble>(shake));
    yard.engine.Frame();
    shake.SetRumble(true);
    yard.animator->SetTrigger("EvolutionTrigger");
    ASSERT_TRUE(yard.FramesUntilState("ZombieScream"));
    EXPECT_TRUE(shake.Rumble());
    // The camera has to be off its resting place here, or the equality at the end would prove
    // nothing.
    EXPECT_NE(camera.transform().localPosition(), shake.originalPosition);
    ASSERT_TRUE(yard.FramesUntilState("MovementBlendTree"));
    EXPECT_FALSE(shake.Rumble());
    EXPECT_EQ(camera.transform().localPosition(), shake.originalPosition);
}

TEST(PlayerAnimationCallbacks, TheDanceActsOnTheWeaponOfTheFormCurrentAtEachEnd) {
    PlayerYard yard;
    auto& ladder = yard.player->AddComponent<PlayerEvolutions>();  // no stages: it only names the form
    yard.hub->SetPlayerEvolutions(engine::Ref<PlayerEvolutions>(ladder));
    engine::GameObject& before = engine::GameObject::Create("WeaponBefore");
    engine::GameObject& after = engine::GameObject::Create("WeaponAfter");
    // Starts hidden, so that finding it active later shows that the end of the dance switched it
    // on.
    after.SetActive(false);
    EvolutionParameters form;
    form.Weapon = engine::Ref<engine::GameObject>(before);
    ladder.SetCurrentEvolution(form);
    yard.engine.Frame();

    yard.actions->Dance();
    ASSERT_TRUE(yard.FramesUntilState("DanceBlendTree"));
    EXPECT_FALSE(before.activeSelf());
    // The form changes in the middle of the dance. Its end must take the weapon current at that
    // moment, so the one hidden at the start stays hidden.
    form.Weapon = engine::Ref<engine::GameObject>(after);
    ladder.SetCurrentEvolution(form);
    // Pushing the stick is what ends the dance here.
    yard.Push({0.0f, 1.0f});
    ASSERT_TRUE(yard.FramesUntilState("MovementBlendTree"));
    EXPECT_TRUE(after.activeSelf());
    EXPECT_FALSE(before.activeSelf());
    EXPECT_FALSE(GlobalVariables::IsEvolving) << "a ladder without stages never freezes the world";
}
