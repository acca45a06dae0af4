#pragma once

#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace testing_support {

// Frames until `count` more physics steps have run.
inline void PhysicsSteps(engine::Engine& engine, int count) {
    const auto target = engine::Time::PhysicsStepCount() + static_cast<std::uint64_t>(count);
    while (engine::Time::PhysicsStepCount() < target) engine.Frame();
}

// Frames until `seconds` more of game time have passed.
inline void GameSeconds(engine::Engine& engine, double seconds) {
    const double end = engine::Time::TimeSinceStart() + seconds;
    while (engine::Time::TimeSinceStart() < end - 1e-9) engine.Frame();
}

} // namespace testing_support
