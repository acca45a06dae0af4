#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A named mixer whose exposed parameters are levels in decibels ("MusicVolume", "SFXVolume").
// Content creates it with its parameters; the game holds it as std::shared_ptr<AudioMixer>.
// Only exposed names can be read or written; -infinity dB (a slider at 0) is a valid level.
class AudioMixer {
public:
    AudioMixer(std::string name, std::vector<std::pair<std::string, float>> exposed);

    const std::string& name() const { return mixerName; }
    // False, and nothing changes, for a name that is not exposed.
    bool SetFloat(std::string_view parameter, float dB);
    // False, and `out` is left as it was, for a name that is not exposed.
    bool GetFloat(std::string_view parameter, float& out) const;

private:
    std::string mixerName;
    std::vector<std::pair<std::string, float>> parameters;
};

} // namespace engine
