#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "input/InputActions.h"

// Sits on the player: owns the game's action set, enabled while the player lives, and is the
// game's gamepad rumble service (timed pulses, a continuous rumble, and whether one runs).
// Without a gamepad the rumble calls only keep the running flag.
class InputActionsController : public engine::Component {
public:
    // The developer test pulse; the editor keeps the speeds in 0..1 and the duration in 0..5 s.
    float rumbleLowFrequency = 0.0f;
    float rumbleHighFrequency = 0.0f;
    float rumbleDuration = 0.0f;
    std::unique_ptr<InputActions> inputActions;  // built at creation

private:
    // Kept for the bindings' values; nothing fills or reads them.
    engine::Vector2 stickMoveVector;
    engine::Vector2 stickRotateVector;
    engine::Vector2 keyboardMoveVector;
    engine::Vector2 mouseRotateVector;
    [[maybe_unused]] bool sprintStatus = false;
    bool rumbleStatus = false;  // a rumble started here runs

public:
    engine::Vector2 StickMoveVector() const { return stickMoveVector; }
    void SetStickMoveVector(engine::Vector2 value) { stickMoveVector = value; }
    engine::Vector2 StickRotateVector() const { return stickRotateVector; }
    void SetStickRotateVector(engine::Vector2 value) { stickRotateVector = value; }
    engine::Vector2 KeyboardMoveVector() const { return keyboardMoveVector; }
    void SetKeyboardMoveVector(engine::Vector2 value) { keyboardMoveVector = value; }
    engine::Vector2 MouseRotateVector() const { return mouseRotateVector; }
    void SetMouseRotateVector(engine::Vector2 value) { mouseRotateVector = value; }
    bool RumbleStatus() const { return rumbleStatus; }
    void SetRumbleStatus(bool value) { rumbleStatus = value; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Rumbles the current gamepad for `duration` seconds of game time; returns at once.
    // Pulses are not tracked: the first one to end stops the motors for every rumble.
    void RumblePulse(float duration, float lowFrequency, float highFrequency);
    // Rumbles until StopRumble or another call changes the motors.
    void StartRumble(float lowFrequency, float highFrequency);
    void StopRumble();

    // Developer action: a pulse with the test values.
    void TestRumble();

protected:
    void WireOperations(engine::Wiring& wiring) override;

private:
    engine::Routine Pulse(float duration, float lowFrequency, float highFrequency);
};
