// One frame of the loop with many hooked objects, and routine start and resume costs.
#include <benchmark/benchmark.h>

#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Routine.h"

using namespace engine;

namespace {

struct Busy : Component {
    int frames = 0;
    int steps = 0;
    void OnFrame() override { ++frames; }
    void OnPhysicsStep() override { ++steps; }
};

struct Waiter : Component {
    long resumes = 0;
    Routine Loop() {
        for (;;) {
            co_await NextFrame();
            ++resumes;
        }
    }
};

// A frame of 0.02 s: exactly one physics step, so each object gets two hooks.
void BM_FrameWith1000HookedObjects(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    Engine engine;
    const int objects = static_cast<int>(state.range(0));
    for (int i = 0; i < objects; ++i) GameObject::Create("o").AddComponent<Busy>();
    engine.Frame(0.02);
    for (auto _ : state) engine.Frame(0.02);
    state.counters["ns_per_hook"] = benchmark::Counter(static_cast<double>(state.iterations()) * objects * 2,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWith1000HookedObjects)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_StartRoutines(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        {
            Engine engine;
            auto& owner = GameObject::Create("owner").AddComponent<Waiter>();
            state.ResumeTiming();
            for (int i = 0; i < count; ++i) owner.StartRoutine(owner.Loop());
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.counters["ns_per_start"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StartRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Each frame resumes every routine once (no objects have hooks, so the frame is the resumes).
void BM_ResumeRoutines(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    const int count = static_cast<int>(state.range(0));
    Engine engine;
    std::vector<Waiter*> owners;
    for (int i = 0; i < 100; ++i) owners.push_back(&GameObject::Create("owner").AddComponent<Waiter>());
    for (int i = 0; i < count; ++i) {
        Waiter* owner = owners[static_cast<std::size_t>(i % 100)];
        owner->StartRoutine(owner->Loop());
    }
    engine.Frame(0.02);
    for (auto _ : state) engine.Frame(0.02);
    state.counters["ns_per_resume"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ResumeRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
