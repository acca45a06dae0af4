/*
 * Turns the argument list into an AppOptions value, or into an OptionsError that says what was
 * refused. ParseOptions walks the arguments once from left to right and stops at the first bad
 * one. Combinations of options are checked only after that walk, so these checks don't depend on
 * typing order. The text functions just build strings; printing and the exit code are left to the
 * caller.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <cmath>

namespace app {

namespace {

// Succeeds only when the whole text is one number that fits T: "12" passes, while "", " 12", "+12"
// and "12x" fail, because from_chars skips no leading space and takes no plus sign.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // Both tests are needed: for "30fps" from_chars reports no error and stops at the 'f', so only
    // the pointer shows the leftover text.
    return ec == std::errc() && ptr == end;
}

} // namespace

std::string UsageText() {
    return "Usage: gorvo [options]\n"
           "Runs Gorvo Vigilon. It opens a window when a display is there, else it runs headless.\n"
           "\n"
           "Options:\n"
           "  --frames N      stop after N frames (N >= 0)\n"
           "  --seconds S     stop after S seconds of game time (S >= 0)\n"
           "  --seed N        seed of the random source (default 0)\n"
           "  --data-dir DIR  the data folder (default $XDG_DATA_HOME/gorvo-vigilon,\n"
           "                  else ~/.local/share/gorvo-vigilon); one gorvo uses it at a time:\n"
           "                  a second one exits with code 5\n"
           "  --headless      run without a window\n"
           "  --window        open the window (fails with exit code 3 when none can open)\n"
           "  --screenshot FILE  write a PNG of the window at the end of the run\n"
           "                  (needs --seconds or --frames; runs on the fixed frame delta)\n"
           "  --fps           show the frame rate and each frame's work (ms) in a corner of the window\n"
           "  --play FILE     replay the timed touches of FILE (see README)\n"
           "  --autoplay      let the built-in player start the game and play it\n"
           "  --scene N       start in the scene of build index N in place of the menu (0), with the\n"
           "                  run state of a new process and nobody signed in: 1 the city, 2 the race,\n"
           "                  3 the coin defence, 4 the protest, 5 the interrogation; an index that no\n"
           "                  scene has exits with code 2\n"
           "  --help          show this text\n"
           "\n"
           "A headless run without --frames or --seconds runs at 60 frames a second until interrupted;\n"
           "a window run lasts until the window is closed. In the window the mouse's left and right\n"
           "buttons are two fingers on the on-screen controls, and Escape pauses.\n";
}

std::string OptionsErrorText(const OptionsError& error) {
    return "gorvo: " + error.message + "\nTry 'gorvo --help' for the list of options.\n";
}

// The walk starts at index 0, so args must not hold the program name. A repeated option overwrites
// the earlier value, and --help doesn't end the walk: a bad option after it still gives an error.
std::variant<AppOptions, OptionsError> ParseOptions(const std::vector<std::string>& args) {
    AppOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves i onto the value, so the loop's own step then passes it. The next argument is
        // taken even when it starts with dashes: "--frames --fps" fails as a bad frame count. Null
        // means the list has ended.
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) return nullptr;
            return &args[++i];
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--frames") {
            const std::string* v = value();
            long long n = 0;
            if (!v || !ParseNumber(*v, n) || n < 0) return OptionsError{"--frames needs a whole number of frames, 0 or more"};
            options.frames = n;
        } else if (arg == "--seconds") {
            const std::string* v = value();
            double s = 0;
            // from_chars also reads "inf" and "nan", and nan passes the s < 0 test, hence
            // isfinite.
            if (!v || !ParseNumber(*v, s) || !std::isfinite(s) || s < 0)
                return OptionsError{"--seconds needs a number of seconds, 0 or more"};
            options.seconds = s;
        } else if (arg == "--seed") {
            const std::string* v = value();
            std::uint64_t seed = 0;
            // No sign test is needed: for an unsigned type from_chars refuses "-1" itself.
            if (!v || !ParseNumber(*v, seed)) return OptionsError{"--seed needs a whole number, 0 or more"};
            options.seed = seed;
        } else if (arg == "--headless") {
            options.view = AppOptions::View::Headless;
        } else if (arg == "--window") {
            options.view = AppOptions::View::Window;
        } else if (arg == "--screenshot") {
            const std::string* v = value();
            if (!v || v->empty()) return OptionsError{"--screenshot needs a file"};
            options.screenshot = *v;
        } else if (arg == "--fps") {
            options.showFrameRate = true;
        } else if (arg == "--play") {
            const std::string* v = value();
            if (!v || v->empty()) return OptionsError{"--play needs a touch file"};
            options.play = *v;
        } else if (arg == "--scene") {
            const std::string* v = value();
            int n = 0;
            // Only the sign is checked here; RunGame looks the index up once the scenes are
            // registered.
            if (!v || !ParseNumber(*v, n) || n < 0) return OptionsError{"--scene needs a build index, 0 or more"};
            options.scene = n;
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--data-dir") {
            const std::string* v = value();
            if (!v || v->empty()) return OptionsError{"--data-dir needs a folder"};
            options.dataDir = *v;
        } else {
            return OptionsError{"unknown option '" + arg + "'"};
        }
    }
    // Each of the two picks the input driver, and a run has just one.
    if (options.play && options.autoplay) return OptionsError{"--play and --autoplay cannot be used together"};
    if (options.screenshot) {
        if (options.view == AppOptions::View::Headless) return OptionsError{"--screenshot needs the window, not --headless"};
        // The picture is taken after the loop, so the run needs an end of its own.
        if (!options.frames && !options.seconds) return OptionsError{"--screenshot needs --seconds or --frames"};
        // Replaces Auto, so that without a display the run fails to open its window instead of
        // going headless with no picture.
        options.view = AppOptions::View::Window;
    }
    return options;
}

} // namespace app
