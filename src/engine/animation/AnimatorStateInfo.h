#pragma once

#include <string>

namespace engine {

// What a state callback learns about the state it is called for.
struct AnimatorStateInfo {
    std::string name;
    // Whole part: completed passes of the clip; a non-looping state keeps counting past 1.
    float normalizedTime = 0.0f;
    float length = 0.0f;  // seconds of one pass
    bool loop = false;
};

} // namespace engine
