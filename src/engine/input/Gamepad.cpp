/*
 * Holds at most one attached gamepad in a static slot, and stores motor speeds and a pause flag as
 * plain state for others to read.
 */
#include "engine/input/Gamepad.h"

#include <cmath>
#include <memory>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

std::unique_ptr<Gamepad>& Slot() {
    static std::unique_ptr<Gamepad> attached;
    return attached;
}

float MotorSpeed(float value) { return std::isnan(value) ? 0.0f : Mathf::Clamp01(value); }

} // namespace

Gamepad* Gamepad::current() { return Slot().get(); }

Gamepad& Gamepad::Attach(std::string name) {
    // The constructor is private, so std::make_unique could not call it.
    Slot().reset(new Gamepad(std::move(name)));
    return *Slot();
}

void Gamepad::Detach() { Slot().reset(); }

void Gamepad::SetMotorSpeeds(float lowFrequency, float highFrequency) {
    low = MotorSpeed(lowFrequency);
    high = MotorSpeed(highFrequency);
}

void Gamepad::ResetHaptics() {
    // Unlike resuming after a pause, this forgets the stored speeds.
    low = 0.0f;
    high = 0.0f;
    paused = false;
}

} // namespace engine
