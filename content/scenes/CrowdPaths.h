#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"

class AIPathToFollow;
class EnemiesSpawn;

namespace engine {
class Transform;
}

namespace content {

// A crowd spawn path as a scene lays it out: where the path object stands, its route in walking
// order and its escape point, all world positions.
struct CrowdPath {
    engine::Vector3 origin;
    std::vector<engine::Vector3> route;
    engine::Vector3 escape;
};

// The path object named `name` under `parent`, its route points as its children and its escape
// point beside it.
AIPathToFollow& BuildCrowdPath(const std::string& name, const CrowdPath& data, int capacity, engine::Transform& parent);

// Gives `spawner` the crowd's eight templates, each with its kind.
void AddCrowdTemplates(EnemiesSpawn& spawner);

} // namespace content
