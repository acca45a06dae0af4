/*
 * Builds a clip; NaN fails the comparison, so it becomes 0 too.
 */
#include "engine/audio/AudioClip.h"

#include <utility>

namespace engine {

AudioClip::AudioClip(std::string clipName, float clipLength)
    : name(std::move(clipName)), length(clipLength > 0.0f ? clipLength : 0.0f) {}

} // namespace engine
