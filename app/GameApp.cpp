#include "app/GameApp.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "content/ContentRegistry.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/core/Engine.h"
#include "online/FireBaseAuthentication.h"
#include "platform/AccountService.h"
#include "platform/DataFolder.h"
#include "platform/DocumentDatabase.h"
#include "platform/Settings.h"

namespace app {

namespace {

constexpr const char* DocumentsFileName = "documents.sqlite";

std::atomic<bool> interrupted{false};

void OnInterrupt(int) { interrupted = true; }

void PrintSummary(engine::Engine& engine) {
    const engine::Clock& clock = engine.clock();
    std::printf("\n== Gorvo Vigilon: headless run ==\n");
    std::printf("scene:        %d (%s)\n", engine.ActiveScene().buildIndex(), engine.ActiveScene().name().c_str());
    std::printf("frames:       %llu\n", static_cast<unsigned long long>(clock.frameCount));
    std::printf("game time:    %.2f s\n", clock.time);
    std::printf("physics steps %llu\n", static_cast<unsigned long long>(clock.physicsStepCount));
    std::printf("warnings:     %d\n", engine::Log::Count(engine::LogLevel::Warning));
    std::printf("errors:       %d\n", engine::Log::Count(engine::LogLevel::Error));
    for (const engine::LogLine& line : engine::Log::Problems(10))
        std::printf("  %s %s\n", line.level == engine::LogLevel::Error ? "error:  " : "warning:", line.text.c_str());
}

} // namespace

int RunGame(const AppOptions& options) {
    std::string error;
    const std::filesystem::path dataDir = platform::DataFolder::Resolve(options.dataDir, &error);
    if (dataDir.empty()) {
        std::fprintf(stderr, "gorvo: %s\n", error.c_str());
        return 1;
    }
    std::vector<std::string> problems;
    platform::Settings::SetCurrent(platform::Settings::Load(dataDir / platform::DataFolder::SettingsFileName, &problems));
    for (const std::string& problem : problems) engine::Log::Warning("settings.json: " + problem);

    // The player's cloud document lives in the data folder; its deliveries run on the loop.
    auto database = platform::DocumentDatabase::Open(dataDir / DocumentsFileName, &error);
    if (!database) {
        std::fprintf(stderr, "gorvo: %s\n", error.c_str());
        return 1;
    }
    platform::DocumentDatabase::SetDefault(std::move(database));
    FireBaseAuthentication::Auth = std::make_shared<platform::AccountService>();

    engine::Random::InitState(options.seed);
    engine::Prefs::Open(dataDir / platform::DataFolder::PrefsFileName);
    content::RegisterContent();

    {
        engine::Engine engine;
        engine.AddFramePoller([] { platform::DocumentDatabase::Default()->DeliverPending(); });
        engine.LoadScene(content::MainMenuScene);

        std::signal(SIGINT, OnInterrupt);
        std::signal(SIGTERM, OnInterrupt);
        const bool bounded = options.frames || options.seconds;
        const double frameDelta = engine.options().frameDelta;
        auto next = std::chrono::steady_clock::now();
        while (!interrupted && !engine.QuitRequested()) {
            if (options.frames && static_cast<long long>(engine.clock().frameCount) >= *options.frames) break;
            if (options.seconds && engine.clock().time >= *options.seconds - 1e-9) break;
            engine.Frame();
            if (!bounded) {
                // An open-ended headless run keeps the frame rate instead of spinning.
                next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(frameDelta));
                std::this_thread::sleep_until(next);
            }
        }
        PrintSummary(engine);
    }
    engine::Prefs::Close();
    platform::DocumentDatabase::SetDefault(nullptr);
    return 0;
}

} // namespace app
