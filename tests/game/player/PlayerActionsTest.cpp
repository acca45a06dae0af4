/*
 * Checks when attack, combo, roll, jump and dance are accepted and when they are refused. An
 * accepted action leaves its animator trigger pending until the machine takes it, so Pending is
 * read right after the call, before another frame runs. Attack, combo and roll also set flags on
 * the hub. Steps move the combo timer by 0.02 s each, while frames carry the animator from state
 * to state. The refusals depend on the animator's state and transition, the can-flags, the
 * evolution freeze and, for the combo, the cool-down.
 */
#include <functional>

#include <gtest/gtest.h>

#include "PlayerYard.h"

using player_yard::PlayerYard;

TEST(PlayerActions, AttackStartsASwingThatARollMayCutShort) {
    PlayerYard yard;
    yard.engine.Frame();

    yard.actions->Attack();
    EXPECT_TRUE(yard.hub->isAttacking);
    EXPECT_TRUE(yard.Pending("AttackTrigger"));
    const float variant = yard.animator->GetFloat("AttackType");
    // A plain attack picks one of three variants; the value 3 is what the combo sets.
    EXPECT_TRUE(variant == 0.0f || variant == 1.0f || variant == 2.0f) << variant;
    ASSERT_TRUE(yard.FramesUntilState("Attack"));
    yard.actions->Attack();
    // The first trigger was used up on entering the swing, so a pending one here could only come
    // from the second call.
    EXPECT_FALSE(yard.Pending("AttackTrigger")) << "no second attack during the swing";

    yard.actions->Roll();
    EXPECT_FALSE(yard.hub->isAttacking) << "the roll clears the attack at once";
    EXPECT_TRUE(yard.hub->isRolling);
    EXPECT_TRUE(yard.Pending("RollTrigger"));
    yard.engine.Frame();
    // The state may not yet be Roll at this point, so the refusal has to take the running
    // transition into account too.
    ASSERT_EQ(yard.animator->CurrentTransitionName(), "AnyState -> Roll");
    yard.actions->Roll();
    EXPECT_FALSE(yard.Pending("RollTrigger")) << "refused while entering the roll";
    yard.actions->Attack();
    yard.actions->Combo();
    EXPECT_FALSE(yard.hub->isAttacking) << "no attack during a roll";
    EXPECT_FALSE(yard.Pending("AttackTrigger"));

    ASSERT_TRUE(yard.FramesUntilState("Roll"));
    EXPECT_FALSE(yard.hub->isAttacking) << "the attack state's exit clears it once more";
    yard.actions->Roll();
    EXPECT_FALSE(yard.Pending("RollTrigger")) << "refused during the roll";

    while (yard.animator->CurrentTransitionName() != "Roll -> MovementBlendTree") yard.engine.Frame();
    yard.actions->Roll();
    EXPECT_FALSE(yard.Pending("RollTrigger")) << "refused while leaving the roll";

    ASSERT_TRUE(yard.FramesUntilState("MovementBlendTree"));
    yard.actions->Roll();
    EXPECT_TRUE(yard.Pending("RollTrigger"));
}

