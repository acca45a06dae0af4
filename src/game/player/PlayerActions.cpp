/*
 * Turns requests into animator triggers and hub flags, and applies hits. Each action first checks
 * its own switch and IsEvolving, then the flags or the animator's state. Attack, Combo and Roll
 * raise flags that are lowered later by the clip events in PlayerAnimationEvents, so the end of an
 * action depends on the animation. Hit takes its toll through GameController and then decides
 * between a second life and game over.
 */
#include "player/PlayerActions.h"

#include "core/GameController.h"
#include "core/GlobalVariables.h"
#include "engine/Random.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "input/InputActionsController.h"
#include "player/PlayerBehaviour.h"
#include "player/PlayerSounds.h"
#include "ui/GameUIManager.h"

namespace {
// Must stay outside the 0 to 2 that Attack draws, because Hit recognises the combo by this value.
constexpr float ComboAttackType = 3.0f;
constexpr int DanceVariants = 3;
constexpr int MinDanceChange = 8;   // seconds
constexpr int MaxDanceChange = 15;  // exclusive
} // namespace

engine::Animator* PlayerActions::HubAnimator() {
    // Fetched anew on each use, since a change of form gives the hub another animator.
    PlayerBehaviour* hub = PlayerBehaviour::Instance();
    return hub ? hub->PlayerAnimator() : nullptr;
}

bool PlayerActions::InState(std::string_view stateName) {
    engine::Animator* animator = HubAnimator();
    return animator && animator->CurrentStateName() == stateName;
}

void PlayerActions::OnFirstFrame() {
    if (GlobalVariables::UseComboCooldown) comboCooldown = 0.0f;
}

void PlayerActions::OnPhysicsStep() {
    // Counted before the HUD check, so the cool-down runs without a HUD too. At 1.5 of 3 seconds
    // the dials stand at half.
    currentComboTime += engine::Time::DeltaTime();
    GameUIManager* hud = GameUIManager::Instance();
    if (!hud) return;
    // Without a cool-down the dials show full.
    const float fill = comboCooldown > 0.0f ? currentComboTime / comboCooldown : 1.0f;
    for (const auto& image : hud->ComboCooldownImages())
        if (image && image->fillAmount() <= 1.0f) image->SetFillAmount(fill);
}

void PlayerActions::Attack() {
    if (GlobalVariables::IsEvolving || !canAttack) return;
    PlayerBehaviour* hub = PlayerBehaviour::Instance();
    engine::Animator* animator = HubAnimator();
    if (!hub || !animator || hub->isAttacking || hub->isRolling) return;
    // Blocks further attacks and combos until the clip's OnFisnishAttack event, a roll or a fall
    // to a lower form clears it.
    hub->isAttacking = true;
    animator->SetFloat("AttackType", static_cast<float>(engine::Random::Range(0, 3)));
    animator->SetTrigger("AttackTrigger");
}

void PlayerActions::Combo() {
    if (GlobalVariables::IsEvolving || !canCombo) return;
    PlayerBehaviour* hub = PlayerBehaviour::Instance();
    engine::Animator* animator = HubAnimator();
    if (!hub || !animator || hub->isAttacking || hub->isRolling) return;
    // The count starts at 0, so the first combo has to wait as well; with a cool-down of 0, one
    // physics step is enough.
    if (!(currentComboTime > comboCooldown)) return;
    currentComboTime = 0.0f;
    hub->isAttacking = true;
    animator->SetFloat("AttackType", ComboAttackType);
    animator->SetTrigger("AttackTrigger");
}

void PlayerActions::Roll() {
    if (GlobalVariables::IsEvolving || !canRoll) return;
    PlayerBehaviour* hub = PlayerBehaviour::Instance();
    engine::Animator* animator = HubAnimator();
    if (!hub || !animator) return;
    if (animator->CurrentStateName() == "Roll") return;
    const std::string transition = animator->CurrentTransitionName();
    // The blends into and out of the roll count as rolling, so a press during them does not set
    // the trigger again.
    if (transition == "AnyState -> Roll" || transition == "Roll -> MovementBlendTree") return;
    // A roll may cut an attack short.
    hub->isAttacking = false;
    hub->isRolling = true;
    animator->SetTrigger("RollTrigger");
}

