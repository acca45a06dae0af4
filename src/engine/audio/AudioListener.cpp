/*
 * Holds the master volume and the pause flag as file-level state, shared by all callers through
 * static accessors.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float masterVolume = 1.0f;
bool listenerPaused = false;
} // namespace

float AudioListener::Volume() { return masterVolume; }
// std::clamp would let NaN through, so it is tested first.
void AudioListener::SetVolume(float volume) { masterVolume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }
bool AudioListener::Paused() { return listenerPaused; }
void AudioListener::SetPaused(bool paused) { listenerPaused = paused; }

} // namespace engine
