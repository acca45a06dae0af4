#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
}
class PlayerBehaviour;

// The player's actions on the current form's state machine (attack, combo, roll, jump, dance),
// the combo cool-down with its HUD images, and Hit, the one entry point for damage to the
// player. Refused calls do nothing and report nothing.
class PlayerActions : public engine::Component {
public:
    bool canAttack = true;
    bool canRoll = true;
    bool canJump = true;
    bool canHit = true;  // cleared by the evolution while it swaps the model
    bool canCombo = true;
    bool canDance = true;
    bool canDie = true;
    float danceTransition = 2.0f;  // per second, easing of the dance variant
    float comboCooldown = 3.0f;    // seconds between two combos; 0 with the combo upgrade

    bool CanAttack() const { return canAttack; }
    void SetCanAttack(bool value) { canAttack = value; }
    bool CanRoll() const { return canRoll; }
    void SetCanRoll(bool value) { canRoll = value; }
    bool CanJump() const { return canJump; }
    void SetCanJump(bool value) { canJump = value; }
    bool CanHit() const { return canHit; }
    void SetCanHit(bool value) { canHit = value; }
    bool CanCombo() const { return canCombo; }
    void SetCanCombo(bool value) { canCombo = value; }
    bool CanDance() const { return canDance; }
    void SetCanDance(bool value) { canDance = value; }
    bool CanDie() const { return canDie; }
    void SetCanDie(bool value) { canDie = value; }

    float CurrentComboTime() const { return currentComboTime; }  // since the last combo

    // HUD actions.
    void Attack();
    void Roll();
    void Jump();
    void Combo();
    void Dance();
    // One hit on the player.
    void Hit();

    void OnFirstFrame() override;
    void OnPhysicsStep() override;

protected:
    void WireOperations(engine::Wiring& wiring) override;

private:
    engine::Routine DanceRoutine();
    static engine::Animator* HubAnimator();
    static bool InState(std::string_view stateName);

    float currentComboTime = 0.0f;
};
