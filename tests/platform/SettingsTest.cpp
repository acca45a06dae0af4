/*
 * Checks what Settings::Load makes of a JSON settings file: the values it returns, the problems it
 * adds to the caller's list, and that it leaves the disk as it was. The fixture gives every test
 * an empty temporary folder; the test puts there what it needs, loads it and compares field by
 * field through one table of keys and member pointers. Problems may name the file or a key but
 * must not repeat a value, since the file holds keys.
 */
#include "platform/Settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using platform::Settings;

// The file's key for every field: the names are the contract with whoever writes the file.
struct Field {
    const char* key;
    // A pointer to member, so one loop can read the same field from two Settings objects.
    std::string Settings::*member;
};
const std::vector<Field> Fields = {
    {"scoreBackendBaseUrl", &Settings::scoreBackendBaseUrl},
    {"scoreBackendAppKey", &Settings::scoreBackendAppKey},
    {"connectivityProbeUrl", &Settings::connectivityProbeUrl},
    {"twinBackendBaseUrl", &Settings::twinBackendBaseUrl},
    {"twinBackendToken", &Settings::twinBackendToken},
    {"realtimeDatabaseUrl", &Settings::realtimeDatabaseUrl},
    {"newsPictureUrl", &Settings::newsPictureUrl},
    {"facebookPageUrl", &Settings::facebookPageUrl},
    {"instagramPageUrl", &Settings::instagramPageUrl},
    {"youtubeChannelUrl", &Settings::youtubeChannelUrl},
    {"googleWebClientId", &Settings::googleWebClientId},
    {"localizationTableUrl", &Settings::localizationTableUrl},
};

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Private to its owner, as a settings file should be.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    // Replaces the mode the umask left, often 0644; a file others can read would add a warning and
    // upset the tests that count problems.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
}

// Fields named in keep are skipped, so the caller has to check those itself.
void ExpectDefaults(const Settings& settings, const std::vector<std::string>& keep = {}) {
    const Settings defaults;
    for (const Field& field : Fields) {
        if (std::find(keep.begin(), keep.end(), field.key) != keep.end()) continue;
        EXPECT_EQ(settings.*field.member, defaults.*field.member) << field.key;
    }
}

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id plus test name keeps parallel processes apart; a folder left by an earlier
        // process with the same id is cleared first. The file itself is not created, which the
        // missing-file and folder tests rely on.
        folder = fs::temp_directory_path() / ("gorvo-settings-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / "settings.json";
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
    fs::path file;
};

