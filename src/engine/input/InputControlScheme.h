#pragma once

#include <string>
#include <vector>

namespace engine {

// A named set of devices that a player uses together; bindings join it through its binding group.
struct InputControlScheme {
    struct DeviceRequirement {
        std::string devicePath;     // "<Keyboard>"; compared as exact text, blanks included
        bool isOptional = false;
        bool isOR = false;          // an alternative to the requirement before it
    };

    std::string name;
    std::string bindingGroup;
    std::vector<DeviceRequirement> devices;
};

} // namespace engine
