/*
 * Runs bodies through whole engine frames and compares their motion with values worked out by hand
 * for a step of 0.02 seconds. The tests cover falling and resting, sliding on a slope, kinematic
 * bodies, force modes, drag, requested moves and colliders on child objects. Most follow one
 * pattern: build the scene, set the body up, step a known number of times, then read the transform
 * and velocity. Free motion is held to tight tolerances, while resting contacts are allowed about
 * a hundredth of a unit.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "PhysicsScene.h"

using namespace engine;
using namespace physics_test;

TEST(Rigidbody, FallsUnderGravityAndRestsOnABoxFloor) {
    Engine engine;
    // Centre at -0.5 and height 1 put the top face at y = 0, so a resting object's height is its
    // own half size.
    MakeBox("floor", {0, -0.5f, 0}, {20, 1, 20});
    GameObject& ball = MakeBall("ball", {0, 3, 0}, 0.5f, Body::Dynamic);
    GameObject& crate = GameObject::Create("crate");
    crate.transform().SetPosition({3, 2, 0});
    // The size is left at its default; the resting height of 0.5 expected below is that of a unit
    // cube.
    crate.AddComponent<BoxCollider>();
    crate.AddComponent<Rigidbody>();
    auto& body = *ball.GetComponent<Rigidbody>();

    // Ten steps cover 0.2 seconds. The sum 10 * 11 / 2 = 55 gives a fall of about 0.216, so the
    // ball is still well clear of the floor.
    Step(engine, 10);
    // Semi-implicit Euler: after n steps of dt the body has fallen g dt^2 n(n+1)/2.
    EXPECT_NEAR(ball.transform().position().y, 3.0f - 9.81f * 0.0004f * 55.0f, 1e-3f);
    EXPECT_NEAR(body.velocity.y, -9.81f * 0.2f, 1e-3f);

    Step(engine, 200);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.01f);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.01f);
    EXPECT_NEAR(body.velocity.y, 0.0f, 0.25f);  // at most one step of gravity
    // Nothing pushes the ball sideways, so landing must not make it drift.
    EXPECT_EQ(ball.transform().position().x, 0.0f);
    // It stays put.
    Step(engine, 100);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.01f);
}

TEST(Rigidbody, SlidesOffATurnedBoxAlongItsFace) {
    Engine engine;
    GameObject& ramp = MakeBox("ramp", {0, 0, 0}, {10, 1, 10});
    ramp.transform().SetRotation(Quaternion::Euler(0, 0, 30));
    // Its distance from the ramp's centre plane is 1.2 * cos 30, about 1.04, so it starts just
    // above the face and lands almost at once.
    GameObject& ball = MakeBall("ball", {0, 1.2f, 0}, 0.5f, Body::Dynamic);
    Step(engine, 30);
    const Vector3 p = ball.transform().position();
    // Held on the face (0.5 + radius from the ramp's centre plane) and moving down its slope.
    const Vector3 up = ramp.transform().up();
    EXPECT_NEAR(Vector3::Dot(p, up), 1.0f, 0.02f);
    EXPECT_LT(p.x, -0.3f);  // +30 degrees about Z tips the face down toward -X
}

TEST(Rigidbody, KinematicAndGravityFreeBodiesDoNotFall) {
    Engine engine;
    GameObject& held = MakeBall("held", {0, 3, 0}, 0.5f, Body::Kinematic);
    GameObject& floating = MakeBall("floating", {2, 3, 0}, 0.5f, Body::Dynamic);
    floating.GetComponent<Rigidbody>()->useGravity = false;
    // The push has to be dropped and not saved up: if it were applied once the flag is cleared
    // below, the ball would rise and the last check would fail.
    held.GetComponent<Rigidbody>()->AddForce({0, 100, 0}, ForceMode::VelocityChange);  // ignored
    Step(engine, 50);
    EXPECT_EQ(held.transform().position(), (Vector3{0, 3, 0}));
    EXPECT_EQ(floating.transform().position(), (Vector3{2, 3, 0}));

    // Switching the kinematic flag off lets it fall.
    held.GetComponent<Rigidbody>()->isKinematic = false;
    Step(engine);
    EXPECT_LT(held.transform().position().y, 3.0f);
}

TEST(Rigidbody, ForceModesChangeTheVelocityAsDocumented) {
    struct Case {
        ForceMode mode;
        float expectedVelocityX;  // after one step, mass 2, force 10 along X
    };
    // Only Force and Impulse divide by the mass, and only Force and Acceleration scale with the
    // step, giving 0.1, 0.2, 5 and 10.
    const Case cases[] = {
        {ForceMode::Force, 10.0f / 2.0f * 0.02f},
        {ForceMode::Acceleration, 10.0f * 0.02f},
        {ForceMode::Impulse, 10.0f / 2.0f},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // A new engine for each mode, so no body or force carries over from the previous case.
        Engine engine;
        GameObject& ball = MakeBall("ball", {0, 0, 0}, 0.5f, Body::Dynamic);
        auto& body = *ball.GetComponent<Rigidbody>();
        body.useGravity = false;
        body.mass = 2.0f;
        body.AddForce({10, 0, 0}, c.mode);
        Step(engine);
        EXPECT_NEAR(body.velocity.x, c.expectedVelocityX, 1e-5f);
        // The position already uses the velocity changed in this same step: 0.1 * 0.02 = 0.002 for
        // Force.
        EXPECT_NEAR(ball.transform().position().x, c.expectedVelocityX * 0.02f, 1e-6f);
        // Forces last one step only.
        Step(engine);
        EXPECT_NEAR(body.velocity.x, c.expectedVelocityX, 1e-5f);
    }
}

TEST(Rigidbody, DragSlowsAndMovePositionTeleportsAtTheNextStep) {
    Engine engine;
    GameObject& ball = MakeBall("ball", {0, 0, 0}, 0.5f, Body::Dynamic);
    auto& body = *ball.GetComponent<Rigidbody>();
    body.useGravity = false;
    body.drag = 5.0f;
    body.velocity = {10, 0, 0};
    Step(engine);
    // Drag divides by 1 + drag * dt, here 1 + 5 * 0.02 = 1.1, giving about 9.09. Multiplying by 1
    // - 0.1 would give 9 and fail.
    EXPECT_NEAR(body.velocity.x, 10.0f / 1.1f, 1e-4f);

    GameObject& lift = MakeBall("lift", {0, 0, 5}, 0.5f, Body::Kinematic);
    lift.GetComponent<Rigidbody>()->MovePosition({1, 2, 3});
    // The request is only stored; the transform keeps its old position until the step runs.
    EXPECT_EQ(lift.transform().position(), (Vector3{0, 0, 5}));
    Step(engine);
    EXPECT_EQ(lift.transform().position(), (Vector3{1, 2, 3}));
}

TEST(Rigidbody, CollidersOnChildrenMoveWithTheBodyAndAreHeldUpByTheFloor) {
    Engine engine;
    MakeBox("floor", {0, -0.5f, 0}, {20, 1, 20});
    GameObject& root = GameObject::Create("root");
    root.transform().SetPosition({0, 2, 0});
    root.AddComponent<Rigidbody>();
    GameObject& foot = GameObject::Create("foot", &root.transform());
    foot.transform().SetLocalPosition({0, -1, 0});
    foot.AddComponent<SphereCollider>().radius = 0.25f;
    // The collider finds the body on its parent, before any step has run.
    EXPECT_EQ(foot.GetComponent<SphereCollider>()->attachedRigidbody(), root.GetComponent<Rigidbody>());
    Step(engine, 150);
    // The foot hangs 1 below the root and has a radius of 0.25, so the root comes to rest at 1.25
    // although it has no collider itself.
    EXPECT_NEAR(root.transform().position().y, 1.25f, 0.01f);
}
