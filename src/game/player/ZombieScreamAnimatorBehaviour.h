#pragma once

#include "engine/animation/StateBehaviour.h"

// On the scream state that ends the evolution animation: leaving it lifts the freeze and sends
// the machine that played it back to movement, whether or not the evolution routine has ended.
class ZombieScreamAnimatorBehaviour : public engine::StateBehaviour {
public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};
