#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include <unistd.h>

#include "app/GameApp.h"
#include "engine/Log.h"
#include "platform/DocumentDatabase.h"

namespace {

std::filesystem::path WorkFolder(const std::string& name) {
    // One per process: test runs of several checkouts may share the temporary folder.
    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) / ("gorvo-app-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

int SummaryCount(const std::string& summary, const std::string& label) {
    std::smatch match;
    if (!std::regex_search(summary, match, std::regex("\n" + label + ": +([0-9]+)\n"))) return -1;
    return std::stoi(match[1]);
}

} // namespace

TEST(GameApp, AFailedFinalSaveIsCountedInTheSummaryAndFailsTheRun) {
    const std::filesystem::path data = WorkFolder("failed-save");
    // The store writes through "<file>.tmp-<pid>": a folder in its way, that Open cannot clear,
    // makes every save fail.
    std::filesystem::create_directories(data / ("prefs.json.tmp-" + std::to_string(::getpid())) / "in-the-way");

    app::AppOptions options;
    options.view = app::AppOptions::View::Headless;
    options.dataDir = data;
    options.autoplay = true;
    options.seconds = 10.0;  // the built-in player's log-in on a fresh folder saves its method
    ::testing::internal::CaptureStdout();
    const int exitCode = app::RunGame(options);
    const std::string summary = ::testing::internal::GetCapturedStdout();

    EXPECT_EQ(exitCode, app::PrefsNotSavedExitCode) << summary;
    ASSERT_NE(summary.find("Prefs: could not save"), std::string::npos) << "the run saved nothing\n" << summary;
    // The summary holds every error of the run, the final save's included.
    EXPECT_EQ(SummaryCount(summary, "errors"), engine::Log::Count(engine::LogLevel::Error)) << summary;
    std::filesystem::remove_all(data);
}

TEST(GameApp, TheDocumentDatabaseReportsToTheGamesLog) {
    const std::filesystem::path data = WorkFolder("documents");
    std::string error;
    auto database = app::OpenDocumentDatabase(data, &error);
    ASSERT_TRUE(database) << error;
    engine::LogCapture capture;
    database->QueryDescending("players", "not a field", 1, [](auto) {});
    database->DeliverPending();
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "document database: refused query field name 'not a field'"));
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 1);
    database.reset();
    std::filesystem::remove_all(data);
}
