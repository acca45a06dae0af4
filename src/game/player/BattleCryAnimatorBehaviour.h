#pragma once

#include "engine/animation/StateBehaviour.h"

// On the battle-cry state of the evolution animation: entering it freezes the world.
class BattleCryAnimatorBehaviour : public engine::StateBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};
