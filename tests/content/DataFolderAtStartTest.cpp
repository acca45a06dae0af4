// The game's executable against a real data folder holding bad files, and two games on one folder.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "app/GameApp.h"
#include "platform/DataFolderLock.h"
#include "support/FileAccess.h"

namespace {

namespace fs = std::filesystem;

std::string FileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& file, const std::string& bytes) {
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
}

fs::path DataFolder(const std::string& name) {
    // One per process: test runs of several checkouts may share the temporary folder.
    const fs::path folder = fs::path(::testing::TempDir()) / ("gorvo-start-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all);
    return folder;
}

// Starts the game's executable with its output (stdout and stderr) going to `output`.
// `asAnyUser`: without the capabilities that let root read past file permissions.
pid_t StartGorvo(const std::vector<std::string>& arguments, const fs::path& output, bool asAnyUser = false) {
    const pid_t child = ::fork();
    if (child != 0) return child;
    const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0 || ::dup2(fd, 1) < 0 || ::dup2(fd, 2) < 0) ::_exit(126);
    if (asAnyUser) testing_support::DropFileAccessOverrideForPrograms();
    std::vector<char*> argv{const_cast<char*>(GORVO_EXECUTABLE)};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(GORVO_EXECUTABLE, argv.data());
    ::_exit(127);
}

// The exit code, or -1 when the program did not exit by itself.
int WaitFor(pid_t child) {
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void RunSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The built-in player logs in on a fresh data folder, and the log-in method is saved at once.
const std::vector<std::string> SavingRun = {"--headless", "--autoplay", "--seconds", "10"};
const std::vector<std::string> ShortRun = {"--headless", "--frames", "5"};

} // namespace

TEST(DataFolderAtStart, BadFilesAreReportedAndLeftAsTheyWere) {
    struct Case {
        const char* name;
        const char* file;                             // the bad file, in the data folder
        std::function<void(const fs::path&)> make;    // makes it
        std::vector<std::string> run;
        bool asAnyUser;
        int exitCode;
        std::string says;                             // in the output
        bool unchanged;                               // the file is byte for byte what it was
        std::function<void(const fs::path&)> then = nullptr;  // more checks, on the data folder
    };
    auto text = [](std::string bytes) { return [bytes](const fs::path& file) { WriteFile(file, bytes); }; };
    const std::string wrongTyped = R"({"format": 1, "entries": {"volume": {"float": 0.5}, "odd": {"int": "x"}, )"
                                   R"("wide": {"int": 5000000000}}})";
    // The saved store holds what the run saved and, as they were, the entries it could not read.
    auto keptAndSaved = [](const fs::path& data) {
        const auto entries = nlohmann::json::parse(FileBytes(data / "prefs.json"), nullptr, false)["entries"];
        EXPECT_EQ(entries["odd"], nlohmann::json({{"int", "x"}})) << entries;
        EXPECT_EQ(entries["wide"], nlohmann::json({{"int", 5000000000}})) << entries;
        EXPECT_EQ(entries["volume"], nlohmann::json({{"float", 0.5}})) << entries;
        EXPECT_TRUE(entries.contains("LoginMethod")) << "the run saved nothing: " << entries;
    };
    auto keptAside = [](const fs::path& data) {
        EXPECT_EQ(fs::symlink_status(data / "prefs.json.unreadable").type(), fs::file_type::fifo);
    };
    const std::vector<Case> cases = {
        {"settings: huge number", "settings.json", text("1e999"), ShortRun, false, 0,
         "is not valid JSON (near byte 5); using defaults", true},
        {"settings: huge negative number", "settings.json", text("-1e999"), ShortRun, false, 0,
         "is not valid JSON (near byte 6); using defaults", true},
        {"settings: huge number beside a key", "settings.json", text(R"({"k":"v","x":1e999})"), ShortRun, false, 0,
         "is not valid JSON (near byte 18); using defaults", true},
        {"settings: a key that moves the terminal", "settings.json", text("{\"\\u001b[2Jgone\": \"v\"}"), ShortRun,
         false, 0, "unknown setting '\\x1b[2Jgone'", true},
        {"settings: readable by others", "settings.json",
         [](const fs::path& file) {
             WriteFile(file, "{}");
             fs::permissions(file, fs::perms(0644));
         },
         ShortRun, false, 0, "can be read by other users, though it holds keys (chmod 600 it)", true},
        {"prefs: a FIFO", "prefs.json", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
         ShortRun, false, 0, "(not a regular file); moved it to", false, keptAside},
        {"prefs: unreadable", "prefs.json",
         [](const fs::path& file) {
             WriteFile(file, R"({"format": 1, "entries": {"HPPoints": {"int": 0}}})");
             fs::permissions(file, fs::perms::none);
         },
         SavingRun, true, 0, "(Permission denied); it is left as it is and preferences will not be saved", true},
        {"prefs: a wrong-typed entry", "prefs.json", text(wrongTyped), ShortRun, false, 0,
         "kept 2 entries of an unknown type", true},
        {"prefs: a wrong-typed entry, saved", "prefs.json", text(wrongTyped), SavingRun, false, 0,
         "kept 2 entries of an unknown type", false, keptAndSaved},
        {"documents: no key", "documents.sqlite",
         [](const fs::path& file) { RunSql(file, "CREATE TABLE documents (collection TEXT, id TEXT, data TEXT)"); },
         ShortRun, false, 1, "the documents table has an unexpected layout", true},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path data = DataFolder("bad-" + std::to_string(index++));
        const fs::path file = data / c.file;
        c.make(file);
        const std::string before = fs::is_regular_file(file) ? FileBytes(file) : "";
        std::vector<std::string> arguments = c.run;
        arguments.insert(arguments.end(), {"--data-dir", data.string()});
        const fs::path output = data.parent_path() / (data.filename().string() + ".out");

        EXPECT_EQ(WaitFor(StartGorvo(arguments, output, c.asAnyUser)), c.exitCode);
        const std::string printed = FileBytes(output);
        EXPECT_NE(printed.find(c.says), std::string::npos) << printed;
        EXPECT_EQ(printed.find('\x1b'), std::string::npos) << "a control byte reached the output";
        std::error_code missing;
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, missing);
        if (c.unchanged) {
            EXPECT_TRUE(FileBytes(file) == before) << "the file changed";
        }
        if (c.then) c.then(data);
        fs::remove(output);
    }
}


