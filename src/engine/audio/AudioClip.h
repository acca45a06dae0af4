#pragma once

#include <string>

namespace engine {

// A sound asset as the silent build knows it: a name and a length. Shared as
// std::shared_ptr<const AudioClip>; loaded with Resources::LoadAudioClip or made in code.
class AudioClip {
public:
    std::string name;
    float length = 0.0f;  // seconds, never negative

    // A negative or non-number length counts as 0.
    AudioClip(std::string clipName, float clipLength);
};

} // namespace engine
