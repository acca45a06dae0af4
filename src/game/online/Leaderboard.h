#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "online/LeaderboardTypes.h"
#include "online/LeaderboardUser.h"

// A best-score board: its rows in rank order.
class Leaderboard {
public:
    LeaderboardTypes LeaderboardType = LeaderboardTypes::BestHPPoints;
    std::vector<LeaderboardUser> List;

    bool operator==(const Leaderboard&) const = default;
};

// {"LeaderboardType": integer, "List": [rows]}. Reading tolerates missing fields and wrong
// types: an unknown type reads as BestHPPoints, a row that is not an object is skipped.
void to_json(nlohmann::ordered_json& json, const Leaderboard& board);
void from_json(const nlohmann::ordered_json& json, Leaderboard& board);
