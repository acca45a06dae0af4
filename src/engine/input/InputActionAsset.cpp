/*
 * Builds an input action asset from a JSON definition and answers lookups on it. FromJson checks
 * the outer shape, then passes one DefinitionReader through the Read helpers; the reader remembers
 * the first problem, and a single check at the end decides whether the asset is returned. The
 * lookups scan maps and their actions or bindings in definition order, so the first match wins.
 */
#include "engine/input/InputActionAsset.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace engine {

namespace {

using Json = nlohmann::json;

// Reads the definition's optional members. A missing or null member keeps its default; a member
// of the wrong kind is the first problem found, and reading stops there.
class DefinitionReader {
public:
    bool failed() const { return !problem.empty(); }
    const std::string& error() const { return problem; }

    void Fail(const std::string& where, const std::string& what) {
        // Later problems are dropped, so the message names the first one met, with its location,
        // such as "maps[0].actions[2].type".
        if (!failed()) problem = "input actions: " + where + ": " + what;
    }

    // Returns an empty text for a missing member and for one of the wrong kind; the two can be
    // told apart only by failed().
    std::string String(const Json& object, const char* key, const std::string& where) {
        const Json* member = Member(object, key);
        if (!member) return {};
        if (!member->is_string()) {
            Fail(where + "." + key, "not a text");
            return {};
        }
        return member->get<std::string>();
    }

    bool Bool(const Json& object, const char* key, const std::string& where) {
        const Json* member = Member(object, key);
        if (!member) return false;
        if (!member->is_boolean()) {
            Fail(where + "." + key, "not true or false");
            return false;
        }
        return member->get<bool>();
    }

    // The array's entries, which must be objects; an absent list is empty.
    std::vector<const Json*> Objects(const Json& object, const char* key, const std::string& where) {
        // The pointers refer into the parsed document, so they are valid only while that document
        // lives unchanged.
        std::vector<const Json*> entries;
        const Json* member = Member(object, key);
        if (!member) return entries;
        if (!member->is_array()) {
            Fail(where + "." + key, "not a list");
            return entries;
        }
        for (std::size_t i = 0; i < member->size(); ++i) {
            const Json& entry = (*member)[i];
            if (!entry.is_object()) {
                Fail(where + "." + key + "[" + std::to_string(i) + "]", "not an object");
                // One bad entry discards the whole list, so callers never loop over a partly
                // checked one.
                return {};
            }
            entries.push_back(&entry);
        }
        return entries;
    }

private:
    static const Json* Member(const Json& object, const char* key) {
        auto it = object.find(key);
        // Treating null as absent here gives every typed reader the same rule.
        if (it == object.end() || it->is_null()) return nullptr;
        return &*it;
    }

    std::string problem;
};

// Reading goes on after a failure, with defaults in place of bad members. The result is
// provisional until the caller has checked the reader.
InputAction ReadAction(DefinitionReader& reader, const Json& json, const std::string& where) {
    InputAction action;
    action.name = reader.String(json, "name", where);
    action.id = reader.String(json, "id", where);
    const std::string type = reader.String(json, "type", where);
    // The comparison is case-sensitive: "button" is reported as unknown. A missing type reads as
    // empty and means Value.
    if (type == "Button") action.type = InputAction::Type::Button;
    else if (type == "PassThrough") action.type = InputAction::Type::PassThrough;
    else if (type == "Value" || type.empty()) action.type = InputAction::Type::Value;
    else reader.Fail(where + ".type", "unknown action type \"" + type + "\"");
    action.expectedControlType = reader.String(json, "expectedControlType", where);
    action.processors = reader.String(json, "processors", where);
    action.interactions = reader.String(json, "interactions", where);
    action.initialStateCheck = reader.Bool(json, "initialStateCheck", where);
    return action;
}

// The action text is stored as written and is not checked against the map's actions; a binding
// that names no action still loads.
InputBinding ReadBinding(DefinitionReader& reader, const Json& json, const std::string& where) {
    InputBinding binding;
    binding.name = reader.String(json, "name", where);
    binding.id = reader.String(json, "id", where);
    binding.path = reader.String(json, "path", where);
    binding.interactions = reader.String(json, "interactions", where);
    binding.processors = reader.String(json, "processors", where);
    binding.groups = reader.String(json, "groups", where);
    binding.action = reader.String(json, "action", where);
    binding.isComposite = reader.Bool(json, "isComposite", where);
    binding.isPartOfComposite = reader.Bool(json, "isPartOfComposite", where);
    return binding;
}

InputControlScheme ReadScheme(DefinitionReader& reader, const Json& json, const std::string& where) {
    InputControlScheme scheme;
    scheme.name = reader.String(json, "name", where);
    scheme.bindingGroup = reader.String(json, "bindingGroup", where);
    const auto devices = reader.Objects(json, "devices", where);
    for (std::size_t i = 0; i < devices.size(); ++i) {
        // The index goes into the location, so a wrong member in the second device is reported
        // under ".devices[1]".
        const std::string at = where + ".devices[" + std::to_string(i) + "]";
        InputControlScheme::DeviceRequirement device;
        device.devicePath = reader.String(*devices[i], "devicePath", at);
        device.isOptional = reader.Bool(*devices[i], "isOptional", at);
        device.isOR = reader.Bool(*devices[i], "isOR", at);
        scheme.devices.push_back(std::move(device));
    }
    return scheme;
}

} // namespace

