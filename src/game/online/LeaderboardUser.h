#pragma once

#include <string>

#include <nlohmann/json.hpp>

// One row of the best-score board; the player's own entry has rank 0.
class LeaderboardUser {
public:
    int GlobalRank = 0;  // 1-based position on the board
    std::string DisplayName;
    int Score = 0;       // the cloud best score (HPPoints)

    LeaderboardUser() = default;
    LeaderboardUser(int globalRank, std::string displayName, int score);

    bool operator==(const LeaderboardUser&) const = default;
};

// The row form {"GlobalRank", "DisplayName", "Score"}. Reading tolerates missing fields and
// wrong types, which read as 0 or empty; integers beyond 32 bits are clamped.
void to_json(nlohmann::ordered_json& json, const LeaderboardUser& user);
void from_json(const nlohmann::ordered_json& json, LeaderboardUser& user);
