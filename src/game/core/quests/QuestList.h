#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/quests/Quest.h"

// The authored quests of one language, a settings asset.
struct QuestList {
    std::vector<Quest> List;

    // Reads the asset's JSON form {"List": [{"Description", "TimeToComplete", "Reward",
    // "ObjectType", "RequiredObjetives"}, ...]}; missing or mistyped fields take their defaults,
    // a count outside 1..10 is brought into that range, and the run-time values start from the
    // time limit and 0.
    static QuestList FromJson(const nlohmann::ordered_json& json);
    // Loads the settings asset of that resource path; none when it is missing or malformed
    // (not an object with a "List" array).
    static std::optional<QuestList> Load(std::string_view path);
};
