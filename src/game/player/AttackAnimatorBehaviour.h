#pragma once

#include "engine/animation/StateBehaviour.h"

// On every attack state, normal and combo: the attack lasts while the state plays.
class AttackAnimatorBehaviour : public engine::StateBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};
