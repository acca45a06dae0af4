/*
 * Runs the static Prefs store against real files in a folder made for each test. The usual path is
 * Open, some Set calls, then Save or Close, after which the result is checked from two sides: as
 * raw JSON through ReadEntries, and through the getters after another Open. The store is shared by
 * the whole process, so TearDown closes it before the next test. Later tests hand it damaged,
 * foreign or unreadable files, or block its writing, and use LogCapture to compare what it reports
 * with what is on disk.
 */
#include "engine/Prefs.h"

#include "engine/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/FileAccess.h"

namespace {

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using engine::Prefs;
using Json = nlohmann::json;

std::string ReadBytes(const fs::path& path) {
    // Binary mode leaves the bytes as they are. A file that cannot be opened reads as an empty
    // string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    // Replaces the old content whole. The stream closes on return, so the bytes are in the file
    // before the next call.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The file as another reader would see it, without going through the store.
Json ReadEntries(const fs::path& file) {
    // A missing file counts as an empty store, while a broken one gives null, so callers can tell
    // the two apart.
    if (!fs::exists(file)) return Json::object();
    // The last argument turns exceptions off: bad JSON comes back as a discarded value, caught on
    // the next line.
    Json root = Json::parse(ReadBytes(file), nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("entries")) return nullptr;
    return root["entries"];
}

// Lets floats be compared bit by bit, since == takes 0.0 and -0.0 for equal.
std::uint32_t Bits(float f) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    // Directory order is unspecified; callers expect one name or none, so they need no sorting.
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
}

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name keep test processes that run side by side out of each other's
        // files; what an earlier run left under the same name is removed first.
        folder = fs::temp_directory_path() /
                 ("gorvo-prefs-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / "prefs.json";
    }
    void TearDown() override {
        // Closing may still write pending changes, so it comes before the folder is removed. It
        // also leaves the next test a store that is tied to no file.
        Prefs::Close();
        fs::remove_all(folder);
    }

    fs::path folder;
    fs::path file;
};

TEST_F(PrefsTest, ValuesOfEachTypeSurviveReopen) {
    // Values that are easily lost in text: fractions without an exact decimal form, negative zero,
    // the smallest denormal, both limits, and infinities and NaN, for which JSON has no number.
    const std::vector<float> floats = {0.1f,
                                       -0.0f,
                                       1.0f / 3.0f,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::min(),
                                       std::numeric_limits<float>::max(),
                                       -std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity(),
                                       std::numeric_limits<float>::quiet_NaN()};
    const std::string text = "Vigil \"quoted\"\n\ttab \xC3\xBC\xE2\x82\xAC";

    Prefs::Open(file);
    Prefs::SetInt("Level", 7);
    Prefs::SetInt("level", -1); // keys are case-sensitive
    Prefs::SetInt("min", INT_MIN);
    Prefs::SetInt("max", INT_MAX);
    for (std::size_t i = 0; i < floats.size(); ++i) Prefs::SetFloat("f" + std::to_string(i), floats[i]);
    Prefs::SetString("name", text);
    Prefs::SetString("empty", "");
    Prefs::Save();
    Prefs::Close();

    Json entries = ReadEntries(file);
    EXPECT_EQ(entries["Level"], Json({{"int", 7}}));
    // Compared as float, because the parser holds a double and 0.1f is not the double 0.1.
    EXPECT_EQ(entries["f0"]["float"].get<float>(), 0.1f);
    EXPECT_EQ(entries["name"], Json({{"string", text}}));

    Prefs::Open(file);
    EXPECT_EQ(Prefs::GetInt("Level"), 7);
    EXPECT_EQ(Prefs::GetInt("level"), -1);
    EXPECT_EQ(Prefs::GetInt("min"), INT_MIN);
    EXPECT_EQ(Prefs::GetInt("max"), INT_MAX);
    for (std::size_t i = 0; i < floats.size(); ++i) {
        SCOPED_TRACE("float " + std::to_string(i));
        // The default 42 is not among the stored values, so a lost key shows up as a mismatch.
        float back = Prefs::GetFloat("f" + std::to_string(i), 42.0f);
        // NaN is unequal even to itself, so only its being NaN is checked, not its bits.
        if (std::isnan(floats[i])) EXPECT_TRUE(std::isnan(back));
        else EXPECT_EQ(Bits(back), Bits(floats[i]));
    }
    EXPECT_EQ(Prefs::GetString("name"), text);
    EXPECT_TRUE(Prefs::HasKey("empty"));
    // An empty string is a stored value, so the default must not take its place.
    EXPECT_EQ(Prefs::GetString("empty", "default"), "");
    EXPECT_FALSE(Prefs::HasKey("LEVEL"));
    EXPECT_EQ(Prefs::GetInt("LEVEL", 99), 99);

    Prefs::DeleteAll();
    Prefs::Close();
    Prefs::Open(file);
    EXPECT_FALSE(Prefs::HasKey("Level"));
    // An empty object here means that nothing is stored, whether the file is there without entries
    // or not there at all.
    EXPECT_EQ(ReadEntries(file), Json::object());
}

