#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/GameController.h"
#include "core/GlobalVariables.h"
#include "enemies/AIPathToFollow.h"
#include "enemies/AiBase.h"
#include "enemies/EnemiesSpawn.h"
#include "engine/Random.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "support/Stepping.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "input/InputActionsController.h"
#include "player/PlayerActions.h"
#include "player/PlayerBehaviour.h"
#include "player/PlayerHitDetector.h"

namespace enemy_yard {

// The enemy's vocabulary. "Move" may restart the locomotion, so that no stale "Move" waits to cut
// a later hit reaction short. "Attack" plays a clip that takes a throw out of the hand, releases it,
// then arms the swing; "HitReact" ends with OnFinishHit.
inline const char* const EnemyMachine = R"({
  "name": "YardEnemy",
  "parameters": [
    {"name": "Attack", "type": "trigger"}, {"name": "Move", "type": "trigger"},
    {"name": "Hit", "type": "trigger"}, {"name": "Die", "type": "trigger"},
    {"name": "Speed", "type": "float"}, {"name": "AttackMode", "type": "float"},
    {"name": "HitMode", "type": "float"}
  ],
  "states": [
    {"name": "Locomotion", "length": 1.0, "loop": true},
    {"name": "Attack", "length": 1.0, "loop": true,
     "events": [{"time": 0.2, "operation": "OnSpawnThrowObject"}, {"time": 0.5, "operation": "OnThrowStartsMove"},
                {"time": 0.7, "operation": "OnPlayerHit"}]},
    {"name": "HitReact", "length": 0.5, "events": [{"time": 0.45, "operation": "OnFinishHit"}]},
    {"name": "Die", "length": 1.0}
  ],
  "defaultState": "Locomotion",
  "transitions": [
    {"from": "AnyState", "to": "Die", "conditions": [{"parameter": "Die", "mode": "If"}]},
    {"from": "AnyState", "to": "HitReact", "conditions": [{"parameter": "Hit", "mode": "If"}]},
    {"from": "AnyState", "to": "Attack", "conditions": [{"parameter": "Attack", "mode": "If"}]},
    {"from": "AnyState", "to": "Locomotion", "canTransitionToSelf": true, "conditions": [{"parameter": "Move", "mode": "If"}]},
    {"from": "HitReact", "to": "Locomotion", "hasExitTime": true, "exitTime": 1.0}
  ]
})";

// The same parameters in one state and no transitions: triggers stay pending, so a test reads
// which one a frame fired.
inline const char* const ParameterMachine = R"({
  "name": "YardEnemyParameters",
  "parameters": [
    {"name": "Attack", "type": "trigger"}, {"name": "Move", "type": "trigger"},
    {"name": "Hit", "type": "trigger"}, {"name": "Die", "type": "trigger"},
    {"name": "Speed", "type": "float"}, {"name": "AttackMode", "type": "float"},
    {"name": "HitMode", "type": "float"}
  ],
  "states": [{"name": "Still", "length": 1.0, "loop": true}]
})";

inline std::shared_ptr<const engine::AnimatorController> Machine(const char* text) {
    std::string error;
    auto machine = engine::AnimatorController::FromJson(nlohmann::ordered_json::parse(text), &error);
    EXPECT_TRUE(machine) << error;
    return machine;
}

inline std::shared_ptr<const engine::AudioClip> MakeClip(std::string name, float length) {
    return std::make_shared<engine::AudioClip>(std::move(name), length);
}

struct EnemyParts {
    engine::GameObject* object = nullptr;
    AiBase* ai = nullptr;
    engine::NavAgent* agent = nullptr;
    engine::Animator* animator = nullptr;
    engine::AudioSource* voice = nullptr;
    engine::CharacterController* body = nullptr;
    engine::Transform* hand = nullptr;
    engine::GameObject* weapon = nullptr;
};

struct EnemyOptions {
    engine::Vector3 position = engine::Vector3::Zero();
    bool withBody = false;        // a CharacterController: receives the player's weapon
    bool fullMachine = true;      // else the parameter-only machine
    bool withWeapon = false;      // a trigger with a PlayerHitDetector in front of it
};