// Returns null on failure and writes the reason to error when that is given. On success error is
// left untouched, so callers should judge by the returned pointer.
std::shared_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view jsonText, std::string* error) {
    // Returning nullptr lets each failure path report and leave in one statement.
    auto report = [error](std::string text) {
        if (error) *error = std::move(text);
        return nullptr;
    };
    // The last argument turns parse exceptions off; bad text yields a discarded value, which must
    // be tested before any other use.
    const Json root = Json::parse(jsonText.begin(), jsonText.end(), nullptr, false);
    if (root.is_discarded()) return report("input actions: the definition is not valid JSON");
    if (!root.is_object()) return report("input actions: the definition is not a JSON object");
    // The order matters: on a const JSON object, operator[] requires the key to exist, so contains
    // has to come first.
    if (!root.contains("maps") || !root["maps"].is_array())
        return report("input actions: the definition has no \"maps\" list");

    DefinitionReader reader;
    auto asset = std::make_shared<InputActionAsset>();
    asset->name = reader.String(root, "name", "definition");

    const auto maps = reader.Objects(root, "maps", "definition");
    // Stops before the next map once a problem is recorded, though the map in progress is still
    // read to its end.
    for (std::size_t m = 0; m < maps.size() && !reader.failed(); ++m) {
        const Json& mapJson = *maps[m];
        const std::string where = "maps[" + std::to_string(m) + "]";
        // Actions and bindings are collected in full first, because the map takes both lists over
        // when it is constructed.
        std::vector<InputAction> actions;
        const auto actionJson = reader.Objects(mapJson, "actions", where);
        for (std::size_t a = 0; a < actionJson.size(); ++a)
            actions.push_back(ReadAction(reader, *actionJson[a], where + ".actions[" + std::to_string(a) + "]"));
        std::vector<InputBinding> bindings;
        const auto bindingJson = reader.Objects(mapJson, "bindings", where);
        for (std::size_t b = 0; b < bindingJson.size(); ++b)
            bindings.push_back(ReadBinding(reader, *bindingJson[b], where + ".bindings[" + std::to_string(b) + "]"));
        auto map = std::make_unique<InputActionMap>(reader.String(mapJson, "name", where),
                                                    reader.String(mapJson, "id", where), std::move(actions),
                                                    std::move(bindings));
        // A plain back pointer: the asset owns its maps, and Contains compares against this
        // address.
        map->owner = asset.get();
        asset->maps.push_back(std::move(map));
    }

    const auto schemes = reader.Objects(root, "controlSchemes", "definition");
    for (std::size_t s = 0; s < schemes.size() && !reader.failed(); ++s)
        asset->schemes.push_back(ReadScheme(reader, *schemes[s], "controlSchemes[" + std::to_string(s) + "]"));

    // A problem in any part rejects the whole definition, so no half-read asset gets out.
    if (reader.failed()) return report(reader.error());
    return asset;
}

