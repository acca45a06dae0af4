#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace testing_support {

// Engine options whose every frame is exactly one physics step.
inline engine::Engine::Options OneStepPerFrame() {
    engine::Engine::Options options;
    options.frameDelta = engine::Time::FixedStep;
    return options;
}

} // namespace testing_support
