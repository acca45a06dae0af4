/*
 * Answers an action's questions through its map; an action without a map is disabled and has no
 * bindings.
 */
#include "engine/input/InputAction.h"

#include "engine/input/InputActionMap.h"

namespace engine {

bool InputAction::enabled() const { return map && map->enabled(); }

std::vector<const InputBinding*> InputAction::bindings() const {
    std::vector<const InputBinding*> found;
    if (!map) return found;
    // The empty check keeps untargeted bindings from matching an action whose name or id is empty.
    for (const InputBinding& binding : map->bindings())
        if (!binding.action.empty() && (binding.action == name || binding.action == id)) found.push_back(&binding);
    return found;
}

} // namespace engine
