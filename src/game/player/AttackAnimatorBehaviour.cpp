/*
 * Mirrors the animator state into the player hub's isAttacking flag, true on entry and false on
 * exit; without a hub nothing happens.
 */
#include "player/AttackAnimatorBehaviour.h"

#include "player/PlayerBehaviour.h"

void AttackAnimatorBehaviour::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (PlayerBehaviour* hub = PlayerBehaviour::Instance()) hub->isAttacking = true;
}

void AttackAnimatorBehaviour::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (PlayerBehaviour* hub = PlayerBehaviour::Instance()) hub->isAttacking = false;
}