TEST(DataFolderAtStart, AFolderOthersCanReadIsUsedWithAWarning) {
    const fs::path data = DataFolder("open-folder");
    fs::permissions(data, fs::perms(0755));
    const fs::path output = fs::path(data.string() + ".out");
    EXPECT_EQ(WaitFor(StartGorvo({"--headless", "--frames", "2", "--data-dir", data.string()}, output)), 0);
    EXPECT_NE(FileBytes(output).find("data folder " + data.string() + " can be read by other users (chmod 700 it)"),
              std::string::npos)
        << FileBytes(output);
    EXPECT_EQ(fs::status(data).permissions(), fs::perms(0755));
}

// Two games on one data folder would each keep the store in memory, and the last save would win.
TEST(DataFolderAtStart, ASecondGameOnAFolderInUseIsRefusedAndTheFirstSavesWhole) {
    const fs::path data = DataFolder("second");
    const fs::path firstOutput = fs::path(data.string() + "-1.out");
    const fs::path secondOutput = fs::path(data.string() + "-2.out");
    const std::string stored = R"({"format": 1, "entries": {"HPPoints": {"int": 77}, "odd": {"int": "x"}}})";
    WriteFile(data / "prefs.json", stored);

    // The first runs until it is told to stop. It makes its database once it holds the folder;
    // only then may the test look at the lock, or it could take it in the first one's place.
    const pid_t first = StartGorvo({"--headless", "--data-dir", data.string()}, firstOutput);
    for (int attempt = 0; attempt < 600 && !fs::exists(data / "documents.sqlite-wal"); ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    bool inUse = false;
    ASSERT_EQ(platform::DataFolderLock::Take(data, &inUse, nullptr), nullptr);
    ASSERT_TRUE(inUse) << FileBytes(firstOutput);
    const std::string documents = FileBytes(data / "documents.sqlite");

    EXPECT_EQ(WaitFor(StartGorvo({"--headless", "--autoplay", "--seed", "2", "--seconds", "60", "--data-dir",
                                  data.string()},
                                 secondOutput)),
              app::DataFolderInUseExitCode);
    EXPECT_EQ(FileBytes(secondOutput), "gorvo: the data folder " + data.string() +
                                           " is in use by another gorvo; quit that one first, or give another "
                                           "folder with --data-dir\n");
    EXPECT_EQ(FileBytes(data / "prefs.json"), stored);
    EXPECT_TRUE(FileBytes(data / "documents.sqlite") == documents);

    ::kill(first, SIGTERM);
    EXPECT_EQ(WaitFor(first), 0) << FileBytes(firstOutput);
    EXPECT_EQ(FileBytes(data / "prefs.json"), stored);
    EXPECT_FALSE(fs::exists(data / "prefs.json.unreadable"));

    // Once the first has quit, the folder is free again.
    EXPECT_NE(platform::DataFolderLock::Take(data, &inUse, nullptr), nullptr);
    EXPECT_FALSE(inUse);
    fs::remove(firstOutput);
    fs::remove(secondOutput);
}
