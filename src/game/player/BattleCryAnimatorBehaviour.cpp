/*
 * Raises GlobalVariables::IsEvolving on state entry; it has no exit counterpart.
 */
#include "player/BattleCryAnimatorBehaviour.h"

#include "core/GlobalVariables.h"

void BattleCryAnimatorBehaviour::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&) {
    GlobalVariables::IsEvolving = true;
}
