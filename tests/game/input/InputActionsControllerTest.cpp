/*
 * Checks two things the controller owns: the set of input actions, which stays enabled until the
 * player is destroyed, and the gamepad rumble. StartRumble keeps the motors running until
 * something stops them, while RumblePulse stops them itself after a stretch of game time. Each
 * pulse keeps its own timer, but they all share one pair of motors and one status flag, so the end
 * of any pulse silences whatever is running.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Gamepad.h"
#include "input/InputActionsController.h"

using namespace engine;

namespace {

// A connected gamepad for the length of a test.
struct AttachedPad {
    Gamepad& pad = Gamepad::Attach("Test pad");
    // Runs even when a failed ASSERT leaves a test early, so the pad cannot stay attached for a
    // later test that expects none.
    ~AttachedPad() { Gamepad::Detach(); }

    void ExpectMotors(float low, float high) const {
        EXPECT_FLOAT_EQ(pad.lowFrequencyMotor(), low);
        EXPECT_FLOAT_EQ(pad.highFrequencyMotor(), high);
    }
};

InputActionsController& MakeController() {
    return GameObject::Create("Player").AddComponent<InputActionsController>();
}

bool AnyProblemLogged(const LogCapture& capture) {
    // Warnings and errors alike count as problems; only Info lines are let through.
    for (const LogLine& line : capture.Lines())
        if (line.level != LogLevel::Info) return true;
    return false;
}

} // namespace

TEST(InputActionsController, TheSetIsBuiltAtCreationAndEnabledUntilThePlayerGoes) {
    Engine engine;
    GameObject& player = GameObject::Create("Player");
    // Switched off before the component is added, because on an active object the set would be
    // built at once.
    player.SetActive(false);
    InputActionsController& controller = player.AddComponent<InputActionsController>();
    EXPECT_EQ(controller.inputActions, nullptr);  // not created before its object is first active
    player.SetActive(true);
    ASSERT_NE(controller.inputActions, nullptr);
    // Shared ownership keeps the asset alive after the player is destroyed, so its state can still
    // be read at the end.
    const std::shared_ptr<InputActionAsset> asset = controller.inputActions->asset();
    EXPECT_TRUE(asset->enabled());
    EXPECT_TRUE(controller.inputActions->Gameplay().Attack()->enabled());

    controller.SetEnabled(false);
    EXPECT_TRUE(asset->enabled());  // only the player's end switches the set off
    // Disabled by hand, since switching the component off left the set enabled and the next enable
    // would have nothing to show.
    asset->Disable();
    controller.SetEnabled(true);
    EXPECT_TRUE(asset->enabled());  // every enable switches it on again

    Destroy(player);
    engine.Frame();
    EXPECT_FALSE(asset->enabled());
}

TEST(InputActionsController, APulseRunsBothMotorsForItsDurationOfGameTime) {
    Engine engine;
    AttachedPad gamepad;
    InputActionsController& controller = MakeController();
    // The arguments are the duration, then the low and the high motor speed.
    controller.RumblePulse(0.1f, 0.1f, 0.35f);
    EXPECT_TRUE(controller.RumbleStatus());  // set before the call returns
    gamepad.ExpectMotors(0.1f, 0.35f);

    // The two frames add up to 0.099 s, just short of the 0.1 s pulse; the 0.002 s frame further
    // down takes it to 0.101 s.
    engine.Frame(0.05);
    engine.Frame(0.049);
    EXPECT_TRUE(controller.RumbleStatus());
    gamepad.ExpectMotors(0.1f, 0.35f);
    engine.Frame(0.002);
    EXPECT_FALSE(controller.RumbleStatus());
    gamepad.ExpectMotors(0.0f, 0.0f);
}

TEST(InputActionsController, APulseWaitsOutAPauseOfTheGame) {
    Engine engine;
    AttachedPad gamepad;
    InputActionsController& controller = MakeController();
    // At scale 0 the frames below add no game time, so the pulse still has its full 0.1 s to run
    // when play resumes.
    Time::SetTimeScale(0.0f);
    controller.RumblePulse(0.1f, 0.1f, 0.35f);
    for (int i = 0; i < 8; ++i) engine.Frame(0.25);  // two seconds of paused play
    EXPECT_TRUE(controller.RumbleStatus());
    gamepad.ExpectMotors(0.1f, 0.35f);

    Time::SetTimeScale(1.0f);
    engine.Frame(0.09);
    EXPECT_TRUE(controller.RumbleStatus());
    engine.Frame(0.02);
    EXPECT_FALSE(controller.RumbleStatus());
    gamepad.ExpectMotors(0.0f, 0.0f);
}

TEST(InputActionsController, APulseEndsAContinuousRumbleForGood) {
    Engine engine;
    AttachedPad gamepad;
    InputActionsController& controller = MakeController();
    controller.StartRumble(0.25f, 0.75f);
    controller.RumblePulse(0.1f, 0.1f, 0.35f);
    gamepad.ExpectMotors(0.1f, 0.35f);
    engine.Frame(0.11);
    // The pulse replaced the continuous speeds and does not bring them back, so everything is off
    // from here on.
    EXPECT_FALSE(controller.RumbleStatus());
    gamepad.ExpectMotors(0.0f, 0.0f);
    for (int i = 0; i < 4; ++i) engine.Frame(0.25);
    EXPECT_FALSE(controller.RumbleStatus());
    gamepad.ExpectMotors(0.0f, 0.0f);
}

TEST(InputActionsController, OverlappingPulsesStopAtTheFirstEndAndAgainAtEachLaterEnd) {
    Engine engine;
    AttachedPad gamepad;
    InputActionsController& controller = MakeController();
    controller.RumblePulse(0.1f, 0.1f, 0.35f);
    controller.RumblePulse(1.0f, 0.15f, 0.2f);
    gamepad.ExpectMotors(0.15f, 0.2f);  // the later call sets the speeds
    // At 0.11 s only the first pulse has ended, but it stops the motors for both. The timer of the
    // 1 s pulse keeps running.
    engine.Frame(0.11);
    EXPECT_FALSE(controller.RumbleStatus());
    gamepad.ExpectMotors(0.0f, 0.0f);

    controller.StartRumble(0.5f, 0.5f);
    for (int i = 0; i < 4; ++i) engine.Frame(0.2);  // 0.91 s
    EXPECT_TRUE(controller.RumbleStatus());
    gamepad.ExpectMotors(0.5f, 0.5f);
    // The total is now 1.01 s. The old pulse ends and stops a rumble that StartRumble began after
    // it, because an ending pulse does not check whose rumble is on.
    engine.Frame(0.1);  // past the long pulse's end
    EXPECT_FALSE(controller.RumbleStatus());
    gamepad.ExpectMotors(0.0f, 0.0f);
}

TEST(InputActionsController, AContinuousRumbleRunsUntilStopped) {
    Engine engine;
    AttachedPad gamepad;
    InputActionsController& controller = MakeController();
    controller.StartRumble(0.25f, 0.75f);
    for (int i = 0; i < 40; ++i) engine.Frame(0.25);
    EXPECT_TRUE(controller.RumbleStatus());
    gamepad.ExpectMotors(0.25f, 0.75f);
    controller.StopRumble();
    EXPECT_FALSE(controller.RumbleStatus());
    gamepad.ExpectMotors(0.0f, 0.0f);
}

TEST(InputActionsController, WithoutAGamepadOnlyTheFlagOfStartAndStopChanges) {
    // Created before the engine, so problems logged while the engine starts are captured too.
    LogCapture capture;
    Engine engine;
    ASSERT_EQ(Gamepad::current(), nullptr);
    InputActionsController& controller = MakeController();
    controller.RumblePulse(0.1f, 0.1f, 0.35f);
    // With no pad, a pulse returns without raising the flag, whereas StartRumble below raises it
    // regardless.
    EXPECT_FALSE(controller.RumbleStatus());
    engine.Frame(0.2);
    EXPECT_FALSE(controller.RumbleStatus());

    controller.StartRumble(0.25f, 0.75f);
    EXPECT_TRUE(controller.RumbleStatus());
    controller.RumblePulse(0.1f, 0.1f, 0.35f);  // a pulse without a pad leaves the flag as it was
    engine.Frame(0.2);
    EXPECT_TRUE(controller.RumbleStatus());
    controller.StopRumble();
    EXPECT_FALSE(controller.RumbleStatus());

    // The teardown has no motors to stop here and must get through without logging a problem.
    Destroy(controller.gameObject());
    engine.Frame();
    EXPECT_EQ(Gamepad::current(), nullptr);
    EXPECT_FALSE(AnyProblemLogged(capture));
}

TEST(InputActionsController, APadUnpluggedDuringAPulseStillClearsTheFlag) {
    LogCapture capture;
    Engine engine;
    InputActionsController& controller = MakeController();
    // Attached directly rather than through AttachedPad, because this test has to detach the pad
    // halfway through the pulse.
    Gamepad::Attach();
    controller.RumblePulse(0.1f, 0.1f, 0.35f);
    Gamepad::Detach();
    EXPECT_TRUE(controller.RumbleStatus());
    engine.Frame(0.11);
    EXPECT_FALSE(controller.RumbleStatus());
    EXPECT_FALSE(AnyProblemLogged(capture));
}

TEST(InputActionsController, ThePlayersEndStopsTheMotorsAndItsPulses) {
    Engine engine;
    AttachedPad gamepad;
    InputActionsController& controller = MakeController();
    controller.RumblePulse(1.0f, 0.15f, 0.2f);
    engine.Frame(0.1);
    Destroy(controller.gameObject());
    // Only 0.2 s of the 1 s pulse has passed, so it is the player's end that silences the motors,
    // not the timer.
    engine.Frame(0.1);
    gamepad.ExpectMotors(0.0f, 0.0f);

    gamepad.pad.SetMotorSpeeds(0.4f, 0.4f);  // someone else's rumble
    // Another 1.25 s goes well past the moment the pulse would have ended. Had its timer survived,
    // it would have zeroed these speeds.
    for (int i = 0; i < 5; ++i) engine.Frame(0.25);
    gamepad.ExpectMotors(0.4f, 0.4f);  // the pulse went with its component
}

TEST(InputActionsController, TheTestRumbleIsAPulseOfTheTestValues) {
    Engine engine;
    AttachedPad gamepad;
    InputActionsController& controller = MakeController();
    // All three values differ, so a mix-up between duration, low and high speed would show in the
    // checks below.
    controller.rumbleDuration = 0.5f;
    controller.rumbleLowFrequency = 0.2f;
    controller.rumbleHighFrequency = 0.6f;
    ASSERT_TRUE(controller.CallWired("TestRumble"));
    EXPECT_TRUE(controller.RumbleStatus());
    gamepad.ExpectMotors(0.2f, 0.6f);
    engine.Frame(0.25);
    // At 0.45 s the 0.5 s pulse is still running; the last frame takes it to 0.55 s.
    engine.Frame(0.2);
    gamepad.ExpectMotors(0.2f, 0.6f);
    engine.Frame(0.1);
    EXPECT_FALSE(controller.RumbleStatus());
    gamepad.ExpectMotors(0.0f, 0.0f);
}
