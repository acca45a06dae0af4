// One frame of the city with 100 enemies around the player, with the traffic's 50 cars driving
// and without any car: what the cars add to a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "CityCrowd.h"
#include "content/ContentRegistry.h"
#include "core/GlobalVariables.h"
#include "enemies/EnemiesSpawn.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/core/Engine.h"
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

    bench_support::PlaceCrowdAlongTheStreets(PlayerBehaviour::Instance()->transform().position(), Enemies);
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
