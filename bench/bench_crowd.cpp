// One frame of the city with a crowd of 100 to 2,000 enemies in its streets, at the same density
// however large it is; finding them all; and one frame of an open ground where the crowd keeps
// the same density too.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "CityCrowd.h"
#include "content/ContentRegistry.h"
#include "content/templates/PlayerTemplates.h"
#include "core/GameController.h"
#include "core/GlobalVariables.h"
#include "enemies/AiBase.h"
#include "enemies/EnemiesSpawn.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "player/PlayerBehaviour.h"

using namespace engine;

namespace {

// Out of line, so that a profiler can single out the measured frames.
[[gnu::noinline]] void MeasuredFrame(Engine& engine) { engine.Frame(); }

const char* const Kinds[] = {"Characters/ElMouse", "Characters/Lady",    "Characters/Man",    "Characters/Vandal",
                             "Characters/OldMan",  "Characters/Nero01",   "Characters/Nero02", "Characters/TruckDriver"};

// The city with `count` enemies placed by hand, so that its size is the benchmark's and not the
// spawner's.
void LoadCityWithCrowd(Engine& engine, int count) {
    content::RegisterContent();
    GlobalVariables::RestarVariables();
    Random::InitState(11);
    engine.LoadScene(content::CityScene);
    engine.RunFrames(3);
    if (EnemiesSpawn* spawner = EnemiesSpawn::Instance()) spawner->SetAllowSpawn(false);
    bench_support::PlaceCrowdAtStreetDensity(PlayerBehaviour::Instance()->transform().position(), count);
    engine.RunFrames(10);
}

void BM_CityFrameWithCrowd(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    Engine engine;
    const int count = static_cast<int>(state.range(0));
    LoadCityWithCrowd(engine, count);
    for (auto _ : state) MeasuredFrame(engine);
    state.counters["enemies"] = count;
    state.counters["contacts"] = static_cast<double>(engine.physics().ContactCount());
}
BENCHMARK(BM_CityFrameWithCrowd)->Arg(100)->Arg(200)->Arg(400)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

// What the run's summary and the built-in player ask every frame.
void BM_FindAllEnemiesInCity(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    Engine engine;
    LoadCityWithCrowd(engine, static_cast<int>(state.range(0)));
    std::size_t found = 0;
    for (auto _ : state) {
        auto enemies = engine.FindAll<AiBase>();
        found = enemies.size();
        benchmark::DoNotOptimize(enemies.data());
    }
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_FindAllEnemiesInCity)->Arg(100)->Unit(benchmark::kMicrosecond);

// One enemy every 36 square units, on a square ground that grows with the crowd.
constexpr int OpenGroundScene = 91;
constexpr float AreaPerEnemy = 36.0f;
float groundSide = 60.0f;

void BuildOpenGround() {
    GameObject::Create("GameController").AddComponent<GameController>();
    GameObject& ground = GameObject::Create("Ground");
    ground.transform().SetPosition({0.0f, -0.5f, 0.0f});
    ground.AddComponent<BoxCollider>().size = {groundSide + 20.0f, 1.0f, groundSide + 20.0f};
    content::SpawnPlayerWithCamera({0.0f, 0.0f, 0.0f});
}

void BM_OpenGroundFrameAtConstantDensity(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    content::RegisterContent();
    SceneRegistry::Register(OpenGroundScene, "OpenGround", BuildOpenGround);
    GlobalVariables::RestarVariables();
    Random::InitState(11);
    const int count = static_cast<int>(state.range(0));
    groundSide = std::sqrt(AreaPerEnemy * static_cast<float>(count));
    Engine engine;
    engine.LoadScene(OpenGroundScene);
    engine.RunFrames(3);
    const float half = groundSide / 2.0f;
    for (int i = 0; i < count; ++i)
        Instantiate(Template::Find(Kinds[i % 8]), Vector3{Random::Range(-half, half), 0.0f, Random::Range(-half, half)});
    engine.RunFrames(10);
    for (auto _ : state) MeasuredFrame(engine);
    state.counters["enemies"] = count;
    state.counters["contacts"] = static_cast<double>(engine.physics().ContactCount());
}
BENCHMARK(BM_OpenGroundFrameAtConstantDensity)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
