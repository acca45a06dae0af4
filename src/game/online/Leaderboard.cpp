/*
 * Converts a board to and from JSON, handing each row to LeaderboardUser's own conversions and
 * keeping the rows in list order.
 */
#include "online/Leaderboard.h"

void to_json(nlohmann::ordered_json& json, const Leaderboard& board) {
    json = nlohmann::ordered_json::object();
    json["LeaderboardType"] = static_cast<int>(board.LeaderboardType);
    json["List"] = nlohmann::ordered_json::array();
    for (const LeaderboardUser& user : board.List) json["List"].push_back(user);
}

void from_json(const nlohmann::ordered_json& json, Leaderboard& board) {
    board = Leaderboard{};
    if (!json.is_object()) return;
    // Compared as long long before any narrowing; cast to int first, 4294967297 would pass for 1,
    // the value of MyHPPoints.
    if (auto type = json.find("LeaderboardType"); type != json.end() && type->is_number_integer() &&
                                                  type->get<long long>() == static_cast<int>(LeaderboardTypes::MyHPPoints)) {
        board.LeaderboardType = LeaderboardTypes::MyHPPoints;
    }
    auto list = json.find("List");
    if (list == json.end() || !list->is_array()) return;
    for (const auto& row : *list) {
        if (row.is_object()) board.List.push_back(row.get<LeaderboardUser>());
    }
}
