#pragma once

#include "engine/animation/StateBehaviour.h"

// On the roll state: the roll lasts while the state plays.
class RollAnimatorBehaviout : public engine::StateBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};
