/*
 * Builds a player scene in code and gives tests the means to drive it. The constructor resets the
 * static run state, seeds the random source, creates the objects and then links them by hand, as
 * the components find each other through these references. A test then sets flags, pushes the
 * sticks and moves time on with Frame, Steps or FramesUntilState, and reads results through the
 * raw pointers, Pending and State. Run state and random source are shared by the whole process, so
 * building a second yard while one is in use would reset the first one's run.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/GameController.h"
#include "core/GlobalVariables.h"
#include "engine/Random.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "input/InputActionsController.h"
#include "player/PlayerActions.h"
#include "player/PlayerAnimationEvents.h"
#include "player/PlayerBehaviour.h"
#include "player/PlayerMovement.h"
#include "player/PlayerSounds.h"
#include "player/PlayerStateBehaviours.h"
#include "ui/GameUIManager.h"

namespace player_yard {

constexpr int PlayerLayer = 11;

// A small machine with the player's whole vocabulary, the callbacks on their states and the
// clip events at fixed times.
inline const char* const PlayerMachine = R"({
  "name": "YardPlayer",
  "parameters": [
    {"name": "AttackTrigger", "type": "trigger"}, {"name": "AttackType", "type": "float"},
    {"name": "RollTrigger", "type": "trigger"}, {"name": "JumpTrigger", "type": "trigger"},
    {"name": "DanceTrigger", "type": "trigger"}, {"name": "DanceType", "type": "float"},
    {"name": "HitTrigger", "type": "trigger"}, {"name": "DieTrigger", "type": "trigger"},
    {"name": "EvolutionTrigger", "type": "trigger"}, {"name": "MoveTrigger", "type": "trigger"},
    {"name": "MovementSpeed", "type": "float"}
  ],
  "states": [
    {"name": "MovementBlendTree", "length": 1.0, "loop": true, "speedParameter": "MovementSpeed",
     "events": [{"time": 0.5, "operation": "OnStepStart"}]},
    {"name": "Attack", "length": 1.0, "behaviours": ["AttackAnimatorBehaviour"],
     "events": [{"time": 0.1, "operation": "OnStartSwipe"}, {"time": 0.3, "operation": "SetAttackToValid"},
                {"time": 0.6, "operation": "SetAttackToInvalid"}, {"time": 0.9, "operation": "OnFisnishAttack"}]},
    {"name": "Roll", "length": 0.8, "behaviours": ["RollAnimatorBehaviout"],
     "events": [{"time": 0.0, "operation": "OnRollStart"}, {"time": 0.7, "operation": "OnFinishRoll"}]},
    {"name": "Hurt", "length": 0.5, "behaviours": ["HitAnimatorBehaviour"],
     "events": [{"time": 0.45, "operation": "OnFinishHit"}]},
    {"name": "Jump", "length": 0.6,
     "events": [{"time": 0.5, "operation": "OnJumpEnds"}, {"time": 0.55, "operation": "OnFinishJump"}]},
    {"name": "DanceBlendTree", "length": 2.0, "loop": true, "behaviours": ["DanceAnimatorBehaviour"],
     "events": [{"time": 0.0, "operation": "OnDanceStart"}]},
    {"name": "Die", "length": 1.0},
    {"name": "BattleCry", "length": 0.5, "behaviours": ["BattleCryAnimatorBehaviour"]},
    {"name": "ZombieScream", "length": 0.5, "behaviours": ["ZombieScreamAnimatorBehaviour"]}
  ],
  "defaultState": "MovementBlendTree",
  "transitions": [
    {"from": "AnyState", "to": "Roll", "duration": 0.1, "conditions": [{"parameter": "RollTrigger", "mode": "If"}]},
    {"from": "AnyState", "to": "Hurt", "duration": 0.05, "conditions": [{"parameter": "HitTrigger", "mode": "If"}]},
    {"from": "AnyState", "to": "Die", "conditions": [{"parameter": "DieTrigger", "mode": "If"}]},
    {"from": "AnyState", "to": "BattleCry", "conditions": [{"parameter": "EvolutionTrigger", "mode": "If"}]},
    {"from": "AnyState", "to": "Attack", "conditions": [{"parameter": "AttackTrigger", "mode": "If"}]},
    {"from": "Attack", "to": "MovementBlendTree", "hasExitTime": true, "exitTime": 1.0, "duration": 0.1},
    {"from": "Roll", "to": "MovementBlendTree", "hasExitTime": true, "exitTime": 0.9, "duration": 0.1},
    {"from": "Hurt", "to": "MovementBlendTree", "hasExitTime": true, "exitTime": 1.0, "duration": 0.1},
    {"from": "MovementBlendTree", "to": "Jump", "duration": 0.1, "conditions": [{"parameter": "JumpTrigger", "mode": "If"}]},
    {"from": "Jump", "to": "MovementBlendTree", "hasExitTime": true, "exitTime": 1.0, "duration": 0.1},
    {"from": "MovementBlendTree", "to": "DanceBlendTree", "duration": 0.1, "conditions": [{"parameter": "DanceTrigger", "mode": "If"}]},
    {"from": "DanceBlendTree", "to": "MovementBlendTree", "duration": 0.1, "conditions": [{"parameter": "MoveTrigger", "mode": "If"}]},
    {"from": "BattleCry", "to": "ZombieScream", "hasExitTime": true, "exitTime": 1.0},
    {"from": "ZombieScream", "to": "MovementBlendTree", "hasExitTime": true, "exitTime": 1.0, "duration": 0.1}
  ]
})";

using Clip = std::shared_ptr<const engine::AudioClip>;

// Every call makes a new object, even for the same name. Tests compare clips by address, so a clip
// that is to be recognised later has to be kept.
inline Clip MakeClip(std::string name, float length) { return std::make_shared<engine::AudioClip>(std::move(name), length); }

// Runs a callback in every physics step after the player's own components (it is created later).
class StepProbe : public engine::Component {
public:
    // May be left empty, in which case the step does nothing.
    std::function<void()> onStep;
    void OnPhysicsStep() override {
        if (onStep) onStep();
    }
};

// A game scene's player in code: the root with the hub, movement, actions, sounds, rumble
// service and body; a model child with the state machine and the clip events; a camera pivot;
// the rules object; and a HUD with the two joysticks and two images of each cool-down.
// The run state is reset and the random source seeded; no frame has run yet.
struct PlayerYard {
    // Declared first, so it exists before the constructor body creates any object and is destroyed
    // after the other members. The raw pointers below only refer to scene objects and own nothing.
    engine::Engine engine;
    // Root of the player. Movement changes this transform, so tests read position and facing from
    // here and not from the model.
    engine::GameObject* player = nullptr;
    engine::GameObject* model = nullptr;
    PlayerBehaviour* hub = nullptr;
    PlayerMovement* movement = nullptr;
    PlayerActions* actions = nullptr;
    PlayerSounds* sounds = nullptr;
    InputActionsController* rumble = nullptr;
    engine::CharacterController* body = nullptr;
    engine::Animator* animator = nullptr;
    PlayerAnimationEvents* events = nullptr;
    // The voice sits on the player itself and the effects on a child object. Keeping them apart
    // lets a test tell which of the two played.
    engine::AudioSource* voice = nullptr;
    engine::AudioSource* sfx = nullptr;
    engine::Transform* pivot = nullptr;
    GameController* rules = nullptr;
    GameUIManager* hud = nullptr;
    engine::Joystick* moveStick = nullptr;
    engine::Joystick* rotateStick = nullptr;
    std::vector<engine::Image*> comboImages;
    // The same two images the HUD holds, in the same order, so tests can read a fill or set one
    // without going through the HUD.
    std::vector<engine::Image*> sprintImages;

    // Lists with two clips let a test see that the choice varies, while lists with one make the
    // result certain. The lengths matter too: tests wait for the voice to fall silent, so the 1.5
    // second death clip and the 2 second lines set how long that takes.
    std::vector<Clip> attackClips{MakeClip("Swipe1", 0.3f), MakeClip("Swipe2", 0.3f)};
    std::vector<Clip> stepClips{MakeClip("Step1", 0.2f), MakeClip("Step2", 0.2f)};
    Clip rollClip = MakeClip("Roll", 0.4f);
    Clip jumpClip = MakeClip("Jump", 0.4f);
    std::vector<Clip> hitClips{MakeClip("Hurt1", 0.8f), MakeClip("Hurt2", 0.8f)};
    std::vector<Clip> dieClips{MakeClip("Die1", 1.5f)};
    std::vector<Clip> danceClips{MakeClip("Dance1", 2.0f)};
    std::vector<Clip> voiceClips{MakeClip("Line1", 2.0f), MakeClip("Line2", 2.0f)};

    // The default seed makes random choices repeat from run to run. A test may pass another one to
    // get a different sequence.
    explicit PlayerYard(std::uint64_t seed = 7) {
        // Comes before any object is created, so components start from a fresh run and not from
        // what the previous test left, such as a game over.
        GlobalVariables::RestarVariables();
        engine::Random::InitState(seed);
        // The machine names its behaviours by text, for example "RollAnimatorBehaviout", so the
        // player's behaviours are registered before the machine is read and used. The spelling
        // there has to match the registered one.
        RegisterPlayerStateBehaviours();
        std::string error;
        // In this machine roll, hurt, death, evolution and attack can begin from any state, while
        // jump and dance begin only from MovementBlendTree. DanceBlendTree loops and has no exit
        // time, so it ends by MoveTrigger or by one of the transitions from any state. Attack,
        // Roll, Hurt and Jump return to movement on their own.
        auto machine = engine::AnimatorController::FromJson(nlohmann::ordered_json::parse(PlayerMachine), &error);
        // A non-fatal check, because the fatal ones of GoogleTest return from the function and
        // cannot be used in a constructor. On a bad machine the parser's message is printed and
        // the building goes on.
        EXPECT_TRUE(machine) << error;

        // Lives until the constructor returns, so both the creation of objects and the linking at
        // the end happen inside it. New objects and links belong below this line.
        engine::Engine::BuildScope scope;
        using engine::GameObject;
        rules = &GameObject::Create("GameController").AddComponent<GameController>();

        GameObject& hudObject = GameObject::Create("HUD");
        hud = &hudObject.AddComponent<GameUIManager>();
        // The sticks are created as children of the HUD object, but the HUD only knows them
        // through the two references assigned below.
        moveStick = &GameObject::Create("MoveJoystick", &hudObject.transform()).AddComponent<engine::Joystick>();
        rotateStick = &GameObject::Create("RotateJoystick", &hudObject.transform()).AddComponent<engine::Joystick>();
        hud->moveJoystick = moveStick;
        hud->rotateJoystick = rotateStick;
        // Two dials for each cool-down, because the HUD keeps lists of images. Tests look at
        // either index to see that both are kept up to date.
        for (int i = 0; i < 2; ++i) {
            auto& combo = GameObject::Create("ComboDial", &hudObject.transform()).AddComponent<engine::Image>();
            auto& sprint = GameObject::Create("SprintDial", &hudObject.transform()).AddComponent<engine::Image>();
            comboImages.push_back(&combo);
            sprintImages.push_back(&sprint);
            hud->comboCooldownImages.emplace_back(combo);
            hud->sprintCooldownImage.emplace_back(sprint);
        }

        // Stands apart from the player, so turning the pivot does not turn the player and walking
        // does not carry the pivot along.
        pivot = &GameObject::Create("CameraPivot").transform();
        auto& ground = GameObject::Create("Ground").AddComponent<engine::BoxCollider>();
        // A box 1 unit high, centred at y -0.5, has its top at y 0, where the player starts. It
        // reaches 100 units to each side, far beyond the distances the tests walk.
        ground.size = {200.0f, 1.0f, 200.0f};
        ground.transform().SetPosition({0.0f, -0.5f, 0.0f});

        player = &GameObject::Create("Player");
        player->SetTag("Player");
        player->SetLayer(PlayerLayer);
        body = &player->AddComponent<engine::CharacterController>();
        hub = &player->AddComponent<PlayerBehaviour>();
        rumble = &player->AddComponent<InputActionsController>();
        movement = &player->AddComponent<PlayerMovement>();
        actions = &player->AddComponent<PlayerActions>();
        sounds = &player->AddComponent<PlayerSounds>();
        voice = &player->AddComponent<engine::AudioSource>();
        // A child object of its own, since the player already carries the voice source.
        sfx = &GameObject::Create("Sfx", &player->transform()).AddComponent<engine::AudioSource>();
        model = &GameObject::Create("Model", &player->transform());
        animator = &model->AddComponent<engine::Animator>();
        // Sits beside the animator on the model, not on the player, so the clip events named in
        // the machine are received on the object that is animated.
        events = &model->AddComponent<PlayerAnimationEvents>();
        animator->SetController(machine);

        // From here on the references are set by hand. A component added to the yard needs its
        // links here as well, or it would run with empty ones.
        movement->characterController = body;
        movement->horizontalCameraMovement = pivot;
        sounds->voiceAudioSource = voice;
        sounds->sfxAudioSource = sfx;
        // The lists copy shared pointers, so the yard and PlayerSounds hold the same clip objects.
        // That is what makes comparing by address work.
        sounds->attackAudioClips = attackClips;
        sounds->stepAudioClips = stepClips;
        sounds->rollAudioClip = rollClip;
        sounds->jumpAudioClip = jumpClip;
        sounds->hitAudioClips = hitClips;
        sounds->dieAudioClips = dieClips;
        sounds->danceAudioClips = danceClips;
        sounds->voiceAudioClips = voiceClips;
        hub->inputActionsController = rumble;
        hub->playerMovement = movement;
        hub->playerActions = actions;
        hub->playerSounds = sounds;
        hub->playerAnimator = animator;
        // The hub's audio source is the voice, the same one that PlayerSounds uses, and not the
        // effects source.
        hub->playerAudioSource = voice;
    }

    // The move joystick held at `direction` (length up to 1), as a finger does it.
    void Push(engine::Vector2 direction) {
        // Lifts the finger first, so a second Push without a Release starts over from the centre
        // and does not add to the old drag.
        moveStick->PointerUp();
        moveStick->PointerDown({0.0f, 0.0f});
        // The drag is measured in units of the stick's radius: a direction of length 1 reaches the
        // rim, and {0, 0.25} goes a quarter of the way up.
        moveStick->Drag(direction * moveStick->radius);
    }
    void Release() { moveStick->PointerUp(); }
    void Turn(float x) {
        // Follows the same steps as Push, but on the horizontal axis alone. The stick stays held
        // until its PointerUp is called, so the pivot keeps turning while frames run.
        rotateStick->PointerUp();
        rotateStick->PointerDown({0.0f, 0.0f});
        rotateStick->Drag(engine::Vector2{x, 0.0f} * rotateStick->radius);
    }

    // Frames until `count` more physics steps have run.
    void Steps(int count) {
        // Counts physics steps, not frames, because the two do not run at the same rate and a
        // frame may pass without a step. The target is relative to the current count, so calls can
        // follow one another.
        const std::uint64_t target = engine::Time::PhysicsStepCount() + static_cast<std::uint64_t>(count);
        while (engine::Time::PhysicsStepCount() < target) engine.Frame();
    }
    // Frames until the machine's current state is `state`; false after `maxFrames`.
    bool FramesUntilState(std::string_view state, int maxFrames = 600) {
        // Looks before it runs a frame, so a state that is already reached costs no time.
        for (int i = 0; i < maxFrames; ++i) {
            // The state must be reached and the blend finished. During a blend the machine still
            // counts as on its way, even if the name already matches.
            if (animator->CurrentStateName() == state && !animator->IsInTransition()) return true;
            engine.Frame();
        }
        // The loop ends with a frame whose result has not been looked at yet, so this last look
        // covers it. With maxFrames 10 that makes 10 frames and up to 11 looks.
        return animator->CurrentStateName() == state && !animator->IsInTransition();
    }
    // Reads a trigger as a flag: true once it has been fired and until the machine uses it or a
    // test resets it. A test therefore has to ask before further frames let a transition take it.
    bool Pending(std::string_view trigger) const { return animator->GetBool(trigger); }
    std::string State() const { return animator->CurrentStateName(); }

    // Call it after the yard is built: the probe is then created later than the player and sees
    // the state the player's step has left. The callback is kept by the probe, so anything it
    // captures by reference must live as long as frames are run.
    StepProbe& AddProbe(std::function<void()> onStep) {
        auto& probe = engine::GameObject::Create("Probe").AddComponent<StepProbe>();
        probe.onStep = std::move(onStep);
        return probe;
    }
};

} // namespace player_yard
