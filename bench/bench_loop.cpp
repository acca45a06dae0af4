// One frame of the loop with many hooked objects, and routine start and resume costs; beside
// them, in the same run, two yardsticks of this machine: a virtual call through a list of heap
// objects, and a pass over a dense array.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

using namespace engine;

namespace {

// The hooks do next to nothing, so the figure shows what the loop pays to reach and call them, not
// their own work.
struct Busy : Component {
    int frames = 0;
    int steps = 0;
    void OnFrame() override { ++frames; }
    void OnPhysicsStep() override { ++steps; }
};

// The routine never finishes, so one start gives a resume in every later frame. It suspends before
// it counts, so starting it adds nothing to resumes.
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
    // One frame runs before the timing, so that work done only in the first frame stays out of the
    // figure.
    engine.Frame(0.02);
    for (auto _ : state) engine.Frame(0.02);
    // A rate divides the count by the measured time, and the inversion turns it into seconds per
    // hook. With 1000 objects an iteration has 2000 hooks, so a frame of 20 us shows as 10n. The
    // cast comes first so that the whole product is computed in double and cannot overflow an int.
    state.counters["ns_per_hook"] = benchmark::Counter(static_cast<double>(state.iterations()) * objects * 2,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWith1000HookedObjects)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_StartRoutines(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // Every iteration gets a fresh engine, so routines do not pile up from one to the next.
        // Only the loop of starts is timed.
        state.PauseTiming();
        {
            Engine engine;
            auto& owner = GameObject::Create("owner").AddComponent<Waiter>();
            state.ResumeTiming();
            // Each call of Loop() makes a new coroutine, so its creation is part of the cost of a
            // start.
            for (int i = 0; i < count; ++i) owner.StartRoutine(owner.Loop());
            // The clock stops before the block closes, which keeps the engine's destruction out of
            // the time.
            state.PauseTiming();
        }
        // The clock has to run again when the iteration ends, because the next one begins by
        // pausing it.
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
        // Routines are dealt out in turn, so 10000 of them give each of the 100 owners 100.
        Waiter* owner = owners[static_cast<std::size_t>(i % 100)];
        owner->StartRoutine(owner->Loop());
    }
    engine.Frame(0.02);
    for (auto _ : state) engine.Frame(0.02);
    state.counters["ns_per_resume"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ResumeRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Two kinds of object, so that the calls stay virtual.
struct Ticking {
    // The list deletes its objects through this base, which needs a virtual destructor.
    virtual ~Ticking() = default;
    virtual void Tick() = 0;
};
struct Counting : Ticking {
    int ticks = 0;
    void Tick() override { ++ticks; }
};
struct Summing : Ticking {
    float total = 0.0f;
    void Tick() override { total += 0.5f; }
};

void BM_YardstickVirtualCallsThroughHeapList(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<Ticking>> list;
    std::vector<std::unique_ptr<int[]>> spacers;  // so that the objects do not lie side by side
    for (int i = 0; i < count; ++i) {
        // The kinds alternate, so the call's target changes at every element.
        if (i % 2) list.push_back(std::make_unique<Counting>());
        else list.push_back(std::make_unique<Summing>());
        // The spacers are kept until the end, since a freed one could be reused for the next
        // object and close the gap.
        spacers.push_back(std::make_unique<int[]>(16));
    }
    for (auto _ : state) {
        for (auto& object : list) object->Tick();
        // Makes the compiler treat the objects' memory as read here, so it cannot drop or merge
        // the writes of successive passes.
        benchmark::ClobberMemory();
    }
    state.counters["ns_per_call"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_YardstickVirtualCallsThroughHeapList)->Arg(1000)->Unit(benchmark::kMicrosecond);

struct Entity {
    Vector3 position;
    Vector3 velocity;
};

void BM_YardstickPassOverDenseEntities(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<Entity> entities(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) entities[static_cast<std::size_t>(i)].velocity = {1.0f, 0.0f, static_cast<float>(i % 7)};
    for (auto _ : state) {
        for (Entity& e : entities) e.position = e.position + e.velocity * 0.02f;
        benchmark::ClobberMemory();
    }
    state.counters["ns_per_entity"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_YardstickPassOverDenseEntities)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
