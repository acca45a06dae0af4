#include "engine/TextFormat.h"

#include <charconv>
#include <cmath>

namespace engine {

std::string TextFormat::Float(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0.0f ? "Infinity" : "-Infinity";
    // std::to_chars without a format gives the shortest round-trip text and ignores the locale.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace engine
