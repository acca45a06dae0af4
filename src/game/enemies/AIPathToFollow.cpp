/*
 * Builds the route its enemies patrol and decides when the path may take another enemy. The first
 * frame adds the route's last point, while OnFrame reopens a path that has been closed through
 * `ableToSpawn`. Enemies give their place back in AiBase::Dead, which is what makes room in a full
 * path.
 */
#include "enemies/AIPathToFollow.h"

#include "engine/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/rendering/MeshRenderer.h"
#include "enemies/EnemiesSpawn.h"
#include "enemies/GenericPathToFollow.h"
#include "player/PlayerBehaviour.h"

void AIPathToFollow::CreatePoint() {
    engine::GameObject& point = engine::GameObject::Create("Path Point", &transform());
    point.transform().SetLocalPosition(engine::Vector3::Zero());
    pathPoints.emplace_back(point.transform());
}

void AIPathToFollow::Reset() {
    pathRenderer.Reset(GetComponent<engine::MeshRenderer>());
    pathPoints.clear();
    for (engine::Transform* below : transform().GetDescendants()) pathPoints.emplace_back(*below);
}

void AIPathToFollow::OnFirstFrame() {
    if (isVandal) {
        // The live player himself, so the route's end moves with him.
        if (PlayerBehaviour* player = PlayerBehaviour::Instance()) pathPoints.emplace_back(player->transform());
        // A vandal path ends at the player and takes no shared destination.
        return;
    }
    GenericPathToFollow* generic = genericPathToFollow.Get();
    if (!generic || generic->GenericPaths().empty()) return;
    const auto& destinations = generic->GenericPaths();
    pathPoints.push_back(destinations[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(destinations.size())))]);
}

void AIPathToFollow::OnFrame() {
    if (ableToSpawn) return;
    currentTime += engine::Time::DeltaTime();
    const EnemiesSpawn* spawner = EnemiesSpawn::Instance();
    if (!spawner) return;  // without a spawner a closed path stays closed
    if (currentTime > spawner->TimeToAllowNewSpawn())
        completedTime = true;
    else if (!completedTime)
        return;
    // With capacity 5 and 5 living enemies the path stays closed after its time ran out;
    // `completedTime` remembers that, so the first frame with 4 reopens it without a second wait.
    if (currentEnemiesIntoPath < capacity) {
        currentTime = 0.0f;
        completedTime = false;
        ableToSpawn = true;
    }
}

void AIPathToFollow::WireOperations(engine::Wiring& wiring) {
    engine::Component::WireOperations(wiring);
    wiring.Add("CreatePoint", this, &AIPathToFollow::CreatePoint);
}
