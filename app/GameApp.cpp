#include "app/GameApp.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "app/InputDriver.h"
#include "app/RunSummary.h"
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

} // namespace

int RunGame(const AppOptions& options) {
    std::string error;
    std::unique_ptr<InputDriver> driver;
    if (options.play) {
        auto script = TouchScript::Load(*options.play, &error);
        if (!script) {
            std::fprintf(stderr, "gorvo: %s\n", error.c_str());
            return 2;
        }
        driver = std::make_unique<ScriptedPlayer>(std::move(*script));
    } else if (options.autoplay) {
        driver = std::make_unique<AutoPlayer>(options.seed);
    }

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
        RunSummary summary;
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
            // A run left paused for good still ends, once that much real time has passed.
            if (options.seconds && engine.clock().timeScale == 0.0f && engine.clock().realTime >= *options.seconds) break;
            if (driver) driver->BeforeFrame(engine);
            engine.Frame();
            if (!bounded) {
                // An open-ended headless run keeps the frame rate instead of spinning.
                next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(frameDelta));
                std::this_thread::sleep_until(next);
            }
        }
        std::fputs(summary.Text(engine).c_str(), stdout);
    }
    engine::Prefs::Close();
    platform::DocumentDatabase::SetDefault(nullptr);
    return 0;
}

} // namespace app