TEST_F(PrefsTest, AnotherProcessSeesWhatAChildSaved) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit, so it neither returns into gtest nor runs the exit handlers
    // it inherited from the parent.
    if (child == 0) {
        Prefs::Open(file);
        Prefs::SetInt("coins", 250);
        Prefs::SetFloat("volume", 0.75f);
        Prefs::SetString("player", "Ana");
        Prefs::Save();
        ::_exit(0); // no Close: the explicit Save alone must have reached the disk
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit code has a meaning only if the child exited normally, so that is tested first.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    Prefs::Open(file);
    EXPECT_EQ(Prefs::GetInt("coins"), 250);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.75f);
    EXPECT_EQ(Prefs::GetString("player"), "Ana");
}

TEST_F(PrefsTest, ChangesReachTheFileOnlyOnSaveOrClose) {
    Prefs::Open(file);
    Prefs::SetInt("a", 1);
    EXPECT_FALSE(ReadEntries(file).contains("a"));
    Prefs::Save();
    EXPECT_EQ(ReadEntries(file)["a"], Json({{"int", 1}}));

    Prefs::SetInt("b", 2);
    Prefs::DeleteKey("a");
    // Both changes are still pending: the file shows the old a and no b until Close writes them
    // together.
    EXPECT_FALSE(ReadEntries(file).contains("b"));
    EXPECT_TRUE(ReadEntries(file).contains("a"));
    Prefs::Close();
    EXPECT_EQ(ReadEntries(file), Json({{"b", {{"int", 2}}}}));
}

TEST_F(PrefsTest, SaveWritesOnlyAfterAChange) {
    Prefs::Open(file);
    Prefs::SetInt("b", 2);
    Prefs::SetFloat("z", 0.0f);
    Prefs::Save();

    // Replace the file behind the store's back: a Save that writes would overwrite this marker.
    const std::string marker = R"({"format": 1, "entries": {"marker": {"int": 1}}})";
    WriteBytes(file, marker);
    Prefs::Save();
    // Setting the value a key already has and deleting an absent key are not changes, so the Save
    // after them must leave the marker alone.
    Prefs::SetInt("b", 2);
    Prefs::DeleteKey("absent");
    Prefs::Save();
    EXPECT_EQ(ReadBytes(file), marker);

    Prefs::SetFloat("z", -0.0f); // equal by ==, yet a different value
    Prefs::Save();
    Json entries = ReadEntries(file);
    // Save writes out the store as held in memory and does not merge with the file, so the marker
    // is gone.
    EXPECT_FALSE(entries.contains("marker"));
    EXPECT_TRUE(std::signbit(entries["z"]["float"].get<double>()));
}

