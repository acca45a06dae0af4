/*
 * Ties the action set's life to the player and drives the rumble motors. OnCreate builds the set,
 * OnEnable switches it on, OnDestroy switches it off and silences the pad. Each rumble call goes
 * through SetCurrentMotors, which looks the pad up again and does nothing without one.
 */
#include "input/InputActionsController.h"

#include "engine/input/Gamepad.h"

namespace {

void SetCurrentMotors(float lowFrequency, float highFrequency) {
    if (engine::Gamepad* pad = engine::Gamepad::current()) pad->SetMotorSpeeds(lowFrequency, highFrequency);
}

} // namespace

void InputActionsController::OnCreate() { inputActions = std::make_unique<InputActions>(); }

void InputActionsController::OnEnable() {
    if (inputActions) inputActions->Enable();
}

// Disabling alone leaves the set enabled; only the player's end switches it off.
void InputActionsController::OnDestroy() {
    // The null test covers a player destroyed before OnCreate built the set.
    if (inputActions) inputActions->Disable();
    rumbleStatus = false;
    SetCurrentMotors(0.0f, 0.0f);
}

void InputActionsController::RumblePulse(float duration, float lowFrequency, float highFrequency) {
    StartRoutine(Pulse(duration, lowFrequency, highFrequency));
}

void InputActionsController::StartRumble(float lowFrequency, float highFrequency) {
    rumbleStatus = true;
    SetCurrentMotors(lowFrequency, highFrequency);
}

void InputActionsController::StopRumble() {
    rumbleStatus = false;
    SetCurrentMotors(0.0f, 0.0f);
}

void InputActionsController::TestRumble() { RumblePulse(rumbleDuration, rumbleLowFrequency, rumbleHighFrequency); }

// Without a pad the pulse ends before it raises the flag, whereas StartRumble raises it
// regardless. Overlap example: a 0.5 s pulse at 0 s and a 1 s pulse at 0.2 s both fall silent at
// 0.5 s.
engine::Routine InputActionsController::Pulse(float duration, float lowFrequency, float highFrequency) {
    engine::Gamepad* pad = engine::Gamepad::current();
    if (!pad) co_return;
    rumbleStatus = true;
    pad->SetMotorSpeeds(lowFrequency, highFrequency);
    co_await engine::Seconds(duration);
    // The pad may have been unplugged meanwhile; the flag clears either way.
    rumbleStatus = false;
    SetCurrentMotors(0.0f, 0.0f);
}

void InputActionsController::WireOperations(engine::Wiring& wiring) {
    wiring.Add("TestRumble", this, &InputActionsController::TestRumble);
}
