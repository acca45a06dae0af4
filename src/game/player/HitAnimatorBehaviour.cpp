/*
 * Sets the hub's isBeingHitted flag when the state is entered and clears it on exit; without a
 * hub, nothing happens.
 */
#include "player/HitAnimatorBehaviour.h"

#include "player/PlayerBehaviour.h"

void HitAnimatorBehaviour::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (PlayerBehaviour* hub = PlayerBehaviour::Instance()) hub->isBeingHitted = true;
}

void HitAnimatorBehaviour::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (PlayerBehaviour* hub = PlayerBehaviour::Instance()) hub->isBeingHitted = false;
}
