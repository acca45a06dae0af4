#include <gtest/gtest.h>

#include "engine/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Gamepad.h"
#include "input/InputActionsController.h"
#include "player/PlayerBehaviour.h"
#include "presentation/CameraRumble.h"

using namespace engine;

namespace {

constexpr Vector3 RestPose{0.0f, 4.0f, -7.0f};

// A camera with the shake, its rest marker, and the player hub with its rumble service; a
// gamepad is attached unless asked otherwise.
class Shake : public ::testing::Test {
protected:
    Engine engine;
    CameraRumble* shake = nullptr;
    InputActionsController* service = nullptr;
    Transform* camera = nullptr;

    void SetUp() override {
        Random::InitState(5);
        Gamepad::Attach();
        Engine::BuildScope scope;
        GameObject& player = GameObject::Create("Player");
        PlayerBehaviour& hub = player.AddComponent<PlayerBehaviour>();
        service = &player.AddComponent<InputActionsController>();
        hub.SetInputActionsController(Ref<InputActionsController>(service));

        GameObject& rig = GameObject::Create("Rig");
        GameObject& marker = GameObject::Create("FarPose", &rig.transform());
        marker.transform().SetLocalPosition(RestPose);
        GameObject& cameraObject = GameObject::Create("Camera", &rig.transform());
        camera = &cameraObject.transform();
        shake = &cameraObject.AddComponent<CameraRumble>();
        shake->originalPositionMobile = Ref<Transform>(marker.transform());
    }
    void TearDown() override { Gamepad::Detach(); }

    float Low() const { return Gamepad::current()->lowFrequencyMotor(); }
    float High() const { return Gamepad::current()->highFrequencyMotor(); }
    bool PadRuns() const { return Low() > 0.0f || High() > 0.0f; }
};

} // namespace

TEST_F(Shake, TheShakeJittersAroundTheRestPoseAndStartsAnIdlePadAtTheFirstFrame) {
    shake->SetRumble(true);
    ASSERT_FALSE(service->RumbleStatus());
    engine.Frame();
    EXPECT_EQ(shake->originalPosition, RestPose);
    EXPECT_TRUE(service->RumbleStatus());
    EXPECT_FLOAT_EQ(Low(), 0.25f);
    EXPECT_FLOAT_EQ(High(), 0.75f);

    // Each frame draws afresh within the radius of the rest pose: the jitter never wanders off.
    Vector3 previous = camera->localPosition();
    int moved = 0;
    for (int frame = 0; frame < 120; ++frame) {
        engine.Frame();
        const Vector3 at = camera->localPosition();
        EXPECT_LE(Vector3::Distance(at, RestPose), shake->shakeAmount + 1e-4f) << frame;
        moved += at != previous;
        previous = at;
    }
    EXPECT_GT(moved, 100);
}

TEST_F(Shake, AShakeThatStaysOnStopsThePadAfterFiveSecondsAndStartsItAgainTheNextFrame) {
    shake->SetRumble(true);
    engine.Frame();
    ASSERT_TRUE(PadRuns());
    const double started = Time::TimeSinceStart();
    while (PadRuns() && Time::TimeSinceStart() < started + 6.0) engine.Frame();
    ASSERT_FALSE(PadRuns()) << "never stopped";
    // The frame that took the count to 5 s stops the pad and starts the count again.
    EXPECT_NEAR(Time::TimeSinceStart() - started, 5.0, 1.5 / 60.0);
    EXPECT_FALSE(service->RumbleStatus());
    EXPECT_FLOAT_EQ(shake->currentRumbeTime, 0.0f);
    engine.Frame();
    EXPECT_TRUE(service->RumbleStatus());
    EXPECT_FLOAT_EQ(Low(), 0.25f);
    EXPECT_FLOAT_EQ(High(), 0.75f);
}

TEST_F(Shake, WithTheShakeOffAHitPulseIsCountedAndCutShortOnceTheTotalReachesTheLimit) {
    engine.Frame();
    // A hit's pulse of 0.1 s is counted while it runs; the camera stays at rest.
    service->RumblePulse(0.1f, 0.1f, 0.35f);
    engine.RunFrames(3);
    EXPECT_GT(shake->currentRumbeTime, 0.0f);
    engine.RunFrames(10);
    ASSERT_FALSE(service->RumbleStatus());
    const float counted = shake->currentRumbeTime;
    EXPECT_NEAR(counted, 0.1f, 2.0f / 60.0f);
    EXPECT_EQ(camera->localPosition(), Vector3::Zero()) << "the shake never moved the camera";

    // The count is not cleared between rumbles: a long pulse late in the total is cut at 5 s.
    shake->currentRumbeTime = shake->rumbleLimit - 0.05f;
    service->RumblePulse(1.0f, 0.1f, 0.35f);
    engine.RunFrames(4);
    EXPECT_FALSE(service->RumbleStatus());
    EXPECT_FALSE(PadRuns());
    EXPECT_FLOAT_EQ(shake->currentRumbeTime, 0.0f);
    // An idle pad is not counted.
    engine.RunFrames(5);
    EXPECT_FLOAT_EQ(shake->currentRumbeTime, 0.0f);
}

TEST_F(Shake, ResetPutsTheCameraAtRestAndStopsOnlyARunningPad) {
    struct Case {
        const char* name;
        bool padRunning;
    };
    for (const Case& c : {Case{"pad idle", false}, Case{"pad running", true}}) {
        SCOPED_TRACE(c.name);
        shake->SetRumble(true);
        engine.RunFrames(3);
        ASSERT_NE(camera->localPosition(), RestPose);
        if (!c.padRunning) {
            service->StopRumble();
            // A pad that something else set going, with the service's flag off, is left alone.
            Gamepad::current()->SetMotorSpeeds(0.5f, 0.5f);
        }
        const float counted = shake->currentRumbeTime;
        shake->ResetCameraPosition();
        EXPECT_FALSE(shake->Rumble());
        EXPECT_EQ(camera->localPosition(), RestPose);
        EXPECT_FALSE(service->RumbleStatus());
        EXPECT_EQ(PadRuns(), !c.padRunning) << "only a running rumble is stopped";
        EXPECT_FLOAT_EQ(shake->currentRumbeTime, counted) << "the count is kept";
        engine.RunFrames(2);
        EXPECT_EQ(camera->localPosition(), RestPose) << "off: the camera stays at rest";
        Gamepad::current()->SetMotorSpeeds(0.0f, 0.0f);
    }
}

TEST_F(Shake, WithoutAGamepadTheShakeStillRunsAndCountsTheServicesFlag) {
    Gamepad::Detach();
    shake->SetRumble(true);
    engine.Frame();
    EXPECT_TRUE(service->RumbleStatus());
    EXPECT_NE(camera->localPosition(), RestPose);
    engine.RunFrames(30);
    EXPECT_NEAR(shake->currentRumbeTime, 31.0f / 60.0f, 1e-3f);
}
