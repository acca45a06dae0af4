/*
 * Keeps the hub's isRolling flag set from state entry to exit; PlayerMovement reads it to drive
 * the player forward at 1.5 times walking speed.
 */
#include "player/RollAnimatorBehaviout.h"

#include "player/PlayerBehaviour.h"

void RollAnimatorBehaviout::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (PlayerBehaviour* hub = PlayerBehaviour::Instance()) hub->isRolling = true;
}

void RollAnimatorBehaviout::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (PlayerBehaviour* hub = PlayerBehaviour::Instance()) hub->isRolling = false;
}
