#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

// One voiced line and its subtitle.
struct OstrelDialog {
    std::shared_ptr<const engine::AudioClip> clip;
    std::string dialog;
};