TEST_F(SettingsTest, MissingFileGivesDefaults) {
    std::vector<std::string> problems;
    Settings settings = Settings::Load(file, &problems);
    EXPECT_TRUE(problems.empty());
    // Literal values pin the defaults themselves; ExpectDefaults compares with a default-built
    // Settings and would follow a changed default unnoticed.
    EXPECT_EQ(settings.connectivityProbeUrl, "https://www.google.com");
    for (const Field& field : Fields) {
        if (field.member != &Settings::connectivityProbeUrl) {
            EXPECT_EQ(settings.*field.member, "") << field.key;
        }
    }
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(SettingsTest, EveryKeyIsReadAndAbsentOnesKeepTheirDefault) {
    std::string all = "{";
    for (std::size_t i = 0; i < Fields.size(); ++i) {
        // Each field gets its own text, value-0 for the first, so a key wired to the wrong member
        // shows up.
        all += std::string(i ? "," : "") + "\"" + Fields[i].key + "\": \"value-" + std::to_string(i) + "\"";
    }
    all += "}";
    WriteBytes(file, all);
    std::vector<std::string> problems;
    Settings settings = Settings::Load(file, &problems);
    EXPECT_TRUE(problems.empty());
    for (std::size_t i = 0; i < Fields.size(); ++i) {
        EXPECT_EQ(settings.*Fields[i].member, "value-" + std::to_string(i)) << Fields[i].key;
    }

    WriteBytes(file, R"({"scoreBackendBaseUrl": "https://scores.test", "twinBackendToken": ""})");
    problems.clear();
    settings = Settings::Load(file, &problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(settings.scoreBackendBaseUrl, "https://scores.test");
    // twinBackendToken was given as an empty string, which equals its default, so it needs no
    // place in the keep list. Nothing of the first file may linger: connectivityProbeUrl must be
    // back at its default.
    ExpectDefaults(settings, {"scoreBackendBaseUrl"});
}

TEST_F(SettingsTest, UnusableFileGivesDefaultsAndOneProblem) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* says; // what the problem tells, "" for no check
    };
    // The byte named is the last one of the number: in {"k":"v","x":1e999} it fills bytes 14 to
    // 18, hence "near byte 18". The binary case passes its length because its text starts with a
    // zero byte, where a plain C string would end.
    const std::vector<Case> cases = {
        {"broken JSON", R"({"scoreBackendAppKey": "sekret-app-key", "twinBackendToken": )", "not valid JSON"},
        {"trailing garbage", R"({"twinBackendToken": "sekret-app-key"} sekret-app-key)", "not valid JSON"},
        {"array", R"(["sekret-app-key"])", "does not hold an object"},
        {"string", R"("sekret-app-key")", "does not hold an object"},
        {"binary", std::string("\x00\xFFsekret-app-key\x80", 18), "not valid JSON"},
        {"empty", "", "not valid JSON"},
        // Numbers beyond a double: the parser's own message would quote them.
        {"huge number", "1e999", "not valid JSON (near byte 5)"},
        {"huge negative number", "-1e999", "not valid JSON (near byte 6)"},
        {"huge number in an object", R"({"k":"v","x":1e999})", "not valid JSON (near byte 18)"},
        {"huge number beside a key", R"({"scoreBackendAppKey": "sekret-app-key", "x": [1, 4e99999]})", "not valid JSON"},
        {"huge whole number", "{\"x\": 1" + std::string(400, '0') + "}", "not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(file, c.bytes);
        std::vector<std::string> problems;
        Settings settings = Settings::Load(file, &problems);
        ExpectDefaults(settings);
        // An ASSERT, since the next lines read problems[0]; the trace tells which case ended the
        // test.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(file.string()), std::string::npos) << problems[0];
        EXPECT_NE(problems[0].find(c.says), std::string::npos) << problems[0];
        // Pieces of the contents that a quoting message would leak: the key, an exponent, the run
        // of zeros.
        for (const char* read : {"sekret", "e999", "00000"}) EXPECT_EQ(problems[0].find(read), std::string::npos) << problems[0];
        EXPECT_EQ(ReadBytes(file), c.bytes);
    }
}

TEST_F(SettingsTest, WrongValuesAndUnknownKeysAreNamedButNeverShown) {
    WriteBytes(file, R"({
        "scoreBackendAppKey": 98765432,
        "twinBackendToken": {"token": "hidden-token"},
        "connectivityProbeUrl": null,
        "mysteryKey": "hidden-value",
        "newsPictureUrl": "https://pictures.test/news.png"
    })");
    std::vector<std::string> problems;
    Settings settings = Settings::Load(file, &problems);
    EXPECT_EQ(settings.newsPictureUrl, "https://pictures.test/news.png");
    // One bad value does not spoil the rest: the number, object and null give way to defaults
    // while the good key is loaded.
    ExpectDefaults(settings, {"newsPictureUrl"});

    ASSERT_EQ(problems.size(), 4u);
    for (const char* key : {"'scoreBackendAppKey'", "'twinBackendToken'", "'connectivityProbeUrl'"}) {
        EXPECT_EQ(std::count_if(problems.begin(), problems.end(),
                                [&](const std::string& p) { return p.find(key) != std::string::npos; }),
                  1)
            << key;
    }
    EXPECT_NE(std::find(problems.begin(), problems.end(), "unknown setting 'mysteryKey'"), problems.end());
    for (const std::string& problem : problems) {
        for (const char* secret : {"98765432", "hidden", "null"}) {
            EXPECT_EQ(problem.find(secret), std::string::npos) << problem;
        }
    }
}

TEST_F(SettingsTest, AFileOthersCanReadIsUsedWithAWarning) {
    WriteBytes(file, R"({"scoreBackendAppKey": "sekret-app-key"})");
    for (fs::perms others : {fs::perms::group_read, fs::perms::others_read}) {
        // Mode 0640 in the first round and 0604 in the second: either read bit alone brings the
        // warning.
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | others);
        std::vector<std::string> problems;
        EXPECT_EQ(Settings::Load(file, &problems).scoreBackendAppKey, "sekret-app-key");
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0], "settings file " + file.string() +
                                   " can be read by other users, though it holds keys (chmod 600 it)");
    }
    // Mode 0620: write access for the group without read access brings no warning.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write);
    std::vector<std::string> problems;
    Settings::Load(file, &problems);
    EXPECT_TRUE(problems.empty());
}

TEST_F(SettingsTest, FolderInPlaceOfTheFileIsAProblem) {
    fs::create_directory(file);
    std::vector<std::string> problems;
    // Unlike a missing file, a folder at that path counts as a problem.
    ExpectDefaults(Settings::Load(file, &problems));
    EXPECT_EQ(problems.size(), 1u);
    EXPECT_TRUE(fs::is_directory(file));
}

} // namespace
