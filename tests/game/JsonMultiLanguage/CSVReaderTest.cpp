/*
 * Writes small tables to a temporary Data.csv and reads one column back, keyed by the first field
 * of each line. The resource is named without its extension. A read gives either the whole table,
 * header included, or nothing and a logged error, so callers never see part of a table.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "JsonMultiLanguage/CSVReader.h"
#include "engine/Log.h"
#include "support/TempAssets.h"

using testing_support::TempAssets;

namespace {

// The last line ends in a comma, so its Spanish field is present but empty, which is allowed.
const std::string GoodTable = "Key,English,Spanish\nPLAY,Play,Jugar\nWELCOME,Welcome,Bienvenido\nEMPTY,Shop,";

const CSVReader::Table GoodSpanish = {
    {"Key", "Spanish"}, {"PLAY", "Jugar"}, {"WELCOME", "Bienvenido"}, {"EMPTY", ""}};

} // namespace

TEST(CSVReader, ReadsTheLanguageColumnOfEveryLineHeaderIncluded) {
    TempAssets assets;
    // One final line break adds no row, and a CR is dropped only at the end of a line. In "A,,b,,"
    // column 1 is the empty field between the first two commas; the surplus fields do not matter.
    const struct {
        const char* name;
        std::string text;
        int column;
        CSVReader::Table expected;
    } cases[] = {
        {"spanish column", GoodTable, 2, GoodSpanish},
        {"key column", GoodTable, 0, {{"Key", "Key"}, {"PLAY", "PLAY"}, {"WELCOME", "WELCOME"}, {"EMPTY", "EMPTY"}}},
        {"final line break", GoodTable + "\n", 2, GoodSpanish},
        {"CR LF lines", "Key,English,Spanish\r\nPLAY,Play,Jugar\r\nWELCOME,Welcome,Bienvenido\r\nEMPTY,Shop,", 2, GoodSpanish},
        {"CR LF with a final one", "Key,English,Spanish\r\nPLAY,Play,Jugar\r\nWELCOME,Welcome,Bienvenido\r\nEMPTY,Shop,\r\n", 2, GoodSpanish},
        {"extra columns and empty fields", "K,E,S,X\nA,,b,,", 1, {{"K", "E"}, {"A", ""}}},
        {"a CR inside a line stays", "K,E\nA,x\ry", 1, {{"K", "E"}, {"A", "x\ry"}}},
    };
    for (const auto& c : cases) {
        // Every case overwrites the same file, so a reader that kept the text by name would fail
        // from the second case on.
        assets.Write("Data.csv", c.text);
        engine::LogCapture log;
        const auto table = CSVReader::ReadFile("Data", c.column);
        ASSERT_TRUE(table) << c.name;
        EXPECT_EQ(*table, c.expected) << c.name;
        EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "CSVReader")) << c.name;
    }
}

TEST(CSVReader, AnyBadLineFailsTheWholeReadWithAnError) {
    TempAssets assets;
    // A line is short when it lacks the requested column: "PLAY,Play" has columns 0 and 1 but not
    // 2. An empty line has no column 1, and a second final line break leaves such a line at the
    // end.
    const struct {
        const char* name;
        std::string text;
        int column;
    } cases[] = {
        {"duplicate key", "Key,English,Spanish\nPLAY,Play,Jugar\nPLAY,Play again,Otra vez", 2},
        {"short line", "Key,English,Spanish\nPLAY,Play\nSHOP,Shop,Tienda", 2},
        {"short last line", "Key,English,Spanish\nPLAY,Play,Jugar\nSHOP,Shop", 2},
        {"empty line in the middle", "Key,English,Spanish\n\nPLAY,Play,Jugar", 1},
        {"two final line breaks", "Key,English,Spanish\nPLAY,Play,Jugar\n\n", 1},
        {"an empty CR LF line", "Key,English,Spanish\r\n\r\nPLAY,Play,Jugar\r\n", 1},
        {"third language column of a two-language table", GoodTable, 3},
        {"empty text", "", 1},
        {"negative column", GoodTable, -1},
    };
    for (const auto& c : cases) {
        assets.Write("Data.csv", c.text);
        engine::LogCapture log;
        EXPECT_FALSE(CSVReader::ReadFile("Data", c.column)) << c.name;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Data")) << c.name;
    }
}

TEST(CSVReader, AMissingResourceFailsWithAnError) {
    TempAssets assets;
    // One capture spans both reads, so the count of 2 stands for one message each. A path that
    // climbs out with ".." fails just like a missing name.
    engine::LogCapture log;
    EXPECT_FALSE(CSVReader::ReadFile("Data", 1));
    EXPECT_FALSE(CSVReader::ReadFile("../Data", 1));
    EXPECT_EQ(log.CountOf("CSVReader"), 2);
}
