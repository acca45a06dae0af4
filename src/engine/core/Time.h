#pragma once

#include <cstdint>

namespace engine {

// The loop's clocks. Scaled times follow the time scale; real times do not.
// Inside a physics-step hook, DeltaTime() is the fixed step.
class Time {
public:
    static constexpr float FixedStep = 0.02f;

    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime() { return FixedStep; }
    static float TimeScale();
    static void SetTimeScale(float scale);  // negative values count as 0
    static double TimeSinceStart();         // scaled
    static double RealTimeSinceStart();
    static std::uint64_t FrameCount();
    static std::uint64_t PhysicsStepCount();
    static bool InPhysicsStep();
};

struct Clock {
    double frameDelta = 0.0;     // scaled
    double unscaledDelta = 0.0;
    float timeScale = 1.0f;
    double time = 0.0;           // scaled, since start
    double realTime = 0.0;
    double physicsAccumulator = 0.0;
    std::uint64_t frameCount = 0;
    std::uint64_t physicsStepCount = 0;
    bool inPhysicsStep = false;
};

} // namespace engine