TEST_F(PrefsTest, SettingAnotherTypeReplacesTheKey) {
    Prefs::Open(file);
    Prefs::SetInt("k", 5);
    // Getters do not convert: the int 5 asked for as a float gives the default, not 5.0.
    EXPECT_EQ(Prefs::GetFloat("k", -1.0f), -1.0f);
    EXPECT_EQ(Prefs::GetString("k", "none"), "none");

    Prefs::SetFloat("k", 0.5f);
    EXPECT_EQ(Prefs::GetInt("k", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("k"), 0.5f);

    Prefs::SetString("k", "x");
    EXPECT_EQ(Prefs::GetFloat("k", 9.0f), 9.0f);
    EXPECT_EQ(Prefs::GetInt("k", 9), 9);
    EXPECT_EQ(Prefs::GetString("k"), "x");
    Prefs::Close();

    // One key holds one value of one type, so the earlier int and float leave nothing behind in
    // the file.
    EXPECT_EQ(ReadEntries(file), Json({{"k", {{"string", "x"}}}}));
    Prefs::Open(file);
    EXPECT_EQ(Prefs::GetInt("k", 3), 3);
    EXPECT_EQ(Prefs::GetString("k"), "x");
}

TEST_F(PrefsTest, BeforeOpenTheStoreLivesInMemoryOnly) {
    LogCapture capture;
    Prefs::SetInt("a", 4);
    EXPECT_EQ(Prefs::GetInt("a"), 4);
    // Without an open file, Save and Close pass silently: no log line and no file.
    Prefs::Save();
    Prefs::Close();
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_TRUE(FilesIn(folder).empty());
}

TEST_F(PrefsTest, FailedWriteLogsAndKeepsValuesForTheNextSave) {
    const fs::path later = folder / "later";
    const fs::path laterFile = later / "prefs.json";
    // The folder is not there yet, which makes the first Save fail; creating it later lets the
    // same Save succeed.
    Prefs::Open(laterFile);
    Prefs::SetInt("kept", 12);
    {
        LogCapture capture;
        EXPECT_FALSE(Prefs::Save());
        EXPECT_TRUE(capture.Contains(LogLevel::Error, laterFile.string()));
    }
    EXPECT_EQ(Prefs::GetInt("kept"), 12);

    fs::create_directory(later);
    LogCapture capture;
    // No value was set in between: the failed Save left its change pending, so this one writes 12.
    EXPECT_TRUE(Prefs::Save());
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_EQ(ReadEntries(laterFile)["kept"], Json({{"int", 12}}));
    // Neither the failed nor the successful save leaves a temporary file behind.
    EXPECT_EQ(FilesIn(later), std::vector<std::string>{"prefs.json"});
    EXPECT_TRUE(Prefs::Save());  // nothing left to write

    // Close says whether its final flush made it.
    Prefs::SetInt("lost", 1);
    // Taking the folder away again makes the flush inside Close fail, this time reported by its
    // return value.
    fs::remove_all(later);
    EXPECT_FALSE(Prefs::Close());
    Prefs::Open(file);
    Prefs::SetInt("kept", 13);
    EXPECT_TRUE(Prefs::Close());
    EXPECT_EQ(ReadEntries(file)["kept"], Json({{"int", 13}}));
}

TEST_F(PrefsTest, StaleTemporaryFileDoesNotDisturbOpen) {
    Prefs::Open(file);
    Prefs::SetInt("a", 1);
    Prefs::Close();
    // Cut-off JSON under a temporary name, as a process that ended in mid-save would leave it.
    // Open must ignore the content and also remove the file.
    WriteBytes(folder / "prefs.json.tmp-99999", "{\"format\": 1, \"entr");

    LogCapture capture;
    Prefs::Open(file);
    EXPECT_EQ(Prefs::GetInt("a"), 1);
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"prefs.json"});
}