TEST(PlayerActions, ComboWaitsStrictlyLongerThanItsCooldown) {
    PlayerYard yard;
    yard.engine.Frame();
    EXPECT_FLOAT_EQ(yard.actions->comboCooldown, 3.0f);
    // 75 steps of 0.02 s are 1.5 s, half of the 3 s cool-down, which the dials show as 0.5.
    yard.Steps(75);
    EXPECT_NEAR(yard.comboImages[0]->fillAmount(), 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(yard.comboImages[1]->fillAmount(), yard.comboImages[0]->fillAmount());

    // Every step up to the cool-down refuses the combo; the first one past it accepts.
    int refused = 0;
    while (yard.actions->CurrentComboTime() <= 3.0f) {
        yard.actions->Combo();
        ASSERT_FALSE(yard.hub->isAttacking);
        ASSERT_FALSE(yard.Pending("AttackTrigger"));
        ++refused;
        yard.Steps(1);
    }
    // The first 75 steps used up half of the cool-down, so at least 75 more calls must have been
    // refused; this also shows that the loop really ran.
    EXPECT_GE(refused, 75);
    yard.actions->Combo();
    EXPECT_TRUE(yard.hub->isAttacking);
    EXPECT_TRUE(yard.Pending("AttackTrigger"));
    EXPECT_FLOAT_EQ(yard.animator->GetFloat("AttackType"), 3.0f);
    // An accepted combo starts the timer again from zero.
    EXPECT_FLOAT_EQ(yard.actions->CurrentComboTime(), 0.0f);

    // A cool-down equal to the time passed is not enough either.
    ASSERT_TRUE(yard.FramesUntilState("Attack"));
    ASSERT_TRUE(yard.FramesUntilState("MovementBlendTree", 200));
    // The attack flag has to be clear here, or the refusal below could come from the running
    // attack and not from the cool-down.
    ASSERT_FALSE(yard.hub->isAttacking);
    yard.Steps(5);
    // Copying the timer makes both values exactly equal, which tests the strict comparison without
    // rounding; one more step then tips it over.
    yard.actions->comboCooldown = yard.actions->CurrentComboTime();
    yard.actions->Combo();
    EXPECT_FALSE(yard.hub->isAttacking);
    yard.Steps(1);
    yard.actions->Combo();
    EXPECT_TRUE(yard.hub->isAttacking);
}

TEST(PlayerActions, ComboUpgradeDropsTheCooldown) {
    PlayerYard yard;
    // Set before the first frame, after which the cool-down is already 0 and not 3.
    GlobalVariables::UseComboCooldown = true;
    // Emptied first, so the full dial below must have been written by the actions and is not just
    // a starting value.
    yard.comboImages[0]->SetFillAmount(0.0f);
    yard.engine.Frame();
    EXPECT_FLOAT_EQ(yard.actions->comboCooldown, 0.0f);
    yard.Steps(1);
    EXPECT_FLOAT_EQ(yard.comboImages[0]->fillAmount(), 1.0f) << "the dials show full";
    yard.actions->Combo();
    EXPECT_TRUE(yard.hub->isAttacking);
    EXPECT_FLOAT_EQ(yard.animator->GetFloat("AttackType"), 3.0f);

    ASSERT_TRUE(yard.FramesUntilState("Attack"));
    ASSERT_TRUE(yard.FramesUntilState("MovementBlendTree", 200));
    yard.actions->Combo();
    EXPECT_TRUE(yard.hub->isAttacking) << "right after the last combo ends";
}

TEST(PlayerActions, JumpAndDanceStartOnlyFromTheLocomotionState) {
    // reach brings a fresh yard into the situation; jumps and dances say whether each call must
    // then be accepted.
    struct Case {
        const char* name;
        std::function<void(PlayerYard&)> reach;
        bool jumps;
        bool dances;
    };
    // While the jump is only being entered, another jump is refused but a dance is still accepted;
    // once the jump state is reached, both are refused.
    const Case cases[] = {
        {"standing", [](PlayerYard&) {}, true, true},
        {"entering the jump",
         [](PlayerYard& y) {
             y.actions->Jump();
             y.engine.Frame();
         },
         false, true},
        {"in the jump",
         [](PlayerYard& y) {
             y.actions->Jump();
             y.FramesUntilState("Jump");
         },
         false, false},
        {"rolling",
         [](PlayerYard& y) {
             y.actions->Roll();
             y.FramesUntilState("Roll");
         },
         false, false},
        {"dancing",
         [](PlayerYard& y) {
             y.actions->Dance();
             y.FramesUntilState("DanceBlendTree");
         },
         false, false},
        {"evolving", [](PlayerYard&) { GlobalVariables::IsEvolving = true; }, false, false},
        {"switched off",
         [](PlayerYard& y) {
             y.actions->canJump = false;
             y.actions->canDance = false;
         },
         false, false},
    };
    for (const Case& c : cases) {
        PlayerYard yard;
        yard.engine.Frame();
        c.reach(yard);
        // Triggers set by reach must be used up by now, or a leftover one would look like an
        // accepted call.
        ASSERT_FALSE(yard.Pending("JumpTrigger")) << c.name;
        ASSERT_FALSE(yard.Pending("DanceTrigger")) << c.name;
        yard.actions->Jump();
        EXPECT_EQ(yard.Pending("JumpTrigger"), c.jumps) << c.name;
        // No frame runs between the two calls, so when standing, an accepted jump does not yet
        // block the dance.
        yard.actions->Dance();
        EXPECT_EQ(yard.Pending("DanceTrigger"), c.dances) << c.name;
    }
}

TEST(PlayerActions, ActionsAreRefusedWhileEvolvingOrSwitchedOff) {
    struct Case {
        const char* name;
        std::function<void(PlayerYard&)> set;
    };
    const Case cases[] = {
        {"evolving", [](PlayerYard&) { GlobalVariables::IsEvolving = true; }},
        {"switched off",
         [](PlayerYard& y) {
             y.actions->canAttack = false;
             y.actions->canRoll = false;
             y.actions->canCombo = false;
         }},
    };
    for (const Case& c : cases) {
        PlayerYard yard;
        yard.engine.Frame();
        // 200 steps are 4 s, so the combo can only be refused because of the case being tested.
        yard.Steps(200);  // past the combo cool-down
        c.set(yard);
        yard.actions->Attack();
        yard.actions->Combo();
        yard.actions->Roll();
        EXPECT_FALSE(yard.hub->isAttacking) << c.name;
        EXPECT_FALSE(yard.hub->isRolling) << c.name;
        EXPECT_FALSE(yard.Pending("AttackTrigger")) << c.name;
        EXPECT_FALSE(yard.Pending("RollTrigger")) << c.name;
    }
}

TEST(PlayerActions, DanceEasesTowardItsFirstVariantUntilTheDanceStateEnds) {
    PlayerYard yard;
    yard.engine.Frame();
    // Starts away from 0 so that the easing can be seen.
    yard.animator->SetFloat("DanceType", 1.0f);
    yard.actions->Dance();
    ASSERT_TRUE(yard.FramesUntilState("DanceBlendTree"));
    yard.engine.RunFrames(60);
    // Eased toward variant 0 at 2 per second: about 1 s in, e^-2 of the way is left.
    EXPECT_NEAR(yard.animator->GetFloat("DanceType"), 0.135f, 0.02f);
    yard.engine.RunFrames(7 * 60 - 10);
    EXPECT_NEAR(yard.animator->GetFloat("DanceType"), 0.0f, 1e-3f);

    // Leaving the dance ends the routine: the value is no longer eased.
    yard.animator->SetTrigger("MoveTrigger");
    ASSERT_TRUE(yard.FramesUntilState("MovementBlendTree"));
    yard.animator->SetFloat("DanceType", 2.0f);
    // If the easing still ran, half a second at 2 per second would bring the 2 down to about 2 *
    // e^-1 = 0.74.
    yard.engine.RunFrames(30);
    EXPECT_FLOAT_EQ(yard.animator->GetFloat("DanceType"), 2.0f);
}
