#pragma once

#include <string>

#include "core/quests/ObjectType.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/rendering/MeshRenderer.h"
#include "world/MoneyController.h"
#include "world/SpawnPointInformation.h"

// Pickups built in code, as the pickup templates build them: a trigger, an idle state machine,
// a body and a quest marker.
namespace pickup_yard {

// `Controller` is the pickup's component: MoneyController or a class derived from it.
template <class Controller = MoneyController>
inline Controller& MakePickup(::ObjectType kind, int value = 10, engine::Vector3 at = engine::Vector3::Zero()) {
    engine::Engine::BuildScope scope;
    engine::GameObject& root = engine::GameObject::Create(std::string(ObjectTypeNames[static_cast<std::size_t>(kind)]));
    root.transform().SetPosition(at);
    engine::SphereCollider& trigger = root.AddComponent<engine::SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = 0.7f;
    engine::Animator& idle = root.AddComponent<engine::Animator>();
    engine::MeshRenderer& body = engine::GameObject::Create("Body", &root.transform()).AddComponent<engine::MeshRenderer>();
    engine::GameObject& marker = engine::GameObject::Create("QuestIndicator", &root.transform());
    Controller& pickup = root.AddComponent<Controller>();
    pickup.objectType = kind;
    pickup.value = value;
    pickup.meshRenderer = body;
    pickup.animator = idle;
    pickup.collider = engine::Ref<engine::Collider>(trigger);
    pickup.questIndicator = marker;
    return pickup;
}

// Registers "Pickups/<kind's name>" as a template of such a pickup.
inline std::string RegisterPickupTemplate(::ObjectType kind) {
    const std::string path = "Pickups/" + std::string(ObjectTypeNames[static_cast<std::size_t>(kind)]);
    engine::Template::Register(path, [kind]() -> engine::GameObject& { return MakePickup(kind).gameObject(); });
    return path;
}

inline SpawnPointInformation& MakePlace(engine::Vector3 at, const std::string& templatePath) {
    engine::Engine::BuildScope scope;
    engine::GameObject& object = engine::GameObject::Create("Place");
    object.transform().SetPosition(at);
    SpawnPointInformation& place = object.AddComponent<SpawnPointInformation>();
    place.objectToSpawn = engine::Template::Find(templatePath);
    place.SetMoneyController();
    return place;
}

} // namespace pickup_yard
