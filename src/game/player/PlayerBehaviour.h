#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class InputActionsController;
class PlayerActions;
class PlayerEvolutions;
class PlayerMovement;
class PlayerSounds;

// The hub of the player character, on the player's root object: the scene's one instance.
// Everything else reaches the player's parts, its current state machine and its shared flags
// through it. It has no behaviour of its own beyond registering itself.
class PlayerBehaviour : public engine::Component {
public:
    engine::Ref<::InputActionsController> inputActionsController;
    engine::Ref<::PlayerMovement> playerMovement;
    engine::Ref<::PlayerActions> playerActions;
    engine::Ref<::PlayerEvolutions> playerEvolutions;
    engine::Ref<::PlayerSounds> playerSounds;
    // The current form's state machine: every trigger, float and state test of the player goes here.
    engine::Ref<engine::Animator> playerAnimator;
    // The voice: its pitch is the current form's.
    engine::Ref<engine::AudioSource> playerAudioSource;

    // Written by the actions, the animation callbacks, the clip events and the HUD, without
    // coordination: the last write in a frame wins.
    bool isAttacking = false;
    bool isAttackValid = false;  // the damage window of the current swing
    bool isRolling = false;
    bool isBeingHitted = false;
    bool doSprint = false;       // the HUD's sprint button is held

    // The registered hub; empty once its scene is gone.
    static PlayerBehaviour* Instance() { return instance.Get(); }

    ::InputActionsController* InputActionsController() const { return inputActionsController.Get(); }
    void SetInputActionsController(engine::Ref<::InputActionsController> value) { inputActionsController = value; }
    ::PlayerMovement* PlayerMovement() const { return playerMovement.Get(); }
    void SetPlayerMovement(engine::Ref<::PlayerMovement> value) { playerMovement = value; }
    ::PlayerActions* PlayerActions() const { return playerActions.Get(); }
    void SetPlayerActions(engine::Ref<::PlayerActions> value) { playerActions = value; }
    ::PlayerEvolutions* PlayerEvolutions() const { return playerEvolutions.Get(); }
    void SetPlayerEvolutions(engine::Ref<::PlayerEvolutions> value) { playerEvolutions = value; }
    ::PlayerSounds* PlayerSounds() const { return playerSounds.Get(); }
    void SetPlayerSounds(engine::Ref<::PlayerSounds> value) { playerSounds = value; }
    engine::Animator* PlayerAnimator() const { return playerAnimator.Get(); }
    void SetPlayerAnimator(engine::Ref<engine::Animator> value) { playerAnimator = value; }
    engine::AudioSource* PlayerAudioSource() const { return playerAudioSource.Get(); }
    void SetPlayerAudioSource(engine::Ref<engine::AudioSource> value) { playerAudioSource = value; }

    bool IsAttacking() const { return isAttacking; }
    void SetIsAttacking(bool value) { isAttacking = value; }
    bool IsAttackValid() const { return isAttackValid; }
    void SetIsAttackValid(bool value) { isAttackValid = value; }
    bool IsRolling() const { return isRolling; }
    void SetIsRolling(bool value) { isRolling = value; }
    bool IsBeingHitted() const { return isBeingHitted; }
    void SetIsBeingHitted(bool value) { isBeingHitted = value; }
    bool DoSprint() const { return doSprint; }
    void SetDoSprint(bool value) { doSprint = value; }

    void OnCreate() override;

private:
    static inline engine::Ref<PlayerBehaviour> instance;
};
