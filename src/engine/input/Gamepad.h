#pragma once

#include <string>
#include <utility>

namespace engine {

// The current gamepad, when one is connected, and its two rumble motors (speeds 0..1).
// Nothing is attached by default: a headless run has no gamepad unless a test or a window front
// end attaches one. The engine reads no buttons or sticks from it.
class Gamepad {
public:
    // Null while no gamepad is attached. Do not keep the pointer past the current call:
    // Detach and Attach end the gamepad it points to.
    static Gamepad* current();
    // Connects a gamepad and makes it current, replacing any attached before (motors at rest).
    static Gamepad& Attach(std::string name = "Gamepad");
    static void Detach();

    const std::string& name() const { return deviceName; }

    // Each speed is clamped to 0..1; a NaN counts as 0. Speeds set while haptics are paused are
    // kept and felt once they resume.
    void SetMotorSpeeds(float lowFrequency, float highFrequency);
    // Silences the motors without forgetting their speeds.
    void PauseHaptics() { paused = true; }
    void ResumeHaptics() { paused = false; }
    // Motors to 0 and haptics running again.
    void ResetHaptics();

    // The speeds last set, also while paused.
    float lowFrequencyMotor() const { return low; }
    float highFrequencyMotor() const { return high; }
    bool hapticsPaused() const { return paused; }

private:
    explicit Gamepad(std::string name) : deviceName(std::move(name)) {}

    std::string deviceName;
    float low = 0.0f;
    float high = 0.0f;
    bool paused = false;
};

} // namespace engine
