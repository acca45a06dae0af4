#pragma once

#include <string>

#include "core/GlobalVariables.h"
#include "engine/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "enemies/AIPathToFollow.h"
#include "enemies/AiBase.h"
#include "enemies/EnemiesSpawn.h"
#include "player/PlayerBehaviour.h"

// Small scene pieces shared by the spawn path and crowd spawner tests.
namespace spawn_yard {

inline PlayerBehaviour& MakePlayer(engine::Vector3 at = engine::Vector3::Zero()) {
    engine::GameObject& o = engine::GameObject::Create("Player");
    o.transform().SetPosition(at);
    return o.AddComponent<PlayerBehaviour>();
}

inline AIPathToFollow& MakePath(engine::Vector3 at, int capacity = 5, std::string name = "Path") {
    engine::GameObject& o = engine::GameObject::Create(std::move(name));
    o.transform().SetPosition(at);
    AIPathToFollow& path = o.AddComponent<AIPathToFollow>();
    path.capacity = capacity;
    return path;
}

inline EnemiesSpawn& MakeSpawner(engine::GameObject& on) {
    engine::Engine::BuildScope scope;
    return on.AddComponent<EnemiesSpawn>();
}

// An enemy that stays where it is put: it never leaves for being far from the player.
inline void RegisterEnemyTemplate(const std::string& path, ::ObjectType kind) {
    engine::Template::Register(path, [kind]() -> engine::GameObject& {
        engine::GameObject& o = engine::GameObject::Create("Enemy");
        AiBase& ai = o.AddComponent<AiBase>();
        ai.objectType = kind;
        ai.attributes.DestroyWithDistance = false;
        return o;
    });
}

}  // namespace spawn_yard
