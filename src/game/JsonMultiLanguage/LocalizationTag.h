#pragma once

#include <string>

// A placeholder of the looked-up texts and its replacement, set in the scene. The replacement
// may hold backslash escape sequences ("\n", "\u00e9"), resolved when it is applied.
struct LocalizationTag {
    std::string tag;
    std::string value;

    const std::string& Tag() const { return tag; }
    const std::string& Value() const { return value; }
};
