/*
 * Checks the JSON form of a leaderboard and the copy of it kept in the preferences. One three-row
 * board serves as the sample for both: first it is written and read back, then it is held by
 * VedivLeaderboards and saved under its key. Reading is expected to put defaults in place of parts
 * that do not fit instead of throwing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "engine/Prefs.h"
#include "online/Leaderboard.h"
#include "online/VedivLeaderboards.h"

namespace {

using nlohmann::ordered_json;

// The second row has an empty name, so the written form also shows that an empty name is kept as
// "" and not left out.
Leaderboard ThreeRows() {
    Leaderboard board;
    board.List = {{1, "Ana", 900}, {2, "", 600}, {3, "Bo", 300}};
    return board;
}

TEST(Leaderboard, WritesTheCacheFormAndReadsItBack) {
    ordered_json json = ThreeRows();
    EXPECT_EQ(json.dump(), R"({"LeaderboardType":0,"List":[{"GlobalRank":1,"DisplayName":"Ana","Score":900},)"
                           R"({"GlobalRank":2,"DisplayName":"","Score":600},{"GlobalRank":3,"DisplayName":"Bo","Score":300}]})");
    EXPECT_EQ(json.get<Leaderboard>(), ThreeRows());
    EXPECT_EQ(ordered_json(LeaderboardUser(0, "Me", 5)).dump(), R"({"GlobalRank":0,"DisplayName":"Me","Score":5})");
}

TEST(Leaderboard, ReadingToleratesMissingAndMistypedParts) {
    auto board = ordered_json::parse(R"({"LeaderboardType":"x","List":[{"GlobalRank":"1","Score":4},7,)"
                                     R"({"DisplayName":"Cy","Score":3000000000}]})")
                     .get<Leaderboard>();
    EXPECT_EQ(board.LeaderboardType, LeaderboardTypes::BestHPPoints);
    // The bare 7 is not an object and is dropped, while a row with a mistyped rank stays with rank
    // 0. Three entries therefore give two rows.
    ASSERT_EQ(board.List.size(), 2u);
    EXPECT_EQ(board.List[0], LeaderboardUser(0, "", 4));
    // 3000000000 does not fit an int and is clamped to 2147483647.
    EXPECT_EQ(board.List[1], LeaderboardUser(0, "Cy", 2147483647));
    // A List that is an object and not an array does not stop the type beside it from being read.
    EXPECT_EQ(ordered_json::parse(R"({"LeaderboardType":1,"List":{}})").get<Leaderboard>().LeaderboardType,
              LeaderboardTypes::MyHPPoints);
    EXPECT_TRUE(ordered_json::parse(R"([])").get<Leaderboard>().List.empty());
    EXPECT_EQ(ordered_json::parse(R"("row")").get<LeaderboardUser>(), LeaderboardUser());
}

TEST(VedivLeaderboards, SavesTheHeldBoardIntoTheStoredPreferences) {
    // The process id in the folder name keeps test runs at the same time from sharing one
    // preferences file.
    auto folder = std::filesystem::temp_directory_path() / ("gorvo_board_cache_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    engine::Prefs::Open(folder / "prefs.json");

    // The held board is shared static state, so this check has to come before the assignment
    // below; with nothing held, the save must leave the key absent.
    VedivLeaderboards::SaveLeaderboardToPlayerPrefs();  // no board held yet
    EXPECT_FALSE(engine::Prefs::HasKey("BestHPPointsLeaderboard"));

    VedivLeaderboards::BestHPPointsLeaderboard = std::make_shared<Leaderboard>(ThreeRows());
    VedivLeaderboards::SaveLeaderboardToPlayerPrefs();
    EXPECT_EQ(engine::Prefs::GetString("BestHPPointsLeaderboard"), ordered_json(ThreeRows()).dump());
    std::ifstream file(folder / "prefs.json");  // saved, not only set
    std::string stored{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_NE(stored.find("BestHPPointsLeaderboard"), std::string::npos);

    // The preferences are closed while their folder still exists, and only then is the folder
    // removed.
    engine::Prefs::Close();
    std::filesystem::remove_all(folder);
}

} // namespace
