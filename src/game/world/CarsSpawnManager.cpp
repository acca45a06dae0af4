/*
 * Accumulates time each physics step and, once it passes a randomly drawn interval, makes one car
 * at the transform of a random path and hands it that path. FillList gathers the lists that the
 * spawning draws from.
 */
#include "world/CarsSpawnManager.h"

#include <string>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "world/Car.h"

void CarsSpawnManager::FillList() {
    engine::Engine& engine = engine::Engine::Current();
    pathsToFollow.clear();
    for (engine::LoopingPath* path : engine.FindAll<engine::LoopingPath>()) pathsToFollow.emplace_back(*path);
    spawnPoints.clear();
    for (::CarSpawnPoint* point : engine.FindAll<::CarSpawnPoint>()) spawnPoints.emplace_back(*point);
    cars.clear();
    for (const char* path : CarTemplates) {
        const engine::Template car = engine::Resources::LoadTemplate(path);
        if (car)
            cars.push_back(car);
        else
            engine::Log::Warning(std::string("No car template at ") + path);
    }
}

// Without this first draw the interval would be 0 and a car would come on the first step.
void CarsSpawnManager::OnFirstFrame() { currentRandomTime = engine::Random::Range(rangeToSpawn.x, rangeToSpawn.y); }

void CarsSpawnManager::OnPhysicsStep() {
    currentTimeToSpawn += engine::Time::DeltaTime();
    if (!(currentTimeToSpawn > currentRandomTime) || currentCarsCount >= maxCarsCount) return;
    // Leaves the timer running, so a car is due at once when the lists are filled.
    if (cars.empty() || pathsToFollow.empty()) return;

    // The draws keep this order: interval, path, template.
    currentRandomTime = engine::Random::Range(rangeToSpawn.x, rangeToSpawn.y);
    // The result indexes the vector, so the upper end must stay excluded: 3 paths give 0 to 2.
    randomPathIndex = engine::Random::Range(0, static_cast<int>(pathsToFollow.size()));
    // Restarted before the checks below, so a path that is gone or a failed creation costs a whole
    // interval and no count.
    currentTimeToSpawn = 0.0f;
    const engine::Template& recipe = cars[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(cars.size())))];

    engine::LoopingPath* path = pathsToFollow[static_cast<std::size_t>(randomPathIndex)].Get();
    if (!path) return;
    engine::GameObject* created =
        engine::Instantiate(recipe, path->transform().position(), path->transform().rotation(), carsParent.Get());
    if (!created) return;
    if (::Car* car = created->GetComponent<::Car>()) {
        car->SetPathToFollow(*path);
        car->MoveCar();
    }
    ++currentCarsCount;
}

void CarsSpawnManager::WireOperations(engine::Wiring& wiring) {
    engine::Component::WireOperations(wiring);
    wiring.Add("FillList", this, &CarsSpawnManager::FillList);
}
