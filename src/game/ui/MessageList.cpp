/*
 * Turns a JSON asset into the message list. Load fetches the document and gives nothing unless its
 * root is an object; FromJson then walks the entries in order and reads their fields through
 * FieldOr.
 */
#include "ui/MessageList.h"

#include "engine/Resources.h"

namespace {

template <class T>
T FieldOr(const nlohmann::ordered_json& object, const char* name, T fallback) {
    auto it = object.find(name);
    if (it == object.end()) return fallback;
    // The type must match exactly: 2.0 is stored as a float, so an integer field written that way
    // takes the fallback.
    if constexpr (std::is_same_v<T, std::string>) {
        return it->is_string() ? it->template get<std::string>() : fallback;
    } else {
        return it->is_number_integer() ? it->template get<T>() : fallback;
    }
}

} // namespace

MessageList MessageList::FromJson(const nlohmann::ordered_json& json) {
    MessageList list;
    // An object without a "List" array gives an empty list, which Load still returns as a loaded
    // one.
    if (!json.is_object() || !json.contains("List") || !json["List"].is_array()) return list;
    for (const auto& entry : json["List"]) {
        if (!entry.is_object()) continue;
        Message message;
        message.MessageTitle = FieldOr<std::string>(entry, "MessageTitle", "");
        message.MessageType = static_cast<MessageTypes>(FieldOr<int>(entry, "MessageType", 0));
        message.MessageIndex = FieldOr<int>(entry, "MessageIndex", 0);
        message.MessageDescription = FieldOr<std::string>(entry, "MessageDescription", "");
        list.List.push_back(std::move(message));
    }
    return list;
}

std::optional<MessageList> MessageList::Load(std::string_view path) {
    auto json = engine::Resources::LoadJson(path);
    if (!json || !json->is_object()) return std::nullopt;
    return FromJson(*json);
}
