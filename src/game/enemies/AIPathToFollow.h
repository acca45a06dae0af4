#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshRenderer;
class Transform;
}  // namespace engine
class GenericPathToFollow;

// A spawn path: a place where the crowd spawner creates enemies and the patrol route those
// enemies walk. Its child objects are the route's points; the route may end at a shared
// destination or, for a vandal path, at the player himself. It admits at most `capacity`
// living enemies and, after each spawn, closes until its closing time has run out and it has room.
class AIPathToFollow : public engine::Component {
public:
    engine::Ref<GenericPathToFollow> genericPathToFollow;
    std::vector<engine::Ref<engine::Transform>> pathPoints;  // in walking order
    engine::Ref<engine::Transform> escapeTransform;           // where its enemies flee to
    std::int32_t capacity = 5;
    bool isVandal = false;
    bool ableToSpawn = true;
    bool completedTime = false;  // the closing time ran out while the path was full
    std::int32_t currentEnemiesIntoPath = 0;
    float currentTime = 0.0f;    // seconds the path has been closed
    // Scene data kept for the editor; no step reads them.
    engine::Ref<engine::MeshRenderer> pathRenderer;
    bool playerIsOutOfRange = false;
    bool inRange = false;
    bool isObserved = true;
    float distanceToPlayer = 0.0f;

    const std::vector<engine::Ref<engine::Transform>>& PathPoints() const { return pathPoints; }
    std::vector<engine::Ref<engine::Transform>>& PathPoints() { return pathPoints; }
    void SetPathPoints(std::vector<engine::Ref<engine::Transform>> value) { pathPoints = std::move(value); }
    engine::Transform* EscapeTransform() const { return escapeTransform.Get(); }
    void SetEscapeTransform(engine::Ref<engine::Transform> value) { escapeTransform = value; }
    std::int32_t Capacity() const { return capacity; }
    void SetCapacity(std::int32_t value) { capacity = value; }
    bool IsVandal() const { return isVandal; }
    void SetIsVandal(bool value) { isVandal = value; }
    bool AbleToSpawn() const { return ableToSpawn; }
    void SetAbleToSpawn(bool value) { ableToSpawn = value; }
    std::int32_t CurrentEnemiesIntoPath() const { return currentEnemiesIntoPath; }
    // Never below 0: a stray extra release must not let the path admit more than its capacity.
    void SetCurrentEnemiesIntoPath(std::int32_t value) { currentEnemiesIntoPath = value < 0 ? 0 : value; }

    // Developer action: a new "Path Point" child at the path's origin, appended to the route.
    void CreatePoint();
    // The editor's reset: the route becomes every active object below the path, depth first.
    void Reset();

    void OnFirstFrame() override;
    void OnFrame() override;

protected:
    void WireOperations(engine::Wiring& wiring) override;
};