// A child saves two alternating large contents in a loop and is SIGKILLed at seeded moments:
// the file must always hold one whole content, and the next Open must read it cleanly.
TEST_F(PrefsTest, KillDuringSaveNeverLeavesATornFile) {
    // Content 7 is 204800 times B followed by 7, content 8 the same length of A followed by 8. A
    // mix of two saves therefore has the wrong letters, or a number that disagrees with the
    // counter entry.
    auto content = [](int counter) {
        return std::string(200 * 1024, counter % 2 ? 'B' : 'A') + std::to_string(counter);
    };
    Prefs::Open(file);
    Prefs::SetString("blob", content(0));
    Prefs::SetInt("counter", 0);
    Prefs::Close();

    // The fixed seed repeats the delays, though where in a save the kill lands still depends on
    // scheduling.
    std::mt19937 random(20240611u);
    std::uniform_int_distribution<int> delayMicros(0, 20000);
    int lastCounter = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Through this pipe the child reports its first finished save. The parent waits for it, so
        // each round has at least one new content and the counter must grow.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            Prefs::Open(file);
            // Counts on from the last round. A failed read would start at -1000 and show up as a
            // counter that fell behind.
            int counter = Prefs::GetInt("counter", -1000);
            for (int i = 0; i < 100000; ++i) {
                ++counter;
                Prefs::SetString("blob", content(counter));
                Prefs::SetInt("counter", counter);
                Prefs::Save();
                if (i == 0) {
                    char byte = 1;
                    if (::write(ready[1], &byte, 1) != 1) ::_exit(2);
                }
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        char byte = 0;
        // The parent has closed its own writing end, so if the child dies early this read returns
        // 0 instead of waiting for good.
        ssize_t got = ::read(ready[0], &byte, 1);
        ::close(ready[0]);
        if (got == 1) std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        // The child is collected before its outcome is asserted, so a failed round leaves no
        // process behind.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_EQ(got, 1) << "the child never finished its first save";
        // Shows that the signal ended the child, not the end of its loop or an error exit.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        // Looks at the raw file before Open, which may move a file aside or clear up beside it.
        Json entries = ReadEntries(file);
        ASSERT_TRUE(entries.is_object()) << "the file does not parse";
        ASSERT_TRUE(entries["counter"].contains("int"));
        int counter = entries["counter"]["int"].get<int>();
        EXPECT_GT(counter, lastCounter);
        // The comparison sits inside EXPECT_TRUE, which keeps the 200 KB strings out of a failure
        // message.
        EXPECT_TRUE(entries["blob"] == Json({{"string", content(counter)}})) << "torn content";

        LogCapture capture;
        Prefs::Open(file);
        EXPECT_TRUE(capture.Lines().empty());
        EXPECT_EQ(Prefs::GetInt("counter", -1), counter);
        EXPECT_TRUE(Prefs::GetString("blob") == content(counter));
        Prefs::Close();
        // A kill in mid-save can leave a temporary file; after the Open nothing but the store
        // remains.
        EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"prefs.json"});
        lastCounter = counter;
    }
}

TEST_F(PrefsTest, UnreadableFileIsMovedAsideAndNeverOverwritten) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Whole files that the store must refuse, from bytes that are no JSON to valid JSON of an
    // unknown format. The first has an explicit length because it starts with a zero byte, which
    // would otherwise end the string.
    const std::vector<Case> cases = {
        {"binary garbage", std::string("\x00\xFF\xFE{\x01garbage\x9C", 13)},
        {"broken JSON", R"({"format": 1, "entries": {"a": {"int": 1})"},
        {"array", "[1, 2, 3]"},
        {"no entries", R"({"format": 1})"},
        {"entries not an object", R"({"format": 1, "entries": [1]})"},
        {"unknown format", R"({"format": 2, "entries": {}})"},
        {"empty file", ""},
    };
    // Every case uses the same store file, so each one finds the earlier copies beside it.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        WriteBytes(file, cases[i].bytes);
        fs::path aside = file;
        // The first copy gets the plain suffix, later ones a number: the case at index 3 goes to
        // prefs.json.unreadable.3, as the names before it are taken.
        aside += i == 0 ? std::string(".unreadable") : ".unreadable." + std::to_string(i);

        LogCapture capture;
        Prefs::Open(file);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, file.string()));
        EXPECT_TRUE(capture.Contains(LogLevel::Error, aside.string()));
        EXPECT_EQ(ReadBytes(aside), cases[i].bytes);
        EXPECT_FALSE(fs::exists(file));
        // Neither the a in the broken JSON nor the one saved in the round before may show up: the
        // store starts empty.
        EXPECT_FALSE(Prefs::HasKey("a"));

        // After the move the name is free, so the new store is saved as a normal file.
        Prefs::SetInt("a", static_cast<int>(i));
        Prefs::Close();
        EXPECT_EQ(ReadEntries(file)["a"], Json({{"int", i}}));
    }
    // Checked again once all cases are through, so a later move that replaced an earlier copy
    // would be noticed.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        fs::path aside = file;
        aside += i == 0 ? std::string(".unreadable") : ".unreadable." + std::to_string(i);
        EXPECT_EQ(ReadBytes(aside), cases[i].bytes) << cases[i].name;
    }
}

