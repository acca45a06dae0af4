#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/navigation/LoopingPath.h"
#include "world/CarSpawnPoint.h"

// Fills the city with traffic from the scene's start, whatever the run state: every one to two
// seconds a random car template on a random looping path, under `carsParent`, until
// `maxCarsCount` cars were made. Cars are never removed. With no template or no path it makes
// nothing.
class CarsSpawnManager : public engine::Component {
public:
    std::vector<engine::Template> cars;
    std::vector<engine::Ref<engine::LoopingPath>> pathsToFollow;
    std::vector<engine::Ref<::CarSpawnPoint>> spawnPoints;  // collected by FillList; not used to spawn
    engine::Ref<engine::Transform> carsParent;
    std::int32_t maxCarsCount = 50;
    engine::Vector2 rangeToSpawn{1.0f, 2.0f};  // seconds between cars, both ends included
    std::int32_t currentCarsCount = 0;
    float currentTimeToSpawn = 0.0f;
    float currentRandomTime = 0.0f;
    std::int32_t randomPathIndex = 0;
    std::int32_t randomSpawnPoint = 0;  // not read

    static constexpr const char* CarTemplates[] = {
        "Cars/Car",   "Cars/Car 1", "Cars/Car 2", "Cars/Car 3", "Cars/Car 4",  "Cars/Car 5",
        "Cars/Car 6", "Cars/Car 7", "Cars/Car 8", "Cars/Car 9", "Cars/Car 10", "Cars/Car 11",
    };

    // Developer action: every path and every spawn marker of the scene, and the twelve car
    // templates in order; one that does not load is left out with a warning naming it.
    void FillList();

    void OnFirstFrame() override;
    void OnPhysicsStep() override;

protected:
    void WireOperations(engine::Wiring& wiring) override;
};
