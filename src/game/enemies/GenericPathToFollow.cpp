/*
 * Grows the destination list by creating child objects, an action also registered by name.
 */
#include "enemies/GenericPathToFollow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void GenericPathToFollow::CreatePoint() {
    engine::GameObject& point = engine::GameObject::Create("Path Point", &transform());
    // Local zero puts the point exactly on this object, its parent.
    point.transform().SetLocalPosition(engine::Vector3::Zero());
    genericPaths.emplace_back(point.transform());
}

void GenericPathToFollow::WireOperations(engine::Wiring& wiring) {
    engine::Component::WireOperations(wiring);
    wiring.Add("CreatePoint", this, &GenericPathToFollow::CreatePoint);
}
