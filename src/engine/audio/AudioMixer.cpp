/*
 * Stores a mixer's levels as name and value pairs in a list whose names are fixed at construction
 * and which both accessors search linearly.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

namespace engine {

AudioMixer::AudioMixer(std::string name, std::vector<std::pair<std::string, float>> exposed)
    : mixerName(std::move(name)), parameters(std::move(exposed)) {}

bool AudioMixer::SetFloat(std::string_view parameter, float dB) {
    // The first match wins, here and in GetFloat, so a later entry with the same name is never
    // reached.
    auto found = std::find_if(parameters.begin(), parameters.end(), [&](const auto& p) { return p.first == parameter; });
    if (found == parameters.end()) return false;
    found->second = dB;
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& out) const {
    auto found = std::find_if(parameters.begin(), parameters.end(), [&](const auto& p) { return p.first == parameter; });
    if (found == parameters.end()) return false;
    out = found->second;
    return true;
}

} // namespace engine
