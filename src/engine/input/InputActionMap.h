#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputBinding.h"

namespace engine {

class InputActionAsset;

// A named group of actions and their bindings, enabled and disabled together.
// Its actions and bindings are fixed once the asset is built, so pointers to them stay valid
// for the asset's life.
class InputActionMap {
public:
    std::string name;
    std::string id;

    InputActionMap(std::string name, std::string id, std::vector<InputAction> actions,
                   std::vector<InputBinding> bindings);
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    InputActionAsset* asset() const { return owner; }

    std::span<InputAction> actions() { return actionList; }
    std::span<const InputAction> actions() const { return actionList; }
    std::span<const InputBinding> bindings() const { return bindingList; }

    // By exact name, then by id; null when neither matches.
    InputAction* FindAction(std::string_view nameOrId);
    const InputAction* FindAction(std::string_view nameOrId) const;

    void Enable() { isEnabled = true; }
    void Disable() { isEnabled = false; }
    bool enabled() const { return isEnabled; }

private:
    friend class InputActionAsset;

    InputActionAsset* owner = nullptr;
    std::vector<InputAction> actionList;
    std::vector<InputBinding> bindingList;
    bool isEnabled = false;
};

} // namespace engine
