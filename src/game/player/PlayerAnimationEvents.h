#pragma once

#include "engine/core/Component.h"

// On each form's model: the clip events of its animations, called by name at fixed moments of
// the clips. They write the hub's flags and start the player's sounds.
class PlayerAnimationEvents : public engine::Component {
public:
    void OnFisnishAttack();
    void OnFinishRoll();
    void OnFinishHit();
    void OnFinishJump();
    void SetAttackToValid();    // the swing's damage window opens
    void SetAttackToInvalid();  // and closes
    void OnStartSwipe();
    void OnStepStart();
    void OnJumpEnds();
    void OnRollStart();
    void OnDanceStart();

protected:
    void WireOperations(engine::Wiring& wiring) override;
};
