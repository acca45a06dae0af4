/*
 * Backs two named editor operations that rebuild the point list from the hierarchy or add a child
 * to it.
 */
#include "world/CarPathToFollow.h"

#include "engine/core/GameObject.h"

void CarPathToFollow::FillList() {
    spawnPoint.Reset(&transform());
    pathToFollow.clear();
    for (engine::Transform* below : transform().GetDescendants(true)) pathToFollow.emplace_back(*below);
}

// The new point joins `pathToFollow` only at the next FillList.
void CarPathToFollow::CreatePathPoint() { engine::GameObject::Create("PathPoint", &transform()); }

void CarPathToFollow::WireOperations(engine::Wiring& wiring) {
    engine::Component::WireOperations(wiring);
    wiring.Add("FillList", this, &CarPathToFollow::FillList);
    wiring.Add("CreatePathPoint", this, &CarPathToFollow::CreatePathPoint);
}
