#include "engine/input/InputActionMap.h"

#include <utility>

namespace engine {

InputActionMap::InputActionMap(std::string name, std::string id, std::vector<InputAction> actions,
                               std::vector<InputBinding> bindings)
    : name(std::move(name)), id(std::move(id)), actionList(std::move(actions)), bindingList(std::move(bindings)) {
    for (InputAction& action : actionList) action.map = this;
}

InputAction* InputActionMap::FindAction(std::string_view nameOrId) {
    return const_cast<InputAction*>(std::as_const(*this).FindAction(nameOrId));
}

const InputAction* InputActionMap::FindAction(std::string_view nameOrId) const {
    if (nameOrId.empty()) return nullptr;
    for (const InputAction& action : actionList)
        if (action.name == nameOrId) return &action;
    for (const InputAction& action : actionList)
        if (action.id == nameOrId) return &action;
    return nullptr;
}

} // namespace engine
