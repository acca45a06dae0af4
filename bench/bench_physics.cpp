// One physics step of a moving crowd: every member is a capsule on a kinematic body that walks
// a small circle, half of them carry a trigger weapon, a few are loose balls resting on the
// floor. The crowd keeps its density as it grows, so the contacts per member stay about the
// same and a step should cost about the same per collider at 1,000 and at 4,000.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

struct Wanderer : Component {
    Vector3 home;
    float phase = 0.0f;
    void OnPhysicsStep() override {
        phase += 0.05f;
        transform().SetPosition(home + Vector3{std::cos(phase), 0.0f, std::sin(phase)} * 0.4f);
    }
};

struct Counter : Component {
    long events = 0;
    void OnTriggerEnter(Collider&) override { ++events; }
    void OnTriggerStay(Collider&) override { ++events; }
    void OnTriggerExit(Collider&) override { ++events; }
};

int BuildCrowd(int colliders) {
    std::mt19937 rng(42);
    std::uniform_real_distribution<float> jitter(-0.3f, 0.3f), phase(0.0f, 6.28f);
    const float spacing = 1.6f;
    // Each member brings 1.5 colliders on average (every other one has a weapon).
    const int members = colliders * 2 / 3;
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(members))));
    GameObject& floor = GameObject::Create("floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>().size = {side * spacing + 10.0f, 1.0f, side * spacing + 10.0f};
    int made = 1;
    for (int i = 0; i < members; ++i) {
        const Vector3 home{(i % side - side * 0.5f) * spacing + jitter(rng), 0.0f,
                           (i / side - side * 0.5f) * spacing + jitter(rng)};
        GameObject& member = GameObject::Create("member");
        if (i % 50 == 0) {
            // A loose ball resting on the floor.
            member.transform().SetPosition(home + Vector3{0, 0.4f, 0});
            member.AddComponent<SphereCollider>().radius = 0.4f;
            member.AddComponent<Rigidbody>();
            ++made;
            continue;
        }
        member.transform().SetPosition(home + Vector3{0, 0.9f, 0});
        auto& body = member.AddComponent<CapsuleCollider>();
        body.radius = 0.35f;
        body.height = 1.8f;
        member.AddComponent<Rigidbody>().isKinematic = true;
        auto& walk = member.AddComponent<Wanderer>();
        walk.home = home + Vector3{0, 0.9f, 0};
        walk.phase = phase(rng);
        member.AddComponent<Counter>();
        ++made;
        if (i % 2 == 0) {
            GameObject& weapon = GameObject::Create("weapon", &member.transform());
            weapon.transform().SetLocalPosition({0.6f, 0.2f, 0});
            auto& blade = weapon.AddComponent<SphereCollider>();
            blade.radius = 0.45f;
            blade.isTrigger = true;
            ++made;
        }
    }
    return made;
}

void BM_PhysicsStepOfACrowd(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    Engine engine;
    const int colliders = BuildCrowd(static_cast<int>(state.range(0)));
    engine.RunFrames(3);
    // A frame of 0.02 s runs exactly one physics step.
    for (auto _ : state) engine.Frame(0.02);
    state.counters["colliders"] = colliders;
    state.counters["contacts"] = static_cast<double>(engine.physics().ContactCount());
    state.counters["ns_per_collider"] = benchmark::Counter(static_cast<double>(state.iterations()) * colliders,
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PhysicsStepOfACrowd)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

// A ray cast across the crowd (the game casts a few per frame).
void BM_RaycastAcrossACrowd(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    Engine engine;
    BuildCrowd(static_cast<int>(state.range(0)));
    engine.RunFrames(3);
    float angle = 0.0f;
    long hits = 0;
    for (auto _ : state) {
        angle += 0.37f;
        const Vector3 dir{std::cos(angle), -0.02f, std::sin(angle)};
        hits += engine.physics().Raycast({0, 1, 0}, dir, nullptr, 30.0f, ~0, false);
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_RaycastAcrossACrowd)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
