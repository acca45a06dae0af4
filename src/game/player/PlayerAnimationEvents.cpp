/*
 * Closes the loop that PlayerActions opens: the clips report here when an attack or roll is over,
 * and the matching hub flag is lowered so the next action is accepted. Other events open and close
 * the damage window or start a sound through the hub's PlayerSounds. Without a hub or its sounds,
 * an event does nothing.
 */
#include "player/PlayerAnimationEvents.h"

#include "player/PlayerBehaviour.h"
#include "player/PlayerSounds.h"

namespace {
PlayerSounds* Sounds() {
    PlayerBehaviour* hub = PlayerBehaviour::Instance();
    return hub ? hub->PlayerSounds() : nullptr;
}
} // namespace

void PlayerAnimationEvents::OnFisnishAttack() {
    if (PlayerBehaviour* hub = PlayerBehaviour::Instance()) hub->isAttacking = false;
}

void PlayerAnimationEvents::OnFinishRoll() {
    // Until this runs, Attack and Combo are refused and Hit is ignored, so a roll clip needs this
    // event near its end.
    if (PlayerBehaviour* hub = PlayerBehaviour::Instance()) hub->isRolling = false;
}

// The hurt and jump clips mark their ends too; nothing needs them.
void PlayerAnimationEvents::OnFinishHit() {}

// Jump raises no flag, so there is none to lower here.
void PlayerAnimationEvents::OnFinishJump() {}

void PlayerAnimationEvents::SetAttackToValid() {
    if (PlayerBehaviour* hub = PlayerBehaviour::Instance()) hub->isAttackValid = true;
}

// OnFisnishAttack leaves isAttackValid alone; the clip has to close the window with this event.
void PlayerAnimationEvents::SetAttackToInvalid() {
    if (PlayerBehaviour* hub = PlayerBehaviour::Instance()) hub->isAttackValid = false;
}

void PlayerAnimationEvents::OnStartSwipe() {
    if (PlayerSounds* sounds = Sounds()) sounds->PlayAttackClip();
}

void PlayerAnimationEvents::OnStepStart() {
    if (PlayerSounds* sounds = Sounds()) sounds->PlayStepClip();
}

void PlayerAnimationEvents::OnJumpEnds() {
    if (PlayerSounds* sounds = Sounds()) sounds->PlayJumpClip();
}

void PlayerAnimationEvents::OnRollStart() {
    if (PlayerSounds* sounds = Sounds()) sounds->PlayRollClip();
}

void PlayerAnimationEvents::OnDanceStart() {
    if (PlayerSounds* sounds = Sounds()) sounds->PlayDanceClip();
}

void PlayerAnimationEvents::WireOperations(engine::Wiring& wiring) {
    // The name, unusual spelling included, has to match the one stored in the clips.
    wiring.Add("OnFisnishAttack", this, &PlayerAnimationEvents::OnFisnishAttack);
    wiring.Add("OnFinishRoll", this, &PlayerAnimationEvents::OnFinishRoll);
    wiring.Add("OnFinishHit", this, &PlayerAnimationEvents::OnFinishHit);
    wiring.Add("OnFinishJump", this, &PlayerAnimationEvents::OnFinishJump);
    wiring.Add("SetAttackToValid", this, &PlayerAnimationEvents::SetAttackToValid);
    wiring.Add("SetAttackToInvalid", this, &PlayerAnimationEvents::SetAttackToInvalid);
    wiring.Add("OnStartSwipe", this, &PlayerAnimationEvents::OnStartSwipe);
    wiring.Add("OnStepStart", this, &PlayerAnimationEvents::OnStepStart);
    wiring.Add("OnJumpEnds", this, &PlayerAnimationEvents::OnJumpEnds);
    wiring.Add("OnRollStart", this, &PlayerAnimationEvents::OnRollStart);
    wiring.Add("OnDanceStart", this, &PlayerAnimationEvents::OnDanceStart);
}