TEST_F(PrefsTest, BadEntriesAreKeptAsReadAndGoodOnesRead) {
    // Kept as text so that the same entries go into the file and into badEntries for comparison.
    // Some have the wrong type or shape, others the wrong range: 5000000000 is above the int limit
    // of 2147483647, and 1e300 above the float limit of about 3.4e38.
    const std::string bad = R"("textInt": {"int": "5"},
        "fractionInt": {"int": 5.5},
        "hugeInt": {"int": 5000000000},
        "hugeFloat": {"float": 1e300},
        "textFloat": {"float": "fast"},
        "numberString": {"string": 3},
        "bare": 7,
        "emptyEntry": {},
        "twoTypes": {"int": 1, "float": 2},
        "otherType": {"bool": true},
        "\u001b[2Jwiped": {"int": "x"})";
    const std::vector<std::string> badKeys = {"textInt", "fractionInt", "hugeInt", "hugeFloat", "textFloat",
                                              "numberString", "bare", "emptyEntry", "twoTypes", "otherType",
                                              "\x1b[2Jwiped"};
    WriteBytes(file, R"({"format": 1, "entries": {
        "goodInt": {"int": -3},
        "goodFloat": {"float": 2},
        "goodString": {"string": ""},
        )" + bad + "}}");
    const Json badEntries = Json::parse("{" + bad + "}");
    LogCapture capture;
    Prefs::Open(file);
    EXPECT_EQ(Prefs::GetInt("goodInt"), -3);
    // A whole number in the file is accepted for a float.
    EXPECT_EQ(Prefs::GetFloat("goodFloat"), 2.0f);
    EXPECT_TRUE(Prefs::HasKey("goodString"));
    for (const std::string& key : badKeys) {
        SCOPED_TRACE(key);
        // To callers a bad entry is absent: no key, and the default from each getter.
        EXPECT_FALSE(Prefs::HasKey(key));
        EXPECT_EQ(Prefs::GetInt(key, 41), 41);
        EXPECT_EQ(Prefs::GetFloat(key, 4.5f), 4.5f);
        EXPECT_EQ(Prefs::GetString(key, "none"), "none");
    }
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "hugeInt"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, file.string()));
    // A name read from the file never carries its control bytes into the log.
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "'\\x1b[2Jwiped'"));
    EXPECT_FALSE(capture.Contains("\x1b"));
    EXPECT_FALSE(capture.Contains(LogLevel::Error, ""));
    // Single bad entries cause warnings; the file as a whole stays in use and is not moved aside.
    EXPECT_FALSE(fs::exists(file.string() + ".unreadable"));

    // A save writes them back as they were read.
    Prefs::SetInt("goodInt", 4);
    ASSERT_TRUE(Prefs::Save());
    Json entries = ReadEntries(file);
    for (const auto& [key, entry] : badEntries.items()) EXPECT_EQ(entries[key], entry) << key;
    EXPECT_EQ(entries["goodInt"], Json({{"int", 4}}));
    // 11 bad entries and the 3 good ones, 14 in all.
    EXPECT_EQ(entries.size(), badKeys.size() + 3);

    // Set replaces one, DeleteKey removes one; the rest stay through a reopen.
    Prefs::SetInt("textInt", 5);
    Prefs::DeleteKey("bare");
    EXPECT_TRUE(Prefs::HasKey("textInt"));
    Prefs::Close();
    capture.Clear();
    Prefs::Open(file);
    EXPECT_EQ(Prefs::GetInt("textInt"), 5);
    // Of the 11 bad entries, textInt now holds a proper int and bare is deleted, which leaves 9.
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "kept 9 entries"));
    entries = ReadEntries(file);
    EXPECT_FALSE(entries.contains("bare"));
    EXPECT_EQ(entries["hugeInt"], badEntries["hugeInt"]);

    // DeleteAll also drops the entries that were merely kept, not just the readable ones.
    Prefs::DeleteAll();
    Prefs::Close();
    EXPECT_EQ(ReadEntries(file), Json::object());
}

TEST_F(PrefsTest, AFileOfAnotherKindIsMovedAsideWithoutWaitingOnIt) {
    struct Case {
        const char* name;
        void (*make)(const fs::path&);
        fs::file_type type;
    };
    // The lambdas capture nothing, so they convert to the plain function pointer in Case.
    const Case cases[] = {
        {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, fs::file_type::fifo},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }, fs::file_type::directory},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears away the copy moved aside in the previous round, so both cases expect the same
        // plain suffix.
        fs::remove_all(folder);
        fs::create_directories(folder);
        c.make(file);
        LogCapture capture;
        Prefs::Open(file); // a FIFO without a writer would block a plain open for good
        EXPECT_TRUE(capture.Contains(LogLevel::Error, file.string() + " (not a regular file); moved it to " +
                                                          file.string() + ".unreadable"));
        // Asks for the type without opening the entry, so a FIFO cannot block here either. The
        // type shows that the thing itself was moved.
        EXPECT_EQ(fs::symlink_status(file.string() + ".unreadable").type(), c.type);
        Prefs::SetInt("a", 1);
        EXPECT_TRUE(Prefs::Close());
        EXPECT_EQ(ReadEntries(file)["a"], Json({{"int", 1}}));
    }
}