// Names in all maps are tried before any id, so a map named like another map's id is the one
// found. An empty text finds nothing, even if a map has no name.
InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId) const {
    if (nameOrId.empty()) return nullptr;
    for (const auto& map : maps)
        if (map->name == nameOrId) return map.get();
    for (const auto& map : maps)
        if (map->id == nameOrId) return map.get();
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrId) const {
    // Splits at the first slash only: "Player/Jump" looks for "Jump" in the map "Player", while
    // "/Jump" has an empty map part and finds nothing. There is no fallback to a search of all
    // maps.
    if (const std::size_t slash = nameOrId.find('/'); slash != std::string_view::npos) {
        InputActionMap* map = FindActionMap(nameOrId.substr(0, slash));
        return map ? map->FindAction(nameOrId.substr(slash + 1)) : nullptr;
    }
    if (nameOrId.empty()) return nullptr;
    // Without a map part, an action name shared by several maps resolves to the earliest map. Ids
    // are tried only after every name has failed.
    for (const auto& map : maps)
        for (InputAction& action : map->actions())
            if (action.name == nameOrId) return &action;
    for (const auto& map : maps)
        for (InputAction& action : map->actions())
            if (action.id == nameOrId) return &action;
    return nullptr;
}

// The pointers lead to the maps' own actions, not copies, so changes made through them are seen by
// the asset.
std::vector<InputAction*> InputActionAsset::Actions() const {
    std::vector<InputAction*> all;
    for (const auto& map : maps)
        for (InputAction& action : map->actions()) all.push_back(&action);
    return all;
}

bool InputActionAsset::Contains(const InputAction& action) const {
    // Follows the action's links upward instead of searching. A copy with the same name but no map
    // is not contained.
    const InputActionMap* map = action.actionMap();
    return map && map->asset() == this;
}

std::vector<const InputBinding*> InputActionAsset::Bindings() const {
    std::vector<const InputBinding*> all;
    for (const auto& map : maps)
        for (const InputBinding& binding : map->bindings()) all.push_back(&binding);
    return all;
}

// Finds the first binding that matches the mask and belongs to an action. The result is its index
// among that action's bindings, not within the map: if a map binds Move, Jump, Jump and the third
// matches, the index is 1.
int InputActionAsset::FindBinding(const InputBinding& mask, InputAction** action) const {
    // Cleared up front, so the caller sees null whenever the result is -1.
    if (action) *action = nullptr;
    for (const auto& map : maps) {
        for (const InputBinding& binding : map->bindings()) {
            if (!binding.Matches(mask)) continue;
            InputAction* owner = map->FindAction(binding.action);
            // A binding whose action text names nothing in this map cannot give an index, so the
            // search moves on.
            if (!owner) continue;
            const auto ownBindings = owner->bindings();
            for (std::size_t i = 0; i < ownBindings.size(); ++i) {
                // Compares addresses, not contents, because an action may hold two bindings with
                // equal fields.
                if (ownBindings[i] != &binding) continue;
                if (action) *action = owner;
                return static_cast<int>(i);
            }
        }
    }
    return -1;
}

// Scheme names must match exactly; when a name is repeated, the first one is returned.
int InputActionAsset::FindControlSchemeIndex(std::string_view schemeName) const {
    for (std::size_t i = 0; i < schemes.size(); ++i)
        if (schemes[i].name == schemeName) return static_cast<int>(i);
    return -1;
}

const InputControlScheme* InputActionAsset::FindControlScheme(std::string_view schemeName) const {
    const int index = FindControlSchemeIndex(schemeName);
    // The pointer refers into the schemes vector, so adding or removing schemes can invalidate it.
    return index < 0 ? nullptr : &schemes[static_cast<std::size_t>(index)];
}

void InputActionAsset::Enable() {
    for (const auto& map : maps) map->Enable();
}

void InputActionAsset::Disable() {
    for (const auto& map : maps) map->Disable();
}

// One enabled map is enough, so true does not mean that Enable reached them all. An asset without
// maps reports false, even after Enable.
bool InputActionAsset::enabled() const {
    for (const auto& map : maps)
        if (map->enabled()) return true;
    return false;
}

} // namespace engine
