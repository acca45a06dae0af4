#pragma once

#include "engine/animation/StateBehaviour.h"

// On the hurt state: the hurt slowdown lasts while the state plays.
class HitAnimatorBehaviour : public engine::StateBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};
