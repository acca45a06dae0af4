/*
 * Gives static access to the clock of the current Engine, which must exist before any of these
 * calls that read it.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
Clock& C() { return Engine::Current().clock(); }
} // namespace

float Time::DeltaTime() {
    const Clock& c = C();
    // The same hook code can thus scale by DeltaTime() in a frame or in a physics step.
    return c.inPhysicsStep ? FixedStep : static_cast<float>(c.frameDelta);
}
float Time::UnscaledDeltaTime() { return static_cast<float>(C().unscaledDelta); }
float Time::TimeScale() { return C().timeScale; }
// A NaN fails the comparison and also becomes 0.
void Time::SetTimeScale(float scale) { C().timeScale = scale > 0.0f ? scale : 0.0f; }
double Time::TimeSinceStart() { return C().time; }
double Time::RealTimeSinceStart() { return C().realTime; }
std::uint64_t Time::FrameCount() { return C().frameCount; }
std::uint64_t Time::PhysicsStepCount() { return C().physicsStepCount; }
bool Time::InPhysicsStep() { return C().inPhysicsStep; }

} // namespace engine
