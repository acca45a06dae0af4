#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AiBase;
class AIPathToFollow;
class SpawnPointInformation;

// Keeps handing its enemy a spawn path whose object is also a pickup place holding a live pickup,
// and takes the path away once that pickup has been taken. It changes only the enemy's path: the
// enemy walks on to its current route point and then follows the new route.
class PathToFollowAllocator : public engine::Component {
public:
    engine::Ref<AiBase> aiBase;
    std::vector<engine::Ref<AIPathToFollow>> pathsToFollow;
    // The pickup place on each path's object, same order and length; empty where a path has none.
    std::vector<engine::Ref<SpawnPointInformation>> spawnPointsInformation;
    std::int32_t currentPathToFollowIndex = 0;

    // Developer action: the enemy of its own object, every spawn path of the scene in the order
    // of the engine's object search, and the pickup place on each of them.
    void FillParameters();

    void OnFrame() override;

protected:
    void WireOperations(engine::Wiring& wiring) override;

private:
    SpawnPointInformation* Place(std::int32_t index) const;
};