// A game scene in code: ground, the rules object, and a player hub (tagged "Player", with its
// actions and rumble service) standing still at the origin; enemies are added by the test.
// The run state is reset and the random source seeded.
struct EnemyYard {
    engine::Engine engine;
    GameController* rules = nullptr;
    engine::GameObject* player = nullptr;
    PlayerBehaviour* hub = nullptr;
    PlayerActions* actions = nullptr;
    InputActionsController* rumble = nullptr;
    engine::CharacterController* playerBody = nullptr;

    explicit EnemyYard(bool playerBodyOn = false, std::uint64_t seed = 11) {
        GlobalVariables::RestarVariables();
        engine::Random::InitState(seed);
        engine::Engine::BuildScope scope;
        rules = &engine::GameObject::Create("GameController").AddComponent<GameController>();
        auto& ground = engine::GameObject::Create("Ground").AddComponent<engine::BoxCollider>();
        ground.size = {400.0f, 1.0f, 400.0f};
        ground.transform().SetPosition({0.0f, -0.5f, 0.0f});
        player = &engine::GameObject::Create("Player");
        player->SetTag("Player");
        if (playerBodyOn) playerBody = &player->AddComponent<engine::CharacterController>();
        hub = &player->AddComponent<PlayerBehaviour>();
        actions = &player->AddComponent<PlayerActions>();
        rumble = &player->AddComponent<InputActionsController>();
        hub->SetPlayerActions(actions);
        hub->SetInputActionsController(rumble);
    }

    // `AI` is the enemy's behaviour: AiBase or a class derived from it.
    template <class AI = AiBase>
    EnemyParts AddEnemy(const EnemyOptions& options = {}) {
        engine::Engine::BuildScope scope;
        EnemyParts e;
        e.object = &engine::GameObject::Create("Enemy");
        e.object->transform().SetPosition(options.position);
        if (options.withBody) e.body = &e.object->AddComponent<engine::CharacterController>();
        e.agent = &e.object->AddComponent<engine::NavAgent>();
        e.animator = &e.object->AddComponent<engine::Animator>();
        e.animator->SetController(Machine(options.fullMachine ? EnemyMachine : ParameterMachine));
        e.voice = &e.object->AddComponent<engine::AudioSource>();
        e.ai = &e.object->AddComponent<AI>();
        e.hand = &engine::GameObject::Create("Hand", &e.object->transform()).transform();
        e.hand->SetLocalPosition({0.3f, 1.5f, 0.2f});
        if (options.withWeapon) {
            e.weapon = &engine::GameObject::Create("EnemyWeapon", &e.object->transform());
            auto& blade = e.weapon->AddComponent<engine::BoxCollider>();
            blade.isTrigger = true;
            blade.size = {0.3f, 0.3f, 0.3f};
            e.weapon->AddComponent<PlayerHitDetector>().aiBase = e.ai;
        }
        e.ai->Reset();
        e.ai->attributes.AIAnimator = e.animator;
        e.ai->attributes.HandTransform = e.hand;
        e.ai->sounds.AIAudioSource = e.voice;
        return e;
    }

    // A path object with its route points (world positions) and an optional escape point.
    AIPathToFollow& AddPath(engine::Vector3 origin, const std::vector<engine::Vector3>& points,
                            const engine::Vector3* escape = nullptr) {
        engine::Engine::BuildScope scope;
        engine::GameObject& object = engine::GameObject::Create("Path");
        object.transform().SetPosition(origin);
        AIPathToFollow& path = object.AddComponent<AIPathToFollow>();
        for (engine::Vector3 p : points) {
            engine::GameObject& point = engine::GameObject::Create("Path Point", &object.transform());
            point.transform().SetPosition(p);
            path.PathPoints().emplace_back(point.transform());
        }
        if (escape) {
            engine::GameObject& point = engine::GameObject::Create("Escape");
            point.transform().SetPosition(*escape);
            path.SetEscapeTransform(point.transform());
        }
        return path;
    }

    void Steps(int count) { testing_support::PhysicsSteps(engine, count); }
    void Seconds(double seconds) { testing_support::GameSeconds(engine, seconds); }
};

} // namespace enemy_yard
