/*
 * Turns a JSON settings asset into quest records, replacing bad fields one by one instead of
 * rejecting the entry. Load returns nothing for a malformed document, while FromJson answers the
 * same document with an empty list.
 */
#include "core/quests/QuestList.h"

#include <algorithm>
#include <string>

#include "engine/Resources.h"

namespace {

int IntOr(const nlohmann::ordered_json& object, const char* name, int fallback) {
    auto it = object.find(name);
    // A value such as 30.0 or "30" is not an integer to the JSON library, so it yields the
    // fallback.
    return it != object.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

} // namespace

QuestList QuestList::FromJson(const nlohmann::ordered_json& json) {
    QuestList list;
    if (!json.is_object() || !json.contains("List") || !json["List"].is_array()) return list;
    for (const auto& entry : json["List"]) {
        // A dropped entry moves those after it down one index, and QuestManager pairs the two
        // languages' lists by index.
        if (!entry.is_object()) continue;
        Quest quest;
        if (auto it = entry.find("Description"); it != entry.end() && it->is_string())
            quest.Description = it->get<std::string>();
        quest.TimeToComplete = IntOr(entry, "TimeToComplete", quest.TimeToComplete);
        quest.Reward = IntOr(entry, "Reward", quest.Reward);
        // A kind outside the enumeration keeps the default.
        const int kind = IntOr(entry, "ObjectType", static_cast<int>(quest.ObjectType));
        // The range is tested before the cast; the 33 names admit kinds 0 to 32.
        if (kind >= 0 && kind < static_cast<int>(ObjectTypeNames.size())) quest.ObjectType = static_cast<::ObjectType>(kind);
        // The editor's range.
        quest.RequiredObjetives = std::clamp(IntOr(entry, "RequiredObjetives", quest.RequiredObjetives), 1, 10);
        quest.RemainingTime = quest.TimeToComplete;
        list.List.push_back(std::move(quest));
    }
    return list;
}

std::optional<QuestList> QuestList::Load(std::string_view path) {
    auto json = engine::Resources::LoadJson(path);
    if (!json || !json->is_object() || !json->contains("List") || !(*json)["List"].is_array()) return std::nullopt;
    return FromJson(*json);
}
