/*
 * Plays the test yard scene through its joysticks and player actions and checks what the player,
 * the camera rig, the animator and the gamepad do. The fixture loads the scene afresh for each
 * test, and its helpers look objects up by name or instance at each call. Hold() acts as a finger
 * on a joystick and is the way the tests walk and turn; game time passes only when the engine is
 * told to run.
 */
#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "core/GlobalVariables.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/Gamepad.h"
#include "engine/ui/Joystick.h"
#include "player/PlayerActions.h"
#include "player/PlayerBehaviour.h"
#include "ui/GameUIManager.h"

using namespace engine;

namespace {

// The yard loaded as a player meets it, with the log watched from the start.
class TestYard : public ::testing::Test {
protected:
    // Declared before the engine: members are built in this order and destroyed in reverse, so the
    // capture is there for the engine's whole life.
    LogCapture log;
    Engine engine;

    // The game's variables are global and outlive a test, so they are reset before the scene
    // loads. The final assertion guards the helpers, which use the player without a null check.
    void SetUp() override {
        content::RegisterContent();
        GlobalVariables::RestarVariables();
        engine.LoadScene(content::TestYardScene);
        engine.RunFrames(2);
        ASSERT_NE(PlayerBehaviour::Instance(), nullptr);
    }

    PlayerBehaviour& Hub() { return *PlayerBehaviour::Instance(); }
    Transform& Player() { return Hub().transform(); }
    // Found by name at each call; the scene must be loaded, as the result is used without a check.
    Transform& Rig() { return GameObject::Find("CameraRig")->transform(); }
    Transform& Camera() { return GameObject::Find("MainCamera")->transform(); }

    // A finger on a joystick, held at `direction` (each axis -1..1) for `seconds`.
    void Hold(Joystick& joystick, Vector2 direction, double seconds) {
        const Vector2 down{200.0f, 200.0f};
        joystick.PointerDown(down);
        // One radius from the point of touch is full deflection: with {0, 1} and a radius of 50,
        // the finger goes from (200, 200) to (200, 250).
        joystick.Drag(down + direction * joystick.radius);
        engine.RunSeconds(seconds);
        joystick.PointerUp();
    }
    Joystick& Move() { return *GameUIManager::Instance()->MoveJoystick(); }
    Joystick& Rotate() { return *GameUIManager::Instance()->RotateJoystick(); }
};

} // namespace

TEST_F(TestYard, LoadsThePlayerInItsFirstFormWithoutErrors) {
    EXPECT_EQ(Hub().PlayerAnimator()->CurrentStateName(), "MovementBlendTree");
    EXPECT_TRUE(Hub().PlayerAnimator()->gameObject().activeSelf());
    EXPECT_FALSE(Player().Find("Pig")->gameObject().activeSelf());
    EXPECT_TRUE(Hub().gameObject().CompareTag("Player"));
    EXPECT_EQ(Hub().gameObject().layer(), 11);
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
    // The lines reach back to the loading in SetUp(), so a warning given there fails this test
    // too.
    for (const LogLine& line : log.Lines()) EXPECT_NE(line.level, LogLevel::Warning) << line.text;
}

TEST_F(TestYard, TheMoveJoystickWalksThePlayerAndTheRigFollows) {
    // One second at full deflection is expected to cover about 5 units; the tolerance leaves room
    // for starting and stopping.
    Hold(Move(), {0.0f, 1.0f}, 1.0);
    EXPECT_NEAR(Player().position().z, 5.0f, 0.35f);
    EXPECT_NEAR(Player().position().x, 0.0f, 0.05f);
    EXPECT_NEAR(Player().position().y, 0.0f, 0.05f);  // pinned to the ground
    // The rig trails the player, so it gets half a second to catch up before the two are compared.
    engine.RunSeconds(0.5);
    EXPECT_NEAR(Rig().position().z, Player().position().z, 0.05f);
}

TEST_F(TestYard, AnAttackThenARollUseTheRealStateMachine) {
    PlayerActions& actions = *Hub().PlayerActions();
    actions.Attack();
    EXPECT_TRUE(Hub().isAttacking);
    engine.RunFrames(12);
    // Searching backward from position 0 is a test of the beginning: any state whose name starts
    // with "Attack" gives 0, any other gives npos.
    EXPECT_EQ(Hub().PlayerAnimator()->CurrentStateName().rfind("Attack", 0), 0u)
        << Hub().PlayerAnimator()->CurrentStateName();
    // The roll comes while the attack still runs, and must end it at once, before another frame.
    actions.Roll();
    EXPECT_FALSE(Hub().isAttacking);
    EXPECT_TRUE(Hub().isRolling);
    engine.RunFrames(12);
    EXPECT_EQ(Hub().PlayerAnimator()->CurrentStateName(), "Roll");
    engine.RunSeconds(1.5);
    EXPECT_EQ(Hub().PlayerAnimator()->CurrentStateName(), "MovementBlendTree");
    EXPECT_FALSE(Hub().isRolling);
    EXPECT_FALSE(Hub().isAttacking);
}

TEST_F(TestYard, TheCameraPullsInAtTheWallAndEasesOutAwayFromIt) {
    // The camera's place with nothing behind it, the measure for both the pulling in and the
    // easing out.
    const Vector3 far = Camera().localPosition();
    Hold(Rotate(), {1.0f, 0.0f}, 1.8);  // the rig turns round: the camera now faces the wall
    Hold(Move(), {0.0f, -1.0f}, 1.2);   // backing toward the wall brings the camera against it
    engine.RunSeconds(1.0);
    const Vector3 pulled = Camera().localPosition();
    // Both distances are taken to the same near point; the camera must have come at least 1 unit
    // closer to it.
    EXPECT_LT(Vector3::Distance(pulled, {0.0f, 2.2f, -2.5f}), Vector3::Distance(far, {0.0f, 2.2f, -2.5f}) - 1.0f);

    Hold(Move(), {0.0f, 1.0f}, 3.0);  // away from the wall, moving: back out
    EXPECT_LT(Vector3::Distance(Camera().localPosition(), far), 0.5f);
}

TEST_F(TestYard, AHitPulsesAnAttachedGamepadAndIsHarmlessWithoutOne) {
    Hub().PlayerActions()->Hit();  // no gamepad: nothing to pulse
    EXPECT_EQ(GlobalVariables::Life, 90);

    Gamepad& pad = Gamepad::Attach();
    engine.RunSeconds(1.0);
    Hub().PlayerActions()->Hit();
    EXPECT_FLOAT_EQ(pad.lowFrequencyMotor(), 0.1f);
    EXPECT_FLOAT_EQ(pad.highFrequencyMotor(), 0.35f);
    // The pulse must end by itself: within 0.2 s both motors are back at exactly 0.
    engine.RunSeconds(0.2);
    EXPECT_EQ(pad.lowFrequencyMotor(), 0.0f);
    EXPECT_EQ(pad.highFrequencyMotor(), 0.0f);
    // The pad is attached through a static call, not held by the fixture, so the test takes it off
    // again itself.
    Gamepad::Detach();
}
