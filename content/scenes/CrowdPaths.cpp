/*
 * Turns route data into path objects that crowd members can walk, and fills a spawner with the
 * crowd's templates.
 */
#include "content/scenes/CrowdPaths.h"

#include "content/templates/CrowdTemplates.h"
#include "enemies/AIPathToFollow.h"
#include "enemies/EnemiesSpawn.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

namespace content {

using namespace engine;

AIPathToFollow& BuildCrowdPath(const std::string& name, const CrowdPath& data, int capacity, Transform& parent) {
    GameObject& object = GameObject::Create(name, &parent);
    object.transform().SetPosition(data.origin);
    AIPathToFollow& path = object.AddComponent<AIPathToFollow>();
    path.capacity = capacity;
    for (Vector3 at : data.route) {
        GameObject& point = GameObject::Create("Path Point", &object.transform());
        // A world position, set after parenting, so the path object's own origin does not shift
        // the route. Points are added in the order of the data, which is the walking order.
        point.transform().SetPosition(at);
        path.PathPoints().emplace_back(point.transform());
    }
    GameObject& escape = GameObject::Create(name + "Escape", &parent);
    escape.transform().SetPosition(data.escape);
    path.SetEscapeTransform(escape.transform());
    return path;
}

void AddCrowdTemplates(EnemiesSpawn& spawner) {
    for (const char* path : CrowdTemplates) {
        const Template recipe = Template::Find(path);
        spawner.enemies.push_back(recipe);
        // The kind is the index of the template just pushed: the first gets 0, the second 1. This
        // holds only while the list starts empty and CrowdTemplates keeps the order of ObjectType.
        spawner.enemiesSpawnInformation.emplace_back(recipe, static_cast<::ObjectType>(spawner.enemies.size() - 1));
    }
}

} // namespace content
