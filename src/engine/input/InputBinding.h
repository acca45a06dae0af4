#pragma once

#include <string>
#include <string_view>

namespace engine {

// One binding of an action map: a control path bound to an action, or a composite and its parts.
// Text fields are kept as the definition writes them; groups are ';'-separated.
struct InputBinding {
    std::string name;               // a composite's name, or the part name ("up", "left", ...)
    std::string id;
    std::string path;               // "<Gamepad>/leftStick", or the composite kind ("2DVector")
    std::string interactions;
    std::string processors;
    std::string groups;
    std::string action;             // the action's name or id
    bool isComposite = false;
    bool isPartOfComposite = false;

    // Whether `group` is one of the binding's groups (exact, whole entries).
    bool InGroup(std::string_view group) const;
    // Whether every field that `mask` sets matches: name, id, path and action by exact text,
    // groups by each mask group being one of ours.
    bool Matches(const InputBinding& mask) const;
};

} // namespace engine
