/*
 * Checks how the camera eases towards a near pose while its trigger touches scenery, and back to a
 * far pose once half a second has passed and the player moves or turns. BuildRig sets up player,
 * rig, markers and camera; Touch and Leave move a box onto the camera and away again; Step runs
 * single physics steps with a chosen player motion. Because the markers share one ray and one
 * pitch axis, a pose is just two numbers, and Toward predicts each step exactly. Contacts are
 * found after the easing of their step, so effects show one step later, and the step counts in the
 * tests rely on that.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/rendering/Camera.h"
#include "player/PlayerBehaviour.h"
#include "presentation/CameraCollisionManager.h"
#include "presentation/CameraFollowTarget.h"

using namespace engine;

namespace {

// Every pose marker lies on one ray from the rig and pitches about the rig's X axis, so the
// spherical interpolation reduces to blending a reach along the ray and a pitch angle.
constexpr Vector3 Ray{0, 1, -2};
// A camera or marker pose in the rig's space: `reach` multiplies Ray, so reach 2 means position
// (0, 2, -4).
struct Pose {
    float reach;
    float pitch;  // degrees about X
};
constexpr Pose Near{1, 30};
constexpr Pose Far{2, 10};
constexpr Pose NearAndroid{1.5f, 40};
constexpr Pose FarAndroid{3, 5};
constexpr float StepFraction = 0.04f;  // 0.02 s x the default rate of 2

// The expected result of one easing step. From Far to Near: reach 2 + (1 - 2) * 0.04 = 1.96 and
// pitch 10 + (30 - 10) * 0.04 = 10.8. Every step covers 4% of what is left, so the target is
// approached but not hit exactly.
Pose Toward(Pose from, Pose to) {
    return {from.reach + (to.reach - from.reach) * StepFraction, from.pitch + (to.pitch - from.pitch) * StepFraction};
}

enum class BodyOn { Nothing, Camera, Rig };

// The defaults describe the plain scene: a player with its hub, no Android markers in use, the
// camera resting at Far and no rigid body.
struct RigOptions {
    bool hub = true;
    bool androidNear = false;
    bool androidFar = false;
    Pose start = Far;
    BodyOn body = BodyOn::Nothing;
};

struct Rig {
    GameObject* player = nullptr;
    GameObject* rig = nullptr;
    GameObject* camera = nullptr;
    Camera* view = nullptr;

    Pose CameraPose() const {
        const Transform& t = camera->transform();
        // Ray has y = 1, so the local height is the reach itself. The angle from identity carries
        // no sign; it equals the pitch only because all poses here turn about X alone, by positive
        // angles.
        return {t.localPosition().y, Quaternion::Angle(Quaternion::Identity(), t.localRotation())};
    }
};

void Place(Transform& t, Pose pose) {
    t.SetLocalPosition(Ray * pose.reach);
    t.SetLocalRotation(Quaternion::Euler(pose.pitch, 0, 0));
}

// The game's rig: the player hub, the rig following it, and inside the rig the pose markers and
// the camera with its trigger volume and the pull-in.
Rig BuildRig(const RigOptions& options = {}) {
    Engine::BuildScope scope;
    Rig r;
    r.player = &GameObject::Create("Player");
    if (options.hub) r.player->AddComponent<PlayerBehaviour>();
    r.rig = &GameObject::Create("CameraRig");
    r.rig->AddComponent<CameraFollowTarget>().target = r.player->transform();
    // Markers are children of the rig, so their poses stay fixed relative to the camera however
    // the player moves or turns.
    auto marker = [&](const char* name, Pose pose) -> Transform& {
        Transform& t = GameObject::Create(name, &r.rig->transform()).transform();
        Place(t, pose);
        return t;
    };
    Transform& nearMarker = marker("Near", Near);
    Transform& farMarker = marker("Far", Far);
    Transform& nearAndroid = marker("NearAndroid", NearAndroid);
    Transform& farAndroid = marker("FarAndroid", FarAndroid);

    r.camera = &GameObject::Create("MainCamera", &r.rig->transform());
    Place(r.camera->transform(), options.start);
    r.view = &r.camera->AddComponent<Camera>();
    r.view->isMain = true;
    auto& trigger = r.camera->AddComponent<SphereCollider>();
    trigger.radius = 0.5f;
    trigger.isTrigger = true;
    if (options.body == BodyOn::Camera) r.camera->AddComponent<Rigidbody>().isKinematic = true;
    if (options.body == BodyOn::Rig) r.rig->AddComponent<Rigidbody>().isKinematic = true;
    auto& pullIn = r.camera->AddComponent<CameraCollisionManager>();
    pullIn.mainCamera = *r.view;
    pullIn.collider = trigger;
    pullIn.nearTransform = nearMarker;
    pullIn.farTransform = farMarker;
    // Both Android marker objects exist in every rig; an option only decides whether the manager
    // is given them.
    if (options.androidNear) pullIn.nearTransformAndroid = nearAndroid;
    if (options.androidFar) pullIn.farTransformAndroid = farAndroid;
    return r;
}

constexpr Vector3 Elsewhere{100, 0, 0};

// Makes a box without a rigid body, so it is static scenery, and parks it out of reach. Two boxes
// may share that spot because neither touches the camera there.
GameObject& MakeScenery(const std::string& tag) {
    GameObject& o = GameObject::Create(tag + " box");
    o.SetTag(tag);
    o.transform().SetPosition(Elsewhere);
    o.AddComponent<BoxCollider>().size = {6, 6, 6};
    return o;
}

// Large enough to hold the camera anywhere between the markers.
void Touch(GameObject& scenery, const Rig& r) {
    // The centre is (0, 1.5, -3) in rig space and the box reaches 3 units each way. It is set in
    // the world and not tied to the rig, so a walking player leaves it behind at 0.01 a step, far
    // too slowly to matter within the few steps of a contact.
    scenery.transform().SetPosition(r.rig->transform().TransformPoint(Ray * 1.5f));
}
void Leave(GameObject& scenery) { scenery.transform().SetPosition(Elsewhere); }

enum class Motion { Stand, Walk, Turn };

// Frames of exactly one physics step each, the player doing `motion` before every one.
void Step(Engine& engine, const Rig& r, Motion motion, int steps = 1) {
    for (int i = 0; i < steps; ++i) {
        // The motion comes before the frame, so the frame's hooks already see the player moved or
        // turned. One step walks 0.01 units or turns one degree about Y.
        if (motion == Motion::Walk) r.player->transform().Translate({0.01f, 0, 0}, Space::World);
        if (motion == Motion::Turn) r.player->transform().Rotate({0, 1, 0});
        engine.Frame(0.02);
    }
}

// Compares reach and pitch, then confirms that the camera has not left the ray.
void ExpectPose(const Rig& r, Pose expected, const std::string& what, float tolerance = 1e-4f) {
    const Pose actual = r.CameraPose();
    EXPECT_NEAR(actual.reach, expected.reach, tolerance) << what;
    // Near and Far lie 1 apart in reach but 20 degrees apart in pitch, so the same relative error
    // is 20 times larger in degrees.
    EXPECT_NEAR(actual.pitch, expected.pitch, tolerance * 20) << what;
    const Vector3 p = r.camera->transform().localPosition();
    EXPECT_NEAR(p.x, 0.0f, 1e-4f) << what;
    EXPECT_NEAR(p.z, -2.0f * p.y, 1e-4f) << what;  // still on the ray
}

// Stricter on reach than ExpectPose: a hold must not move at all, and even one easing step from
// 1.8 towards 2 would add 0.008.
void ExpectHeld(const Rig& r, Pose held, const std::string& what) {
    const Pose actual = r.CameraPose();
    EXPECT_FLOAT_EQ(actual.reach, held.reach) << what;
    EXPECT_NEAR(actual.pitch, held.pitch, 1e-3f) << what;
}

// Pulls the camera in for `steps` steps of a contact with `wall` that began `steps` steps ago, then
// takes the wall away; the step in which it leaves still pulls in. Afterwards `steps + 1` of the
// half second since the contact began have passed.
void PullInThenLeave(Engine& engine, const Rig& r, GameObject& wall, int steps, Motion motion) {
    Touch(wall, r);
    Step(engine, r, motion);  // the contact begins after this step's hooks
    Step(engine, r, motion, steps);
    Leave(wall);
    Step(engine, r, motion);
}

} // namespace

TEST(CameraCollisionManager, PullsInWhenItsTriggerTouchesScenery) {
    // Scenery needs no special tag: an untagged box counts just like a tagged one.
    for (const std::string tag : {"Untagged", "Scenery"}) {
        Engine engine;
        Rig r = BuildRig();
        GameObject& wall = MakeScenery(tag);
        Step(engine, r, Motion::Stand, 3);
        ExpectPose(r, Far, tag + ": no contact yet");

        Touch(wall, r);
        Step(engine, r, Motion::Stand);
        ExpectPose(r, Far, tag + ": the contact is found after this step's easing");
        Step(engine, r, Motion::Stand);
        const Pose once = Toward(Far, Near);
        ExpectPose(r, once, tag + ": one step of 0.04");
        Step(engine, r, Motion::Stand);
        ExpectPose(r, Toward(once, Near), tag + ": two steps");
        // After 252 steps 0.96^252, about 0.00003, of the distance is left, well within the wider
        // tolerance.
        Step(engine, r, Motion::Stand, 250);
        ExpectPose(r, Near, tag + ": settled near", 2e-3f);
    }
}

TEST(CameraCollisionManager, EasesOutHalfASecondAfterTheContactBeganWhileThePlayerMovesOrTurns) {
    for (Motion motion : {Motion::Walk, Motion::Turn}) {
        const std::string what = motion == Motion::Walk ? "walking" : "turning";
        Engine engine;
        Rig r = BuildRig();
        GameObject& wall = MakeScenery("Untagged");
        Step(engine, r, motion, 2);
        PullInThenLeave(engine, r, wall, 5, motion);
        const Pose held = r.CameraPose();
        // Makes sure the pull-in did something, as holding at Far would prove nothing.
        ASSERT_LT(held.reach, Far.reach - 0.1f) << what;

        // Half a second is 25 steps of 0.02 s. PullInThenLeave has used six, so the hold is
        // checked from step 7 up to step 24, which is 0.48 s.
        for (int elapsed = 7; elapsed <= 24; ++elapsed) {  // steps since the contact began
            Step(engine, r, motion);
            ExpectHeld(r, held, what + " at step " + std::to_string(elapsed));
        }
        // Two steps, to 0.52 s, so that the test does not depend on whether the timer crosses in
        // step 25 or just after it.
        Step(engine, r, motion, 2);
        EXPECT_GT(r.CameraPose().reach, held.reach) << what << ": easing out after 0.5 s";

        // The pose is read afresh because easing has already begun; from here a single step can be
        // predicted exactly.
        const Pose before = r.CameraPose();
        Step(engine, r, motion);
        ExpectPose(r, Toward(before, Far), what + ": one step of 0.04 outward");
        Step(engine, r, motion, 300);
        ExpectPose(r, Far, what + ": back at the far pose", 2e-3f);
    }
}

TEST(CameraCollisionManager, AStandingPlayerKeepsTheCameraIn) {
    Engine engine;
    Rig r = BuildRig();
    GameObject& wall = MakeScenery("Untagged");
    Step(engine, r, Motion::Stand, 2);
    PullInThenLeave(engine, r, wall, 5, Motion::Stand);
    const Pose held = r.CameraPose();
    // 60 steps are 1.2 s, so the half second is long over and only the lack of motion holds the
    // camera.
    Step(engine, r, Motion::Stand, 60);
    ExpectHeld(r, held, "standing long after the contact");

    // Only the step in which the player turns or moves eases; the next still one holds again.
    Step(engine, r, Motion::Turn);
    const Pose turned = Toward(held, Far);
    ExpectPose(r, turned, "one turn");
    Step(engine, r, Motion::Stand, 10);
    ExpectHeld(r, turned, "standing after the turn");
    Step(engine, r, Motion::Walk);
    // Starting from `turned` also shows that the ten still steps in between added nothing.
    ExpectPose(r, Toward(turned, Far), "one step of walking");
}

TEST(CameraCollisionManager, AnAvoidedColliderNeitherPullsInNorRestartsTheTimer) {
    Engine engine;
    Rig r = BuildRig();
    GameObject& wall = MakeScenery("Scenery");
    GameObject& avoided = MakeScenery("AvoidCameraCollision");
    Step(engine, r, Motion::Turn, 2);
    PullInThenLeave(engine, r, wall, 2, Motion::Turn);
    const Pose held = r.CameraPose();
    // PullInThenLeave with 2 ends at step 3 after the contact began; six more reach step 9, and
    // the avoided box arrives before step 10.
    Step(engine, r, Motion::Turn, 6);
    Touch(avoided, r);
    for (int elapsed = 10; elapsed <= 24; ++elapsed) {
        Step(engine, r, Motion::Turn);
        ExpectHeld(r, held, "avoided contact at step " + std::to_string(elapsed));
    }
    // Still timed from the scenery's contact: a restart at step 10 would hold until step 35.
    Step(engine, r, Motion::Turn, 2);
    EXPECT_GT(r.CameraPose().reach, held.reach);
}

// The end of a contact stops the pull-in whichever box it was, even while the wall still overlaps
// the trigger. The wall begins no new contact, so nothing pulls the camera in again.
TEST(CameraCollisionManager, LeavingAnAvoidedColliderEndsAPullInHeldByScenery) {
    Engine engine;
    Rig r = BuildRig();
    GameObject& wall = MakeScenery("Untagged");
    GameObject& avoided = MakeScenery("AvoidCameraCollision");
    Step(engine, r, Motion::Turn, 2);
    Touch(wall, r);
    Touch(avoided, r);
    Step(engine, r, Motion::Turn);
    // Nine steps of pulling in follow the step that finds both contacts; the step in which the
    // avoided box leaves is the tenth, so the hold is checked from 11.
    Step(engine, r, Motion::Turn, 9);
    Leave(avoided);
    Step(engine, r, Motion::Turn);
    const Pose held = r.CameraPose();
    ASSERT_LT(held.reach, Far.reach - 0.1f);
    for (int elapsed = 11; elapsed <= 24; ++elapsed) {
        Step(engine, r, Motion::Turn);
        ExpectHeld(r, held, "step " + std::to_string(elapsed));
    }
    Step(engine, r, Motion::Turn, 300);
    ExpectPose(r, Far, "eased out with the scenery still touching", 2e-3f);
}

TEST(CameraCollisionManager, AndroidMarkersReplaceTheOthersAtTheFirstFrame) {
    struct Case {
        const char* name;
        bool androidNear, androidFar;
        Pose nearTarget, farTarget;
    };
    const Case cases[] = {
        {"no android markers", false, false, Near, Far},
        {"android near", true, false, NearAndroid, Far},
        {"android far", false, true, Near, FarAndroid},
        {"both android", true, true, NearAndroid, FarAndroid},
    };
    for (const Case& c : cases) {
        Engine engine;
        RigOptions options;
        options.androidNear = c.androidNear;
        options.androidFar = c.androidFar;
        options.start = {1.25f, 20};  // between every pair of markers
        Rig r = BuildRig(options);
        GameObject& wall = MakeScenery("Untagged");
        // The clip plane still has its initial value after building; the first step raises it to
        // 1, with or without Android markers.
        EXPECT_FLOAT_EQ(r.view->nearClipPlane, 0.3f) << c.name;
        Step(engine, r, Motion::Turn);
        EXPECT_FLOAT_EQ(r.view->nearClipPlane, 1.0f) << c.name;

        // Easing out waits half a second from the start of the scene too, even though nothing has
        // been touched.
        Step(engine, r, Motion::Turn, 25);  // past the first half second
        Pose before = r.CameraPose();
        Step(engine, r, Motion::Turn);
        ExpectPose(r, Toward(before, c.farTarget), std::string(c.name) + ": easing out");

        Touch(wall, r);
        // This step still eases out, as the contact is found after it. The pose is therefore read
        // only now, and the next step is the first towards the near target.
        Step(engine, r, Motion::Turn);
        before = r.CameraPose();
        Step(engine, r, Motion::Turn);
        ExpectPose(r, Toward(before, c.nearTarget), std::string(c.name) + ": pulling in");
    }
}

// Whether the scene brings a body on the camera, one on the rig or none, the rig must end up with
// exactly one, and a kinematic one. A second body or a falling one would fail here.
TEST(CameraCollisionManager, TheCameraMeetsStaticSceneryThroughOneKinematicBody) {
    struct Case {
        const char* name;
        BodyOn body;
    };
    const Case cases[] = {
        {"no body in the scene", BodyOn::Nothing},
        {"a body on the camera", BodyOn::Camera},
        {"a body on the rig", BodyOn::Rig},
    };
    for (const Case& c : cases) {
        Engine engine;
        RigOptions options;
        options.body = c.body;
        Rig r = BuildRig(options);
        GameObject& wall = MakeScenery("Untagged");
        const Vector3 start = r.camera->transform().position();
        Step(engine, r, Motion::Stand, 10);
        const auto bodies = r.rig->GetComponentsInChildren<Rigidbody>();
        ASSERT_EQ(bodies.size(), 1u) << c.name;
        EXPECT_TRUE(bodies[0]->isKinematic) << c.name;
        // Compared exactly: ten steps of gravity on a body that is not kinematic would have moved
        // the camera.
        EXPECT_TRUE(r.camera->transform().position() == start) << c.name << ": nothing pulled it down";

        Touch(wall, r);
        // One step finds the contact and the next pulls in, from reach 2 to 1.96, which is below
        // the limit of 1.99.
        Step(engine, r, Motion::Stand, 2);
        EXPECT_LT(r.CameraPose().reach, Far.reach - 0.01f) << c.name;
    }
}

TEST(CameraCollisionManager, WithoutAPlayerHubThePlayerCountsAsStanding) {
    Engine engine;
    RigOptions options;
    options.hub = false;
    // Starting between Near and Far leaves room both ways, so an unwanted easing out would show.
    options.start = {1.25f, 20};
    Rig r = BuildRig(options);
    GameObject& wall = MakeScenery("Untagged");
    // 40 steps of turning are 0.8 s, past the timer; with the hub present the camera would have
    // eased out by now.
    Step(engine, r, Motion::Turn, 40);
    ExpectHeld(r, options.start, "no easing out");
    PullInThenLeave(engine, r, wall, 3, Motion::Turn);
    EXPECT_LT(r.CameraPose().reach, options.start.reach) << "the pull-in still works";
}
