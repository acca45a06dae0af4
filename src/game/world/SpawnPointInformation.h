#pragma once

#include <optional>
#include <utility>

#include "core/quests/ObjectType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

class MoneyController;

// A place where the pickup spawner puts a pickup, and the record of the pickup lying there. The
// place is free once its pickup object is removed (2 s after the pickup's retirement); nothing
// clears the record. It also keeps the kind of its pickup: a template is a builder with no
// component of its own to record, and the record of a removed pickup reads empty.
class SpawnPointInformation : public engine::Component {
public:
    engine::Template objectToSpawn;
    engine::Ref<::MoneyController> moneyController;  // the last placed pickup's
    engine::Ref<engine::GameObject> objectIntoSpawn;  // the pickup object placed here
    std::optional<::ObjectType> objectType;            // the kind of its pickup; none until recorded

    const engine::Template& ObjectToSpawn() const { return objectToSpawn; }
    void SetObjectToSpawn(engine::Template value) { objectToSpawn = std::move(value); }
    ::MoneyController* MoneyController() const { return moneyController.Get(); }
    void SetMoneyController(engine::Ref<::MoneyController> value) { moneyController = value; }
    engine::GameObject* ObjectIntoSpawn() const { return objectIntoSpawn.Get(); }
    void SetObjectIntoSpawn(engine::Ref<engine::GameObject> value) { objectIntoSpawn = value; }
    std::optional<::ObjectType> ObjectType() const { return objectType; }
    void SetObjectType(std::optional<::ObjectType> value) { objectType = value; }

    // Whether a live pickup object lies here.
    bool IsOccupied() const { return objectIntoSpawn.Get() != nullptr; }
    // Records a pickup just placed here, and its kind.
    void Record(engine::GameObject& pickup);

    // Developer action: records the kind of `objectToSpawn`, read from the last part of its path
    // ("Pickups/BeerCoin" is a BeerCoin); a template of no kind's name records nothing.
    void SetMoneyController();

protected:
    void WireOperations(engine::Wiring& wiring) override;
};
