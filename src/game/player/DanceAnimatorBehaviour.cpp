#include "player/DanceAnimatorBehaviour.h"

#include "engine/core/GameObject.h"

namespace {
// The weapon of the form current at this moment, which the evolution ladder names
// (PlayerEvolutions::CurrentEvolution().Weapon). Until the ladder is in the build there is none.
engine::GameObject* CurrentWeapon() { return nullptr; }
} // namespace

void DanceAnimatorBehaviour::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (engine::GameObject* weapon = CurrentWeapon()) weapon->SetActive(false);
}

void DanceAnimatorBehaviour::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (engine::GameObject* weapon = CurrentWeapon()) weapon->SetActive(true);
}
