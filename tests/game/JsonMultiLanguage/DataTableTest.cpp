/*
 * Checks the shipped table against the key enumeration: line n must carry the name of enumeration
 * value n - 1 and two filled translations. The raw text is split here without CSVReader, whose
 * results are then compared with it.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "JsonMultiLanguage/CSVReader.h"
#include "JsonMultiLanguage/LocalizationKeys.h"
#include "engine/Resources.h"

namespace {

// A separator at the very end adds no empty part: "A,b," gives two parts, not three. A final line
// break therefore adds no line, and a row with an empty last field fails the count of 3.
std::vector<std::string> SplitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    return parts;
}

} // namespace

// The shipped table: both languages on every row, and the key enumeration in step with it.
TEST(DataTable, EveryRowHasBothLanguagesAndTheKeysFollowTheEnumeration) {
    const auto text = engine::Resources::LoadText("Data");
    ASSERT_TRUE(text);
    const std::vector<std::string> lines = SplitAt(*text, '\n');
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Key,English,Spanish");

    ASSERT_EQ(lines.size() - 1, LocalizationKeyNames.size());
    for (std::size_t row = 1; row < lines.size(); ++row) {
        const std::vector<std::string> fields = SplitAt(lines[row], ',');
        ASSERT_EQ(fields.size(), 3u) << lines[row];
        EXPECT_EQ(fields[0], LocalizationKeyName(static_cast<LocalizationKeys>(row - 1))) << row;
        EXPECT_FALSE(fields[1].empty()) << fields[0];
        EXPECT_FALSE(fields[2].empty()) << fields[0];
        // Lines are split at LF only, so a CR LF file would leave the CR on this field.
        EXPECT_NE(fields[2].back(), '\r') << fields[0];
    }

    for (int column : {1, 2}) {
        const auto table = CSVReader::ReadFile("Data", column);
        ASSERT_TRUE(table) << column;
        // The reader keeps the header as a row, so the sizes match without subtracting one.
        EXPECT_EQ(table->size(), lines.size());
    }
    EXPECT_EQ(CSVReader::ReadFile("Data", 2)->at("WELCOME"), SplitAt(lines[3], ',')[2]);
}
