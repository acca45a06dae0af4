#include "app/GameApp.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "app/InputDriver.h"
#include "app/RunSummary.h"
#include "app/window/WindowView.h"
#include "content/ContentRegistry.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneRegistry.h"
#include "online/FireBaseAuthentication.h"
#include "online/FirebaseAuthenticationManager.h"
#include "platform/AccountService.h"
#include "platform/AppLifecycle.h"
#include "platform/Browser.h"
#include "platform/Clock.h"
#include "platform/CompletionQueue.h"
#include "platform/DataFolder.h"
#include "platform/DataFolderLock.h"
#include "platform/DocumentDatabase.h"
#include "platform/HttpClient.h"
#include "platform/IdentityProviders.h"
#include "platform/Notifications.h"
#include "platform/Settings.h"

namespace app {

namespace {

constexpr const char* DocumentsFileName = "documents.sqlite";
constexpr const char* NotificationsFileName = "notifications.sqlite";
// Where a headless run's clock stands, so that a seeded run or a replay repeats on any day.
constexpr platform::LocalDateTime HeadlessDateTime = {2024, 1, 15, 12, 0, 0};
// What `gorvo --window` returns when no window can open, so that a caller can fall back.
constexpr int NoWindowExitCode = 3;

std::atomic<bool> interrupted{false};

void OnInterrupt(int) { interrupted = true; }

} // namespace

std::unique_ptr<platform::DocumentDatabase> OpenDocumentDatabase(const std::filesystem::path& dataDir,
                                                                 std::string* error) {
    auto database = platform::DocumentDatabase::Open(dataDir / DocumentsFileName, error);
    if (database) database->onError = [](const std::string& message) { engine::Log::Error(message); };
    return database;
}

int RunGame(const AppOptions& options) {
    // From the start, so that an interrupt during the set-up still ends in a save.
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
    // The scenes are known before anything else is touched: a start scene that none has is a bad
    // option.
    content::RegisterContent();
    if (options.scene && !engine::SceneRegistry::Find(*options.scene)) {
        std::fputs(OptionsErrorText({"no scene has build index " + std::to_string(*options.scene)}).c_str(), stderr);
        return 2;
    }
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

    // The window opens before the data folder is touched: a run that cannot have it changes nothing.
    std::unique_ptr<WindowView> view;
    if (options.view == AppOptions::View::Window ||
        (options.view == AppOptions::View::Auto && WindowView::DisplayAvailable())) {
        WindowView::Settings settings;
        settings.repeatable = options.screenshot.has_value();
        settings.showFrameRate = options.showFrameRate;
        view = WindowView::Open(settings, &error);
        if (!view) {
            std::fprintf(stderr, "gorvo: %s\n", error.c_str());
            return NoWindowExitCode;
        }
    }

    const std::filesystem::path dataDir = platform::DataFolder::Resolve(options.dataDir, &error);
    if (dataDir.empty()) {
        std::fprintf(stderr, "gorvo: %s\n", error.c_str());
        return 1;
    }
    // Held until the end of the run, after the last save.
    bool inUse = false;
    const auto lock = platform::DataFolderLock::Take(dataDir, &inUse, &error);
    if (!lock) {
        if (inUse) {
            std::fprintf(stderr, "gorvo: %s\n", error.c_str());
            return DataFolderInUseExitCode;
        }
        engine::Log::Warning(error + "; another gorvo on it would not be stopped");
    }
    if (platform::DataFolder::ReadableByOthers(dataDir)) {
        engine::Log::Warning("data folder " + dataDir.string() + " can be read by other users (chmod 700 it)");
    }
    std::vector<std::string> problems;
    platform::Settings::SetCurrent(platform::Settings::Load(dataDir / platform::DataFolder::SettingsFileName, &problems));
    // The problems name keys as read from the file.
    for (const std::string& problem : problems) engine::Log::Warning("settings.json: " + engine::Log::Escaped(problem));

    // The player's cloud document lives in the data folder; its deliveries run on the loop.
    auto database = OpenDocumentDatabase(dataDir, &error);
    if (!database) {
        std::fprintf(stderr, "gorvo: %s\n", error.c_str());
        return 1;
    }
    platform::DocumentDatabase::SetDefault(std::move(database));
    // The accounts file opens at the menu's dependency check, which hands the service to the game.
    auto accounts = std::make_shared<platform::AccountService>(dataDir);
    accounts->onError = [](const std::string& message) { engine::Log::Error(message); };
    platform::AccountService::SetDefault(std::move(accounts));
    platform::IdentityProviders::Configure(dataDir, platform::Settings::Current());
    // The reminders; without their file the game goes on and schedules none.
    auto notifications = platform::Notifications::Open(dataDir / NotificationsFileName, &error);
    if (!notifications) engine::Log::Warning(error);
    platform::Notifications::SetDefault(std::move(notifications));
    const platform::Settings& settings = platform::Settings::Current();
    platform::HttpClient::SetDefault(std::make_unique<platform::HttpClient>(
        platform::HttpClient::Limits{settings.httpConnectTimeoutSeconds, settings.httpTransferTimeoutSeconds}));
    if (view)
        platform::Clock::UseDevice();
    else
        platform::Clock::Set(HeadlessDateTime);

    engine::Random::InitState(options.seed);
    engine::Prefs::Open(dataDir / platform::DataFolder::PrefsFileName);

    int exitCode = 0;
    bool prefsSaved = true;
    {
        RunSummary summary;
        engine::Engine engine;
        engine.AddFramePoller([] { platform::DocumentDatabase::Default()->DeliverPending(); });
        engine.AddFramePoller([] { platform::CompletionQueue::DeliverPending(); });
        engine.AddFramePoller([] { platform::HttpClient::Default()->Poll(); });
        // Pages open in the desktop's browser; its openers are collected once they exit.
        auto browser = std::make_unique<platform::SystemBrowser>();
        platform::SystemBrowser& openers = *browser;
        platform::Browser::SetCurrent(std::move(browser));
        engine.AddFramePoller([&openers] { openers.Reap(); });
        engine.LoadScene(options.scene.value_or(content::MainMenuScene));

        if (view) {
            // A screenshot run only needs its last picture; it shows twice a second of game time.
            const bool everyFrame = !options.screenshot;
            engine.SetDrawCallback([&view, &engine, everyFrame] {
                if (everyFrame || engine.clock().frameCount % 30 == 0) view->Draw();
            });
        }
        const bool bounded = options.frames || options.seconds;
        // A person in the window plays on real frame times; a replay or a screenshot run keeps
        // the fixed delta, so that it repeats. Only a screenshot run goes as fast as it can.
        const bool realTime = view && !options.play && !options.screenshot;
        const bool paced = view ? !options.screenshot : !bounded;
        const double frameDelta = engine.options().frameDelta;
        const double pace = realTime ? 1.0 / view->RefreshRate() : frameDelta;
        using Clock = std::chrono::steady_clock;
        auto next = Clock::now();
        auto last = next;
        while (!interrupted && !engine.QuitRequested()) {
            const auto workStart = Clock::now();
            if (view && !view->PumpEvents()) break;
            if (options.frames && static_cast<long long>(engine.clock().frameCount) >= *options.frames) break;
            if (options.seconds && engine.clock().time >= *options.seconds - 1e-9) break;
            // A run left paused for good still ends, once that much real time has passed.
            if (options.seconds && engine.clock().timeScale == 0.0f && engine.clock().realTime >= *options.seconds) break;
            if (driver) driver->BeforeFrame(engine);
            const auto now = Clock::now();
            const double measured = std::chrono::duration<double>(now - last).count();
            last = now;
            if (realTime)
                engine.Frame(engine.clock().frameCount == 0 ? frameDelta : measured);
            else
                engine.Frame();
            summary.Observe(engine);
            if (view)
                view->CountFrame(engine.clock().frameCount == 1 ? frameDelta : measured,
                                 std::chrono::duration<double>(Clock::now() - workStart).count());
            if (paced) {
                // Keeps the frame rate instead of spinning (the display's wait may already have).
                next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(pace));
                if (next < Clock::now() - std::chrono::milliseconds(100)) next = Clock::now();
                std::this_thread::sleep_until(next);
            }
        }
        if (view && options.screenshot && !view->SaveScreenshot(*options.screenshot, &error)) {
            std::fprintf(stderr, "gorvo: %s\n", error.c_str());
            exitCode = 1;
        }
        // The final save comes before the summary, so that a failure is counted there; the
        // store stays open until after it, for the best score it shows.
        prefsSaved = engine::Prefs::Save();
        std::fputs(summary.Text(engine).c_str(), stdout);
    }
    // Left to write here: only what the engine's shutdown changed. After a failed final save
    // the run has failed already; trying again would only log past the summary.
    if (prefsSaved) prefsSaved = engine::Prefs::Close();
    platform::CompletionQueue::Clear();
    FireBaseAuthentication::Auth.reset();
    FireBaseAuthentication::App = false;
    FirebaseAuthenticationManager::MenuStartedOnce = false;
    platform::AccountService::SetDefault(nullptr);
    platform::IdentityProviders::Reset();
    platform::AppLifecycle::Reset();
    platform::DocumentDatabase::SetDefault(nullptr);
    platform::Notifications::SetDefault(nullptr);
    platform::HttpClient::SetDefault(nullptr);
    platform::Browser::SetCurrent(nullptr);
    return prefsSaved ? exitCode : PrefsNotSavedExitCode;
}

} // namespace app
