#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/InputBinding.h"

namespace engine {

class InputActionMap;

// One action of an action map, as its definition declares it. No device input is read, so an
// action never takes a value and its phase events are raised by nothing in the engine; they are
// where callback targets hook their handlers.
class InputAction {
public:
    enum class Type { Button, Value, PassThrough };

    struct CallbackContext {
        const InputAction* action = nullptr;
    };

    std::string name;
    std::string id;
    Type type = Type::Value;
    std::string expectedControlType;
    std::string processors;
    std::string interactions;
    bool initialStateCheck = false;

    Event<const CallbackContext&> started;
    Event<const CallbackContext&> performed;
    Event<const CallbackContext&> canceled;

    InputActionMap* actionMap() const { return map; }
    // An action is enabled with its map.
    bool enabled() const;
    // The map's bindings that name this action (by name or id), in definition order; composite
    // parts included.
    std::vector<const InputBinding*> bindings() const;

private:
    friend class InputActionMap;
    InputActionMap* map = nullptr;
};

} // namespace engine
