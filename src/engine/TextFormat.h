#pragma once

#include <string>

namespace engine {

// Numbers as the game writes them into texts and log lines, the same on every machine
// whatever the locale: "." as the decimal point, no grouping.
class TextFormat {
public:
    // The shortest text that reads back as the same float ("0.1", "60", "1e+20", "-0");
    // "Infinity", "-Infinity" and "NaN" for the values that are not finite.
    static std::string Float(float value);
};

} // namespace engine