void PlayerActions::Jump() {
    if (GlobalVariables::IsEvolving || !canJump) return;
    engine::Animator* animator = HubAnimator();
    // A jump starts only from settled movement, not while the animator is blending to or from it.
    if (!animator || animator->CurrentStateName() != "MovementBlendTree" || animator->IsInTransition()) return;
    animator->SetTrigger("JumpTrigger");
}

void PlayerActions::Dance() {
    if (GlobalVariables::IsEvolving || !canDance) return;
    if (!InState("MovementBlendTree")) return;
    StartRoutine(DanceRoutine());
}

engine::Routine PlayerActions::DanceRoutine() {
    int targetVariant = 0;
    float timeInVariant = 0.0f;
    // Whole seconds from 8 to 14; the first variant is 0.
    float nextChange = static_cast<float>(engine::Random::Range(MinDanceChange, MaxDanceChange));

    if (engine::Animator* animator = HubAnimator()) animator->SetTrigger("DanceTrigger");
    // The loop below ends as soon as the dance state is not playing, so it must not begin before
    // the trigger has taken effect.
    co_await engine::Until([] { return InState("DanceBlendTree"); });

    while (true) {
        co_await engine::EndOfFrame();
        engine::Animator* animator = HubAnimator();
        if (!animator || animator->CurrentStateName() != "DanceBlendTree") co_return;
        const float dt = engine::Time::DeltaTime();
        timeInVariant += dt;
        if (timeInVariant > nextChange) {
            timeInVariant = 0.0f;
            nextChange = static_cast<float>(engine::Random::Range(MinDanceChange, MaxDanceChange));
            // The draw may repeat the current variant, and the dance then simply goes on.
            targetVariant = engine::Random::Range(0, DanceVariants);
        }
        // Eases toward the variant instead of jumping: at 2 per second, a 0.02 s frame covers 4%
        // of the remaining difference. The clamp keeps a long frame from overshooting.
        const float blend = engine::Mathf::Clamp01(dt * danceTransition);
        animator->SetFloat("DanceType", engine::Mathf::Lerp(animator->GetFloat("DanceType"),
                                                            static_cast<float>(targetVariant), blend));
    }
}

void PlayerActions::Hit() {
    if (GlobalVariables::IsEvolving || !canHit || GlobalVariables::GameOver) return;
    PlayerBehaviour* hub = PlayerBehaviour::Instance();
    if (!hub || hub->isRolling) return;
    engine::Animator* animator = hub->PlayerAnimator();
    // Only the combo protects; a normal attack does not.
    if (hub->isAttacking && animator && animator->GetFloat("AttackType") == ComboAttackType) return;

    GameController* rules = GameController::Instance();
    if (animator) animator->SetTrigger("HitTrigger");
    if (::PlayerSounds* sounds = hub->PlayerSounds()) sounds->PlayHitClip();
    // The counter drops before the life, so the evolution ladder sees it on its next step.
    if (rules) rules->ManageEvolutionBar(-1);
    if (rules) rules->ManageLife(-GlobalVariables::DamageFactor);
    if (::InputActionsController* rumble = hub->InputActionsController()) rumble->RumblePulse(0.1f, 0.1f, 0.35f);

    if (GlobalVariables::Life > 0) return;
    // The second life is spent once: it refills Life to MaxLife and skips both the death and the
    // game over.
    if (GlobalVariables::UseSecondLife) {
        GlobalVariables::UseSecondLife = false;
        GlobalVariables::Life = GlobalVariables::MaxLife;
        return;
    }
    // canDie governs only the death animation and sound; the game over follows either way.
    if (canDie) {
        if (animator) animator->SetTrigger("DieTrigger");
        if (::PlayerSounds* sounds = hub->PlayerSounds()) sounds->PlayDieClip();
    }
    if (rules) rules->SetGameOver();
}

// The strings are the names the operations are registered under; renaming a method does not change
// them.
void PlayerActions::WireOperations(engine::Wiring& wiring) {
    wiring.Add("Attack", this, &PlayerActions::Attack);
    wiring.Add("Roll", this, &PlayerActions::Roll);
    wiring.Add("Jump", this, &PlayerActions::Jump);
    wiring.Add("Combo", this, &PlayerActions::Combo);
    wiring.Add("Dance", this, &PlayerActions::Dance);
    wiring.Add("Hit", this, &PlayerActions::Hit);
}
