/*
 * Checks the drunken camera sway: how drinks raise its level, how it turns the camera, when it
 * ends and how the camera is restored. A drink sets `isDrunk`, and while that holds the sway turns
 * the camera and keeps the pull-in switched off. When time runs out `setSober` takes over:
 * following steps put pitch and roll back, ask for the normal look and switch the pull-in on
 * again, until the camera matches its reference. The tests advance through Steps, one physics step
 * a frame, and run one step before the first drink. Angles are compared round the circle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/rendering/Camera.h"
#include "player/PlayerBehaviour.h"
#include "presentation/CameraCollisionManager.h"
#include "presentation/CameraDrunk.h"
#include "presentation/PostProcessingManager.h"

using namespace engine;

namespace {

constexpr float FarPitch = 20.0f;
constexpr float NearPitch = 12.0f;
// At 0.02 s a step, so n * StepsPerSecond steps are n seconds.
constexpr int StepsPerSecond = 50;

// The camera rig as the game builds it: the player hub, the rig with its far and near markers,
// the camera with its trigger, the pull-in and the sway; beside it the post-processing switch.
struct Rig {
    GameObject* player = nullptr;
    GameObject* rig = nullptr;
    GameObject* camera = nullptr;
    CameraCollisionManager* pullIn = nullptr;
    CameraDrunk* sway = nullptr;
    GameObject* normalLook = nullptr;
    GameObject* highLook = nullptr;

    Rig() {
        Engine::BuildScope scope;
        player = &GameObject::Create("Player");
        player->AddComponent<PlayerBehaviour>();
        rig = &GameObject::Create("CameraRig");
        // Marker parents its object to `rig`, so the rig has to exist by now.
        Transform& far = Marker("FarPose", {0, 4, -7}, FarPitch);
        Transform& near = Marker("NearPose", {0, 2.2f, -2.5f}, NearPitch);
        camera = &GameObject::Create("MainCamera", &rig->transform());
        // The camera starts exactly at the far marker, so its first angles are also the ones a
        // restore should bring back: pitch 20, roll 0.
        camera->transform().SetLocalPosition(far.localPosition());
        camera->transform().SetLocalRotation(far.localRotation());
        camera->AddComponent<Camera>().isMain = true;
        auto& trigger = camera->AddComponent<SphereCollider>();
        trigger.isTrigger = true;
        trigger.radius = 0.6f;
        pullIn = &camera->AddComponent<CameraCollisionManager>();
        pullIn->nearTransform = near;
        pullIn->farTransform = far;
        sway = &camera->AddComponent<CameraDrunk>();
        // The sway gets the same far marker as the pull-in, and a link to the pull-in so that it
        // can switch it on and off.
        sway->cameraFarTransformMobile = far;
        sway->cameraCollisionManager = *pullIn;

        GameObject& looks = GameObject::Create("PostProcessing");
        auto& manager = looks.AddComponent<PostProcessingManager>();
        normalLook = &GameObject::Create("NormalPP", &looks.transform());
        highLook = &GameObject::Create("HighPP", &looks.transform());
        manager.normalPP = *normalLook;
        manager.highPP = *highLook;
    }

    Transform& Marker(const char* name, Vector3 at, float pitch) {
        Transform& t = GameObject::Create(name, &rig->transform()).transform();
        t.SetLocalPosition(at);
        t.SetLocalRotation(Quaternion::Euler(pitch, 0, 0));
        return t;
    }

    void ShowHighLook() { PostProcessingManager::Instance()->SetHighStatus(true); }
    // Demands both halves of the switch, so two looks shown at once do not count as normal.
    bool NormalLookShown() const { return normalLook->activeSelf() && !highLook->activeSelf(); }
    // World angles, so the yaw includes any turn of the rig.
    Vector3 Angles() const { return camera->transform().eulerAngles(); }
};

// Frames of exactly one physics step each.
void Steps(Engine& engine, int count) {
    for (int i = 0; i < count; ++i) engine.Frame(0.02);
}

// All drinks fall between two steps, so no time passes from one to the next.
void Drinks(CameraDrunk& sway, int count) {
    for (int i = 0; i < count; ++i) sway.IncrementLevelOfDrunk();
}

// Steps until the sway has ended; answers how many steps that took.
int StepsUntilSober(Engine& engine, const Rig& r, int limit = 40 * StepsPerSecond) {
    int steps = 0;
    while (r.sway->isDrunk && steps < limit) {
        Steps(engine, 1);
        ++steps;
    }
    return steps;
}

// DeltaAngle takes the short way round, so 359.9995 against 0 is off by 0.0005 and passes, where a
// plain difference would be almost 360.
void ExpectAtReference(const Rig& r, float yaw, const std::string& what) {
    const Vector3 angles = r.Angles();
    EXPECT_NEAR(Mathf::DeltaAngle(FarPitch, angles.x), 0.0f, 1e-3f) << what;
    EXPECT_NEAR(Mathf::DeltaAngle(yaw, angles.y), 0.0f, 1e-3f) << what;
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, angles.z), 0.0f, 1e-3f) << what;
}

} // namespace

TEST(CameraDrunk, EachDrinkAddsHalfALevelUpToTwoAndTheLevelIsNeverLowered) {
    struct Case {
        int drinks;
        float level;
    };
    // The fourth drink reaches the cap at 4 * 0.5 = 2, and the fifth must leave it there.
    for (const Case c : {Case{1, 0.5f}, Case{2, 1.0f}, Case{4, 2.0f}, Case{5, 2.0f}}) {
        Engine engine;
        Rig r;
        Steps(engine, 1);
        Drinks(*r.sway, c.drinks);
        EXPECT_TRUE(r.sway->isDrunk) << c.drinks;
        EXPECT_FLOAT_EQ(r.sway->levelOfDrunk, c.level) << c.drinks;
        StepsUntilSober(engine, r);
        EXPECT_FLOAT_EQ(r.sway->levelOfDrunk, c.level) << c.drinks << ": sobering keeps the level";
    }

    Engine engine;
    Rig r;
    Steps(engine, 1);
    Drinks(*r.sway, 2);
    StepsUntilSober(engine, r);
    r.sway->IncrementLevelOfDrunk();
    EXPECT_FLOAT_EQ(r.sway->levelOfDrunk, 1.5f) << "a drink after sobering starts from the level left";
}

TEST(CameraDrunk, SobersThirtySecondsAfterTheLastDrink) {
    Engine engine;
    Rig r;
    Steps(engine, 1);
    r.sway->IncrementLevelOfDrunk();
    // The first drink is 10 s old when the second comes. If the second did not restart the time,
    // the sway would end 20 s after it and the check at 29.96 s would fail.
    Steps(engine, 10 * StepsPerSecond);
    r.sway->IncrementLevelOfDrunk();
    EXPECT_EQ(r.sway->levelOfDrunk, 1.0f);

    // 1498 steps, then 4 more: the two checks stand on either side of 30 s, leaving room for
    // rounding in the summed time.
    Steps(engine, 30 * StepsPerSecond - 2);
    EXPECT_TRUE(r.sway->isDrunk) << "29.96 s after the second drink";
    Steps(engine, 4);
    EXPECT_FALSE(r.sway->isDrunk) << "30.04 s after the second drink";
}

TEST(CameraDrunk, AtLevelTwoPitchesAtEightAndRollsAtTenDegreesASecondFlippingEveryTwoAndThreeSeconds) {
    Engine engine;
    Rig r;
    Steps(engine, 1);
    Drinks(*r.sway, 4);

    // Each step turns the camera about its own axes; read which of the four signed turns it was.
    std::vector<int> pitchSigns, rollSigns;
    // 350 steps cover pitch flips at 2, 4 and 6 s and roll flips at 3 and 6 s, hence four pitch
    // runs and three roll runs.
    for (int step = 0; step < 7 * StepsPerSecond; ++step) {
        const Quaternion before = r.camera->transform().localRotation();
        Steps(engine, 1);
        const Quaternion after = r.camera->transform().localRotation();
        // One step pitches by 0.16 and rolls by 0.2 degrees. A wrong sign is off by 0.32 or 0.4
        // degrees, far above the limit of 0.01, so exactly one of the four combinations can match.
        int matched = 0;
        for (int pitch : {1, -1})
            for (int roll : {1, -1})
                if (Quaternion::Angle(after, before * Quaternion::Euler(0.02f * 8.0f * pitch, 0.0f, 0.02f * 10.0f * roll)) <
                    0.01f) {
                    pitchSigns.push_back(pitch);
                    rollSigns.push_back(roll);
                    ++matched;
                }
        ASSERT_EQ(matched, 1) << "step " << step;
    }

    // Runs of one sign: 2 s and 3 s long, give or take the step in which a timer crosses.
    auto runs = [](const std::vector<int>& signs) {
        std::vector<int> lengths{1};
        for (std::size_t i = 1; i < signs.size(); ++i) {
            if (signs[i] == signs[i - 1])
                ++lengths.back();
            else
                lengths.push_back(1);
        }
        return lengths;
    };
    const std::vector<int> pitchRuns = runs(pitchSigns);
    const std::vector<int> rollRuns = runs(rollSigns);
    EXPECT_EQ(pitchSigns.front(), 1);
    EXPECT_EQ(rollSigns.front(), 1);
    ASSERT_EQ(pitchRuns.size(), 4u);
    ASSERT_EQ(rollRuns.size(), 3u);
    // The last run is left out because the test's end cuts it short: the fourth pitch run has only
    // about 50 steps.
    for (std::size_t i = 0; i + 1 < pitchRuns.size(); ++i) EXPECT_NEAR(pitchRuns[i], 100, 1) << "pitch run " << i;
    for (std::size_t i = 0; i + 1 < rollRuns.size(); ++i) EXPECT_NEAR(rollRuns[i], 150, 1) << "roll run " << i;
}

TEST(CameraDrunk, TheDirectionTimersResumeWhereTheyStoppedAfterSobering) {
    Engine engine;
    Rig r;
    Steps(engine, 1);
    // Shortens the sway to one second, which stops the pitch timer about halfway to its flip at 2
    // s.
    r.sway->timeToBeSober = 1;
    r.sway->IncrementLevelOfDrunk();
    StepsUntilSober(engine, r);
    const Vector2 timers = r.sway->currentTime;
    // The tolerance of 0.03 s allows for one step more or less.
    EXPECT_NEAR(timers.x, 1.0f, 0.03f);
    Steps(engine, 20);
    EXPECT_TRUE(r.sway->currentTime == timers) << "sober steps leave them";

    // The next drink flips the pitch after the remaining second, not after two.
    r.sway->timeToBeSober = 30;
    r.sway->IncrementLevelOfDrunk();
    // Read after the drink, so any change the higher level makes to the speed is already in it.
    const float pitchSpeed = r.sway->velocity.x;
    // 48 steps, then 52 in all: the sign must change between 0.96 s and 1.04 s after the drink.
    Steps(engine, StepsPerSecond - 2);
    EXPECT_EQ(r.sway->velocity.x, pitchSpeed);
    Steps(engine, 4);
    EXPECT_EQ(r.sway->velocity.x, -pitchSpeed);
}

TEST(CameraDrunk, ThePullInIsOffWhileDrunkAndOnAgainAtTheFirstSoberStep) {
    Engine engine;
    Rig r;
    Steps(engine, 1);
    r.sway->IncrementLevelOfDrunk();
    int steps = 0;
    while (r.sway->isDrunk) {
        Steps(engine, 1);
        ++steps;
        ASSERT_FALSE(r.pullIn->enabled()) << "drunk step " << steps;
        ASSERT_LT(steps, 2000);
    }
    // The step that sobered still swayed with the pull-in off.
    EXPECT_FALSE(r.pullIn->enabled());
    Steps(engine, 1);
    EXPECT_TRUE(r.pullIn->enabled());

    // Something else switching it off while sober: the next sober step switches it on again.
    r.pullIn->SetEnabled(false);
    Steps(engine, 1);
    EXPECT_TRUE(r.pullIn->enabled());
}

TEST(CameraDrunk, SoberingSnapsPitchAndRollBackInOneStepKeepsTheRigsYawAndAsksForTheNormalLook) {
    for (const float rigYaw : {0.0f, 37.0f, 180.0f, 290.0f}) {
        const std::string what = "rig turned to " + std::to_string(rigYaw);
        Engine engine;
        Rig r;
        Steps(engine, 1);
        Drinks(*r.sway, 3);
        r.ShowHighLook();  // the weed pickup's look
        Steps(engine, 5 * StepsPerSecond);
        // Turned in mid-sway, so a restore that brought back the yaw from the start of the scene
        // would be caught.
        r.rig->transform().SetEulerAngles({0.0f, rigYaw, 0.0f});  // the rotate joystick turns the rig
        StepsUntilSober(engine, r);
        const Vector3 swayed = r.Angles();
        // The sway must have left at least one degree of tilt, or the snap below would have
        // nothing to undo.
        ASSERT_GT(std::abs(Mathf::DeltaAngle(FarPitch, swayed.x)) + std::abs(Mathf::DeltaAngle(0.0f, swayed.z)), 1.0f)
            << what;
        EXPECT_FALSE(r.NormalLookShown()) << what;
        // `setSober` is already set when the sway ends, but the restore itself has not run yet:
        // the high look is still showing.
        EXPECT_TRUE(r.sway->setSober) << what;

        Steps(engine, 1);
        // The yaw is compared with the swayed one and not with `rigYaw`, because pitching and
        // rolling about the camera's own axes also shifts the yaw a little.
        ExpectAtReference(r, swayed.y, what + ": snapped back in the first sober step");
        EXPECT_TRUE(r.NormalLookShown()) << what;

        // One step sets the angles; the next finds them matching and ends the restore.
        Steps(engine, 1);
        EXPECT_FALSE(r.sway->setSober) << what << ": the restore has ended";
        r.ShowHighLook();
        Steps(engine, 50);
        EXPECT_FALSE(r.NormalLookShown()) << what << ": an ended restore asks for nothing";
        ExpectAtReference(r, swayed.y, what + ": later");
    }
}

TEST(CameraDrunk, TheRestoreComparesAnglesRoundTheCircle) {
    // A reference of 360 degrees reads back as 0 once the camera holds it, and one just below
    // 360 comes back as itself: both restores end.
    for (const Vector3 reference : {Vector3{FarPitch, 0.0f, 360.0f}, Vector3{360.0f, 0.0f, 0.0f},
                                    Vector3{FarPitch, 0.0f, 359.99997f}, Vector3{359.99997f, 0.0f, 359.99997f}}) {
        const std::string what = "reference " + std::to_string(reference.x) + ", " + std::to_string(reference.z);
        Engine engine;
        Rig r;
        Steps(engine, 1);
        // Sets up the restore directly, without a drink, so only the comparison of angles is
        // tested.
        r.sway->initialEulerAngles = reference;
        r.sway->setSober = true;
        Steps(engine, 3);
        EXPECT_FALSE(r.sway->setSober) << what;
        EXPECT_NEAR(Mathf::DeltaAngle(reference.x, r.Angles().x), 0.0f, 1e-4f) << what;
        EXPECT_NEAR(Mathf::DeltaAngle(reference.z, r.Angles().z), 0.0f, 1e-4f) << what;
    }
}

TEST(CameraDrunk, SoberingWithTheCameraPulledInRestoresUntilTheCameraIsBackOut) {
    Engine engine;
    Rig r;
    GameObject& wall = GameObject::Create("Wall");
    wall.transform().SetPosition(r.camera->transform().position());
    // Centred on the far position (0, 4, -7), the box reaches 6 units each way and so also holds
    // the near marker. The contact lasts through the whole pull-in.
    wall.AddComponent<BoxCollider>().size = {12, 12, 12};
    Steps(engine, 60);
    ASSERT_TRUE(r.pullIn->goNear);

    Drinks(*r.sway, 2);
    StepsUntilSober(engine, r);
    // The contact has held all along: the pull-in eases in again and the restore answers each step.
    for (int step = 0; step < 2 * StepsPerSecond; ++step) {
        // Shown anew before each step, so the normal look afterwards proves that this very step
        // asked for it.
        r.ShowHighLook();
        Steps(engine, 1);
        ASSERT_TRUE(r.sway->setSober) << "sober step " << step;
        ASSERT_TRUE(r.NormalLookShown()) << "sober step " << step;
        // Passing the camera's own yaw leaves pitch and roll as the real check: 20 degrees,
        // although the near marker has 12.
        ExpectAtReference(r, r.Angles().y, "sober step " + std::to_string(step));
    }
    // The near marker is at z = -2.5. The position keeps the pull-in while the restore puts only
    // the angles back.
    const Vector3 pulledIn = r.camera->transform().localPosition();
    EXPECT_LT(pulledIn.z, -2.4f);
    EXPECT_GT(pulledIn.z, -3.0f) << "the position went in";

    // The wall goes and the player walks: the camera eases out and the restore ends.
    wall.transform().SetPosition({500, 0, 0});
    int steps = 0;
    while (r.sway->setSober && steps < 200) {
        // Easing out needs a moving player; standing still would keep the camera in and `setSober`
        // set.
        r.player->transform().Translate({0.01f, 0, 0}, Space::World);
        Steps(engine, 1);
        ++steps;
    }
    EXPECT_FALSE(r.sway->setSober);
    ExpectAtReference(r, r.Angles().y, "restored");
    // 8 s more of easing, enough to bring the position within 0.01 of the far marker.
    for (int i = 0; i < 400; ++i) {
        r.player->transform().Translate({0.01f, 0, 0}, Space::World);
        Steps(engine, 1);
    }
    EXPECT_NEAR(r.camera->transform().localPosition().z, -7.0f, 0.01f) << "back at the far pose";
    // Yaw 0 can be demanded here because this player only walks and the rig never turns.
    ExpectAtReference(r, 0.0f, "at the far pose");
}

TEST(CameraDrunk, IsASceneSingletonReachedByNameAsADeveloperAction) {
    Engine engine;
    Rig r;
    // Made after the rig's sway, which therefore has to remain the instance.
    GameObject::Create("SecondCamera").AddComponent<CameraDrunk>();
    Steps(engine, 1);
    EXPECT_EQ(CameraDrunk::Instance(), r.sway);
    EXPECT_EQ(engine.FindAll<CameraDrunk>().size(), 1u) << "the second removed itself";

    // The answer is the number of receivers, so 1 shows that the method is registered under this
    // name on the camera.
    EXPECT_EQ(r.camera->SendMessage("IncrementLevelOfDrunk"), 1);
    EXPECT_TRUE(r.sway->isDrunk);
    EXPECT_FLOAT_EQ(r.sway->levelOfDrunk, 0.5f);
}
