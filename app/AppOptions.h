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
    // --window forces the window, --headless runs without one; by default the window opens
    // when a display is there.
    enum class View { Auto, Headless, Window };
    View view = View::Auto;
    std::optional<std::filesystem::path> screenshot;  // --screenshot FILE: a PNG of the window at the end
    bool showFrameRate = false;               // --fps: the measured frame rate in a corner
    std::optional<std::filesystem::path> play;  // --play FILE: replay a touch file
    bool autoplay = false;                    // --autoplay: the built-in player plays
    std::optional<int> scene;                 // --scene N: start in scene N in place of scene 0
    bool help = false;                        // --help
};

struct OptionsError {
    std::string message;
};

std::variant<AppOptions, OptionsError> ParseOptions(const std::vector<std::string>& args);
std::string UsageText();
// What gorvo prints for a bad command line, before it exits with code 2.
std::string OptionsErrorText(const OptionsError& error);

} // namespace app
