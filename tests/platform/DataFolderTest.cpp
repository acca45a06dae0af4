/*
 * Checks how the data folder is chosen, created and reported on when it cannot be made. The choice
 * depends on an override argument and two environment variables, so the fixture saves both
 * variables before a test and puts them back after it. Each test works below its own root in the
 * temporary directory and compares the returned path, the permission bits and the error text. The
 * environment belongs to the whole process, so these tests must not share it with threads that
 * read or change it.
 */
#include "platform/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using platform::DataFolder;

// Returns a copy, because a later setenv may invalidate the pointer from getenv. An unset variable
// gives nullopt and an empty one an empty string, so the restore can tell them apart.
std::optional<std::string> GetEnv(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void SetEnv(const char* name, const std::optional<std::string>& value) {
    if (value) ::setenv(name, value->c_str(), 1);
    else ::unsetenv(name);
}

// The mask drops the file type and keeps the permission, set-id and sticky bits. A failed stat
// gives 0, which matches none of the modes expected here.
unsigned ModeOf(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return 0;
    return info.st_mode & 07777u;
}

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and test name keep test processes running at the same time apart.
        // Clearing the folder first removes what an earlier run with the same id may have left.
        root = fs::temp_directory_path() / ("gorvo-datafolder-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(root);
        fs::create_directories(root);
        savedHome = GetEnv("HOME");
        savedXdg = GetEnv("XDG_DATA_HOME");
    }
    void TearDown() override {
        SetEnv("HOME", savedHome);
        SetEnv("XDG_DATA_HOME", savedXdg);
        fs::remove_all(root);
    }

    fs::path root;
    std::optional<std::string> savedHome;
    std::optional<std::string> savedXdg;
};

TEST_F(DataFolderTest, ChoosesOverrideThenAbsoluteXdgThenHome) {
    enum class Xdg { Unset, Empty, Absolute, Relative };
    struct Case {
        const char* name;
        bool withOverride;
        Xdg xdg;
        bool withHome;
        const char* expected; // below the test's root folder
    };
    const std::vector<Case> cases = {
        {"override wins", true, Xdg::Absolute, true, "custom/data"},
        {"override without HOME", true, Xdg::Unset, false, "custom/data"},
        {"absolute XDG_DATA_HOME", false, Xdg::Absolute, true, "xdg/gorvo-vigilon"},
        {"XDG_DATA_HOME without HOME", false, Xdg::Absolute, false, "xdg/gorvo-vigilon"},
        {"relative XDG_DATA_HOME is ignored", false, Xdg::Relative, true, "home/.local/share/gorvo-vigilon"},
        {"empty XDG_DATA_HOME is ignored", false, Xdg::Empty, true, "home/.local/share/gorvo-vigilon"},
        {"HOME fallback", false, Xdg::Unset, true, "home/.local/share/gorvo-vigilon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from an empty root; otherwise a folder made by an earlier row would be
        // found, and its creation and mode would go untested.
        fs::remove_all(root);
        fs::create_directories(root);
        SetEnv("HOME", c.withHome ? std::optional<std::string>((root / "home").string()) : std::nullopt);
        switch (c.xdg) {
        case Xdg::Unset: SetEnv("XDG_DATA_HOME", std::nullopt); break;
        case Xdg::Empty: SetEnv("XDG_DATA_HOME", ""); break;
        case Xdg::Absolute: SetEnv("XDG_DATA_HOME", (root / "xdg").string()); break;
        case Xdg::Relative: SetEnv("XDG_DATA_HOME", "relative-xdg"); break;
        }
        std::optional<fs::path> overrideDir;
        // Neither level exists yet, so the override also has to create its parent.
        if (c.withOverride) overrideDir = root / "custom" / "data";

        std::string error;
        fs::path folder = DataFolder::Resolve(overrideDir, &error);
        EXPECT_EQ(error, "");
        EXPECT_EQ(folder, root / c.expected);
        EXPECT_TRUE(fs::is_directory(folder));
        EXPECT_EQ(ModeOf(folder), 0700u);
        EXPECT_EQ(ModeOf(folder.parent_path()), 0700u); // parents made on the way are private too
        // A relative value would be resolved against the working directory, so a folder made by
        // mistake would show up there and not below root.
        EXPECT_FALSE(fs::exists("relative-xdg"));
    }
}

TEST_F(DataFolderTest, ExistingFolderIsUsedAsItIs) {
    const fs::path existing = root / "existing";
    fs::create_directory(existing);
    // 0750 differs from the 0700 that new folders get, so resetting the mode of an existing folder
    // would show.
    fs::permissions(existing, fs::perms(0750));
    std::ofstream(existing / "prefs.json") << "{}";

    std::string error;
    EXPECT_EQ(DataFolder::Resolve(existing, &error), existing);
    EXPECT_EQ(error, "");
    EXPECT_EQ(ModeOf(existing), 0750u);
    EXPECT_TRUE(fs::exists(existing / "prefs.json"));
}

TEST_F(DataFolderTest, ReportsWhatKeepsItFromMakingTheFolder) {
    const fs::path regular = root / "plain-file";
    std::ofstream(regular) << "not a folder";

    struct Case {
        const char* name;
        std::optional<fs::path> overrideDir;
        const char* mentioned;
    };
    const std::vector<Case> cases = {
        {"a regular file", regular, "plain-file"},
        {"below a regular file", regular / "inside", "plain-file"},
        {"no HOME", std::nullopt, "HOME"},
    };
    SetEnv("XDG_DATA_HOME", std::nullopt);
    // With both variables gone, the row without an override has nowhere left to look. The other
    // two rows fail on the override itself, whatever the environment holds.
    SetEnv("HOME", std::nullopt);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_EQ(DataFolder::Resolve(c.overrideDir, &error), fs::path());
        EXPECT_NE(error.find(c.mentioned), std::string::npos) << error;
        // The error pointer is optional: the same failure with null must still return an empty
        // path.
        EXPECT_EQ(DataFolder::Resolve(c.overrideDir, nullptr), fs::path());
    }
    EXPECT_TRUE(fs::is_regular_file(regular));
    std::ifstream in(regular);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "not a folder");
}

} // namespace
