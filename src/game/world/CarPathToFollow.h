#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// An editor tool on a path object: it collects the path's points and makes new ones. No game
// code reads it.
class CarPathToFollow : public engine::Component {
public:
    engine::Ref<engine::Transform> spawnPoint;
    std::vector<engine::Ref<engine::Transform>> pathToFollow;

    engine::Transform* SpawnPoint() const { return spawnPoint.Get(); }
    void SetSpawnPoint(engine::Ref<engine::Transform> value) { spawnPoint = value; }
    const std::vector<engine::Ref<engine::Transform>>& Path() const { return pathToFollow; }
    void SetPath(std::vector<engine::Ref<engine::Transform>> value) { pathToFollow = std::move(value); }

    // Developer actions: SpawnPoint becomes its own transform and Path every transform below
    // its object, in hierarchy order; a new empty "PathPoint" child.
    void FillList();
    void CreatePathPoint();

protected:
    void WireOperations(engine::Wiring& wiring) override;
};
