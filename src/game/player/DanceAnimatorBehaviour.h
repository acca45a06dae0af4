#pragma once

#include "engine/animation/StateBehaviour.h"

// On the dance state: the current form's weapon is put away while the player dances.
class DanceAnimatorBehaviour : public engine::StateBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};
