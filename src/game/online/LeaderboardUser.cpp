/*
 * Builds board rows and converts them to and from JSON. Reading starts from a default row and
 * overwrites only what it finds in usable form, with ReadInt covering both integer fields.
 */
#include "online/LeaderboardUser.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace {

// Integers beyond 32 bits are clamped; any other type reads as 0.
int ReadInt(const nlohmann::ordered_json& json, const char* key) {
    auto found = json.find(key);
    if (found == json.end()) return 0;
    constexpr auto low = std::numeric_limits<int>::min();
    constexpr auto high = std::numeric_limits<int>::max();
    // Unsigned values also count as integers in this library, so they are taken first: 3000000000
    // is capped at 2147483647, and values beyond the signed 64-bit range cannot wrap to negative.
    if (found->is_number_unsigned()) {
        return static_cast<int>(std::min<std::uint64_t>(found->get<std::uint64_t>(), high));
    }
    if (found->is_number_integer()) {
        return static_cast<int>(std::clamp<std::int64_t>(found->get<std::int64_t>(), low, high));
    }
    return 0;
}

} // namespace

LeaderboardUser::LeaderboardUser(int globalRank, std::string displayName, int score)
    : GlobalRank(globalRank), DisplayName(std::move(displayName)), Score(score) {}

void to_json(nlohmann::ordered_json& json, const LeaderboardUser& user) {
    json = nlohmann::ordered_json{{"GlobalRank", user.GlobalRank}, {"DisplayName", user.DisplayName}, {"Score", user.Score}};
}

void from_json(const nlohmann::ordered_json& json, LeaderboardUser& user) {
    // Clears a reused row, so a non-object or a missing name leaves no earlier data.
    user = LeaderboardUser{};
    if (!json.is_object()) return;
    user.GlobalRank = ReadInt(json, "GlobalRank");
    user.Score = ReadInt(json, "Score");
    if (auto found = json.find("DisplayName"); found != json.end() && found->is_string()) {
        user.DisplayName = found->get<std::string>();
    }
}
