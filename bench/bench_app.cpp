// The real app in-process: its headless set-up (data folder, store, settings, content), then
// 600 s of the built-in player under a fixed seed, as `gorvo --headless --autoplay --seconds 600
// --seed 1` runs them. Its summary goes to /dev/null.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "app/GameApp.h"
#include "core/GlobalVariables.h"
#include "engine/Log.h"

namespace {

constexpr double RunSeconds = 600.0;
constexpr double FramesPerSecond = 60.0;

// Stdout goes to /dev/null while it lives.
class QuietStdout {
public:
    QuietStdout() {
        std::fflush(stdout);
        saved = ::dup(STDOUT_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) {
            ::dup2(null, STDOUT_FILENO);
            ::close(null);
        }
    }
    ~QuietStdout() {
        std::fflush(stdout);
        if (saved >= 0) {
            ::dup2(saved, STDOUT_FILENO);
            ::close(saved);
        }
    }
    QuietStdout(const QuietStdout&) = delete;
    QuietStdout& operator=(const QuietStdout&) = delete;

private:
    int saved = -1;
};

void BM_HeadlessAutoplay(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("gorvo-bench-app-" + std::to_string(::getpid()));
    app::AppOptions options;
    options.view = app::AppOptions::View::Headless;
    options.autoplay = true;
    options.seed = static_cast<std::uint64_t>(state.range(0));
    options.seconds = RunSeconds;
    options.dataDir = data;
    int exitCode = 0;
    for (auto _ : state) {
        // Each run starts as a first run on this device.
        state.PauseTiming();
        std::filesystem::remove_all(data);
        GlobalVariables::RestarVariables();
        state.ResumeTiming();
        QuietStdout quiet;
        exitCode = app::RunGame(options);
    }
    std::filesystem::remove_all(data);
    if (exitCode != 0) state.SkipWithError(("the run exited with " + std::to_string(exitCode)).c_str());
    const double runs = static_cast<double>(state.iterations());
    state.counters["x_real_time"] = benchmark::Counter(runs * RunSeconds, benchmark::Counter::kIsRate);
    state.counters["s_per_frame"] = benchmark::Counter(runs * RunSeconds * FramesPerSecond,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HeadlessAutoplay)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
