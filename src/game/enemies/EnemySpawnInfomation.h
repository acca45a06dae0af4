#pragma once

#include <utility>

#include "core/quests/ObjectType.h"
#include "engine/core/Template.h"

// The kind of one of the crowd spawner's enemy templates; entry i describes template i.
struct EnemySpawnInfomation {
    engine::Template EnemyGameObject;
    ::ObjectType EnemyObjectType = ::ObjectType::ElMouse;

    EnemySpawnInfomation() = default;
    EnemySpawnInfomation(engine::Template enemyGameObject, ::ObjectType enemyObjectType)
        : EnemyGameObject(std::move(enemyGameObject)), EnemyObjectType(enemyObjectType) {}
};
