// One frame of the city with 100 enemies around the player, with the traffic's 50 cars driving
// and without any car: what the cars add to a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "content/ContentRegistry.h"
#include "content/templates/CrowdTemplates.h"
#include "core/GlobalVariables.h"
#include "enemies/EnemiesSpawn.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "player/PlayerBehaviour.h"
#include "world/Car.h"
#include "world/CarsSpawnManager.h"

using namespace engine;

namespace {

[[gnu::noinline]] void MeasuredFrame(Engine& engine) { engine.Frame(); }

constexpr int Enemies = 100;

void BM_CityFrameWithTraffic(benchmark::State& state) {
    const bool withCars = state.range(0) != 0;
    Log::SetEchoToStderr(false);
    content::RegisterContent();
    GlobalVariables::RestarVariables();
    Random::InitState(11);
    Engine engine;
    engine.LoadScene(content::CityScene);
    engine.RunFrames(3);
    if (EnemiesSpawn* spawner = EnemiesSpawn::Instance()) spawner->SetAllowSpawn(false);
    CarsSpawnManager* traffic = engine.FindAll<CarsSpawnManager>().front();
    if (withCars)
        traffic->rangeToSpawn = {0.0f, 0.0f};  // a car every physics step, all 50 within a second
    else
        traffic->maxCarsCount = 0;

    // The crowd along the streets around the player, as in the crowd's benchmark.
    const Vector3 centre = PlayerBehaviour::Instance()->transform().position();
    for (int i = 0; i < Enemies; ++i) {
        const float along = Random::Range(-60.0f, 60.0f);
        const float street = 26.0f * static_cast<float>(Random::Range(-2, 3));
        const Vector3 at = i % 2 ? Vector3{centre.x + along, 0.0f, centre.z + street}
                                 : Vector3{centre.x + street, 0.0f, centre.z + along};
        Instantiate(Template::Find(content::CrowdTemplates[i % 8]), at);
    }
    // Long enough for every car to have left its path's start and be driving or halted in traffic.
    engine.RunFrames(20 * 60);
    int driving = 0;
    for (const Car* car : engine.FindAll<Car>()) driving += car->drive ? 1 : 0;
    for (auto _ : state) MeasuredFrame(engine);
    state.counters["cars"] = static_cast<double>(engine.FindAll<Car>().size());
    state.counters["driving"] = driving;
    state.counters["enemies"] = Enemies;
    state.counters["contacts"] = static_cast<double>(engine.physics().ContactCount());
}
BENCHMARK(BM_CityFrameWithTraffic)
    ->ArgName("cars")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });

} // namespace

BENCHMARK_MAIN();
