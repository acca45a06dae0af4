#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace app {

// One timed touch of a replay file.
struct Touch {
    enum class Kind { Move, Rotate, Press, Hold, Release };
    double at = 0.0;           // seconds of real play time since the start of the run
    Kind kind = Kind::Press;
    engine::Vector2 direction;  // Move, Rotate: the finger's direction, each axis -1..1; (0, 0) lifts it
    std::string control;        // Press, Hold, Release: the name of the button's object
    int line = 0;               // where it stands in its file, for messages
};

// A replay file: one touch per line, in time order, '#' starts a comment:
//   <seconds> move <x> <y>      hold the move joystick toward (x, y); "move 0 0" lifts the finger
//   <seconds> rotate <x> <y>    the same for the rotate joystick
//   <seconds> press <Button>    tap the button whose object has that name
//   <seconds> hold <Button>     put a finger down on it (the sprint button)
//   <seconds> release <Button>  lift that finger
struct TouchScript {
    std::vector<Touch> touches;
    std::string name;  // the file's name, for messages

    // Reads a replay; on a bad line gives none and sets *error to "FILE:LINE: reason".
    static std::optional<TouchScript> Parse(const std::string& text, const std::string& name, std::string* error);
    // Reads only a regular file of at most MaxFileBytes; anything else gives none and
    // "cannot read the replay file FILE (reason)".
    static std::optional<TouchScript> Load(const std::filesystem::path& file, std::string* error);

    // Far more than hours of touches: a larger file is not a replay.
    static constexpr std::uintmax_t MaxFileBytes = 4u * 1024u * 1024u;
};

} // namespace app
