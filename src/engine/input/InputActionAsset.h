#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputControlScheme.h"

namespace engine {

// An input-action set built from its JSON definition:
//   {"name", "maps": [{"name", "id", "actions": [{"name", "type", "id", "expectedControlType",
//    "processors", "interactions", "initialStateCheck"}], "bindings": [{"name", "id", "path",
//    "interactions", "processors", "groups", "action", "isComposite", "isPartOfComposite"}]}],
//    "controlSchemes": [{"name", "bindingGroup", "devices": [{"devicePath", "isOptional", "isOR"}]}]}
// Every field but "maps" may be missing or null. Names are compared as exact text.
// The set declares bindings; nothing here reads devices, so actions never take values.
class InputActionAsset {
public:
    std::string name;
    // Restrictions a caller may place on the set (a binding mask, device paths); kept for the
    // caller, since no binding is ever resolved against a device.
    std::optional<InputBinding> bindingMask;
    std::optional<std::vector<std::string>> devices;

    // Null, with the reason in `error` (when given), for a text that does not parse, lacks the
    // "maps" list or holds a field of the wrong kind. Each call builds an independent set.
    static std::shared_ptr<InputActionAsset> FromJson(std::string_view jsonText, std::string* error);

    InputActionAsset() = default;
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    const std::vector<std::unique_ptr<InputActionMap>>& actionMaps() const { return maps; }
    InputActionMap* FindActionMap(std::string_view nameOrId) const;

    // "Map/Action", else an action name in any map (first map first), else an action id.
    InputAction* FindAction(std::string_view nameOrId) const;
    // Every action, map by map in definition order.
    std::vector<InputAction*> Actions() const;
    bool Contains(const InputAction& action) const;
    // Every binding, map by map in definition order.
    std::vector<const InputBinding*> Bindings() const;
    // The first binding, in definition order, that matches `mask` and belongs to an action of
    // this set: its index among that action's bindings, with the action in `action` (when given).
    // -1 and a null action when none matches.
    int FindBinding(const InputBinding& mask, InputAction** action) const;

    const std::vector<InputControlScheme>& controlSchemes() const { return schemes; }
    // Index by exact name; -1 when there is none.
    int FindControlSchemeIndex(std::string_view schemeName) const;
    const InputControlScheme* FindControlScheme(std::string_view schemeName) const;

    // Enabling the set enables every map; it reads as enabled while any map is.
    void Enable();
    void Disable();
    bool enabled() const;

private:
    std::vector<std::unique_ptr<InputActionMap>> maps;
    std::vector<InputControlScheme> schemes;
};

} // namespace engine
