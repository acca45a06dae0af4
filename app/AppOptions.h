#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app {

// The command line of `gorvo`.
struct AppOptions {
    std::optional<long long> frames;          // --frames N: stop after N frames
    std::optional<double> seconds;            // --seconds S: stop after S seconds of game time
    std::uint64_t seed = 0;                   // --seed N: the random source's seed
    std::optional<std::filesystem::path> dataDir;  // --data-dir DIR
    bool help = false;                        // --help
};

struct OptionsError {
    std::string message;
};

std::variant<AppOptions, OptionsError> ParseOptions(const std::vector<std::string>& args);
std::string UsageText();

} // namespace app
