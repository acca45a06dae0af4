// One paint of the city as the window's main thread makes it at 1920x1080: the scene's
// triangles, lit, clipped and sorted (the geometry alone, no display needed).
#include <benchmark/benchmark.h>

#include "app/window/SceneRenderer.h"
#include "content/ContentRegistry.h"
#include "core/GlobalVariables.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/core/Engine.h"
#include "engine/rendering/Camera.h"

namespace {

void BM_WindowPaintOfTheCity(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    content::RegisterContent();
    GlobalVariables::RestarVariables();
    engine::Random::InitState(11);
    engine::Engine engine;
    engine.LoadScene(content::CityScene);
    engine.RunFrames(60);
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        state.SkipWithError("the city has no main camera");
        return;
    }
    std::size_t triangles = 0;
    for (auto _ : state) {
        auto painted = app::SceneRenderer::Paint(*camera, 1920, 1080);
        triangles = painted.size();
        benchmark::DoNotOptimize(painted.data());
    }
    state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_WindowPaintOfTheCity)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
