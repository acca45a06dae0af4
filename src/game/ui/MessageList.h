#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "ui/Message.h"

// The authored list of messages, a settings asset.
struct MessageList {
    std::vector<Message> List;

    // Reads the asset's JSON form {"List": [{"MessageTitle", "MessageType", "MessageIndex",
    // "MessageDescription"}, ...]}; missing or mistyped fields take their defaults.
    static MessageList FromJson(const nlohmann::ordered_json& json);
    // Loads the settings asset of that resource path; none when it is missing or malformed.
    static std::optional<MessageList> Load(std::string_view path);
};
