/*
 * Keeps an enemy on paths whose place is occupied. Each frame either draws a random path or
 * watches the current one until its pickup is taken. The two lists run in parallel, and
 * currentPathToFollowIndex selects the path and its place together.
 */
#include "enemies/PathToFollowAllocator.h"

#include "enemies/AIPathToFollow.h"
#include "enemies/AiBase.h"
#include "engine/Random.h"
#include "engine/core/Engine.h"
#include "world/MoneyController.h"
#include "world/SpawnPointInformation.h"

SpawnPointInformation* PathToFollowAllocator::Place(std::int32_t index) const {
    // A path without a place counts as an empty place.
    if (index < 0 || static_cast<std::size_t>(index) >= spawnPointsInformation.size()) return nullptr;
    return spawnPointsInformation[static_cast<std::size_t>(index)].Get();
}

void PathToFollowAllocator::OnFrame() {
    AiBase* enemy = aiBase.Get();
    if (!enemy || pathsToFollow.empty()) return;
    // This is a reference into the enemy's own attributes, so assigning to it redirects the enemy
    // directly.
    engine::Ref<AIPathToFollow>& path = enemy->Attributes().PathToFollow;
    SpawnPointInformation* place = Place(currentPathToFollowIndex);

    if (!path || !place || !place->IsOccupied()) {
        currentPathToFollowIndex = engine::Random::Range(0, static_cast<int>(pathsToFollow.size()));
        // Without a pickup there the enemy keeps the path it had; the next frame draws again.
        if (SpawnPointInformation* drawn = Place(currentPathToFollowIndex); drawn && drawn->IsOccupied())
            path = pathsToFollow[static_cast<std::size_t>(currentPathToFollowIndex)];
        return;
    }
    const MoneyController* pickup = place->MoneyController();
    // An empty path makes the next frame draw again, even if the place still reports itself
    // occupied.
    if (pickup && pickup->WasTaked()) path = nullptr;
}

void PathToFollowAllocator::FillParameters() {
    aiBase = GetComponent<AiBase>();
    pathsToFollow.clear();
    spawnPointsInformation.clear();
    for (AIPathToFollow* found : engine::Engine::Current().FindAll<AIPathToFollow>()) {
        pathsToFollow.emplace_back(*found);
        // An entry is added even when the path lacks the component, so index 3 means the same path
        // in both lists.
        spawnPointsInformation.emplace_back(found->GetComponent<SpawnPointInformation>());
    }
}

void PathToFollowAllocator::WireOperations(engine::Wiring& wiring) {
    engine::Component::WireOperations(wiring);
    wiring.Add("FillParameters", this, &PathToFollowAllocator::FillParameters);
}
