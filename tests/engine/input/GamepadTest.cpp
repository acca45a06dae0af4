/*
 * Checks the one current gamepad and its two motor speeds through attaching, clamping, pausing and
 * resetting. The current pad is shared state that outlives a test, so each test detaches at its
 * end to leave none behind.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Gamepad.h"

using namespace engine;

TEST(Gamepad, NoneIsCurrentUntilOneIsAttachedAndNoneAfterDetach) {
    EXPECT_EQ(Gamepad::current(), nullptr);
    Gamepad& pad = Gamepad::Attach("Test pad");
    EXPECT_EQ(Gamepad::current(), &pad);
    EXPECT_EQ(pad.name(), "Test pad");
    EXPECT_EQ(Gamepad::Attach().name(), "Gamepad");  // a second attach replaces the first
    Gamepad::Detach();
    EXPECT_EQ(Gamepad::current(), nullptr);
    Gamepad::Detach();  // harmless without one
    EXPECT_EQ(Gamepad::current(), nullptr);
}

TEST(Gamepad, MotorSpeedsAreClampedToZeroOne) {
    Gamepad& pad = Gamepad::Attach();
    // Besides plain clamping, NAN must become 0. A clamp built on comparisons alone can let it
    // through, and EXPECT_EQ would then fail, since NaN equals nothing.
    const struct {
        float low, high, keptLow, keptHigh;
    } cases[] = {{0.1f, 0.35f, 0.1f, 0.35f}, {-0.5f, 1.5f, 0.0f, 1.0f}, {NAN, INFINITY, 0.0f, 1.0f},
                 {1.0f, 0.0f, 1.0f, 0.0f}};
    for (auto c : cases) {
        pad.SetMotorSpeeds(c.low, c.high);
        EXPECT_EQ(pad.lowFrequencyMotor(), c.keptLow) << c.low;
        EXPECT_EQ(pad.highFrequencyMotor(), c.keptHigh) << c.high;
    }
    Gamepad::Detach();
}

TEST(Gamepad, PauseKeepsTheSpeedsAndResetStopsTheMotorsAndResumes) {
    Gamepad& pad = Gamepad::Attach();
    pad.SetMotorSpeeds(0.25f, 0.75f);
    pad.PauseHaptics();
    EXPECT_TRUE(pad.hapticsPaused());
    // Speeds set during a pause are stored and can be read back, although the pause is still on.
    pad.SetMotorSpeeds(0.5f, 0.5f);
    EXPECT_EQ(pad.lowFrequencyMotor(), 0.5f);
    pad.ResumeHaptics();
    EXPECT_FALSE(pad.hapticsPaused());

    pad.PauseHaptics();
    pad.ResetHaptics();
    EXPECT_EQ(pad.lowFrequencyMotor(), 0.0f);
    EXPECT_EQ(pad.highFrequencyMotor(), 0.0f);
    EXPECT_FALSE(pad.hapticsPaused());
    // A fresh gamepad starts at rest.
    pad.SetMotorSpeeds(1.0f, 1.0f);
    // The old pad was left at full speed, so this shows that attaching carries no motor state
    // over.
    Gamepad& fresh = Gamepad::Attach();
    EXPECT_EQ(fresh.lowFrequencyMotor(), 0.0f);
    EXPECT_FALSE(fresh.hapticsPaused());
    Gamepad::Detach();
}