// Permissions, I/O errors and a full descriptor table say nothing about the file: it stays as it
// is, and the run keeps its preferences in memory, so that no save replaces the store.
TEST_F(PrefsTest, AFileThatCannotBeReadIsLeftAloneAndNothingIsSaved) {
    const std::string stored = R"({"format": 1, "entries": {"coins": {"int": 250}}})";
    struct Case {
        const char* name;
        bool denied;          // no read permission (else no descriptor left)
        const char* reason;
    };
    const Case cases[] = {
        {"permission denied", true, "Permission denied"},
        {"no descriptor left", false, "Too many open files"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(file, stored);
        fs::permissions(file, c.denied ? fs::perms::none : fs::perms::owner_read | fs::perms::owner_write);
        LogCapture capture;
        {
            testing_support::WithoutFileAccessOverride asAnyUser;
            if (c.denied) {
                // Confirms the precondition: if this open succeeded, the case would not test a
                // denied read at all.
                int probe = ::open(file.c_str(), O_RDONLY);
                ASSERT_LT(probe, 0) << "the file can still be read";
            }
            // Filled in just for the descriptor case. It ends with this block, as the checks below
            // have to open files again.
            std::optional<testing_support::NoFreeDescriptors> full;
            if (!c.denied) full.emplace();
            Prefs::Open(file);
        }
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "Prefs: cannot read " + file.string() + " (" + c.reason +
                                                          "); it is left as it is and preferences will not be "
                                                          "saved in this run"));
        EXPECT_EQ(capture.Lines().size(), 1u);
        Prefs::SetInt("coins", 0);
        EXPECT_EQ(Prefs::GetInt("coins"), 0);
        // Save and Close report success although nothing is written: in this state there is no
        // store file to fail on.
        EXPECT_TRUE(Prefs::Save());
        EXPECT_TRUE(Prefs::Close());
        // Gives the permissions back so that the test can read the bytes, and the next round can
        // write the file again.
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(ReadBytes(file), stored);
        EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"prefs.json"});

        Prefs::Open(file);
        // Back to 250: the 0 set above lived in memory and ended with that Close.
        EXPECT_EQ(Prefs::GetInt("coins"), 250);
        Prefs::Close();
    }
}

// In a folder that others may write (--data-dir), a link or file planted at the temporary name
// is never written through: the save fails and whatever it points to stays as it is.
TEST_F(PrefsTest, ASaveNeverWritesThroughWhatIsPlantedAtItsTemporaryName) {
    const fs::path victim = folder / "victim";
    // The temporary name is the store's name with the process id added, so the test can occupy it
    // beforehand.
    const fs::path temporary = folder / ("prefs.json.tmp-" + std::to_string(::getpid()));
    Prefs::Open(file);
    for (bool link : {true, false}) {
        SCOPED_TRACE(link ? "link" : "file");
        WriteBytes(victim, "precious");
        if (link) fs::create_symlink(victim, temporary);
        else WriteBytes(temporary, "precious");
        // A different value in each round, 1 and then 2, so that Save has a change to write.
        Prefs::SetInt("n", link ? 1 : 2);
        LogCapture capture;
        EXPECT_FALSE(Prefs::Save());
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "cannot create " + temporary.string()));
        EXPECT_EQ(ReadBytes(victim), "precious");
        // In the link round this reads through to victim; in the file round it is the planted file
        // itself.
        EXPECT_EQ(ReadBytes(temporary), "precious");
        // Removes the link, not what it points to. The change is still pending, so the next Save
        // writes it without another Set.
        fs::remove(temporary);
        EXPECT_TRUE(Prefs::Save());
        EXPECT_EQ(ReadEntries(file)["n"], Json({{"int", link ? 1 : 2}}));
    }
}

} // namespace
