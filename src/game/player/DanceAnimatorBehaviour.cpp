/*
 * Hides the weapon of the player's current form when the state is entered and shows it again on
 * exit; both look the weapon up at that moment and do nothing if the hub, the ladder or the weapon
 * is missing.
 */
#include "player/DanceAnimatorBehaviour.h"

#include "engine/core/GameObject.h"
#include "player/PlayerBehaviour.h"
#include "player/PlayerEvolutions.h"

namespace {
// The weapon of the form current at this moment.
engine::GameObject* CurrentWeapon() {
    PlayerBehaviour* hub = PlayerBehaviour::Instance();
    PlayerEvolutions* ladder = hub ? hub->PlayerEvolutions() : nullptr;
    return ladder ? ladder->CurrentEvolution().Weapon.Get() : nullptr;
}
} // namespace

void DanceAnimatorBehaviour::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (engine::GameObject* weapon = CurrentWeapon()) weapon->SetActive(false);
}

void DanceAnimatorBehaviour::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (engine::GameObject* weapon = CurrentWeapon()) weapon->SetActive(true);
}
