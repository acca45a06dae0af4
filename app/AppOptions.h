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
    bool headless = true;                     // --headless: no window (the only view so far)
    std::optional<std::filesystem::path> play;  // --play FILE: replay a touch file
    bool autoplay = false;                    // --autoplay: the built-in player plays
    bool help = false;                        // --help
};

struct OptionsError {
    std::string message;
};

std::variant<AppOptions, OptionsError> ParseOptions(const std::vector<std::string>& args);
std::string UsageText();

} // namespace app
