#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "PhysicsScene.h"

using namespace engine;
using namespace physics_test;

namespace {

// Walks its controller every physics step, as a movement script does.
struct Walker : Component {
    Vector3 speed;          // per second
    bool simple = true;     // SimpleMove, else Move with speed * step
    CollisionFlags lastFlags = CollisionFlags::None;
    void OnPhysicsStep() override {
        auto* body = GetComponent<CharacterController>();
        if (simple)
            body->SimpleMove(speed);
        else
            lastFlags = body->Move(speed * 0.02f);
    }
};

Walker& MakeWalker(Engine&, Vector3 at, Vector3 speed, bool simple = true) {
    Engine::BuildScope scope;
    GameObject& o = GameObject::Create("player");
    o.transform().SetPosition(at);
    o.AddComponent<CharacterController>();
    auto& w = o.AddComponent<Walker>();
    w.speed = speed;
    w.simple = simple;
    return w;
}

} // namespace

TEST(CharacterController, StandsGroundedOnAFloorAndFallsWithoutOne) {
    Engine engine;
    MakeBox("floor", {0, -0.5f, 0}, {20, 1, 20});
    Walker& standing = MakeWalker(engine, {0, 0, 0}, {0, 0, 0});
    Walker& falling = MakeWalker(engine, {50, 5, 0}, {0, 0, 0});
    auto& body = *standing.GetComponent<CharacterController>();
    Step(engine, 50);
    EXPECT_TRUE(body.isGrounded());
    EXPECT_NEAR(standing.transform().position().y, 0.0f, 0.01f);
    EXPECT_FALSE(falling.GetComponent<CharacterController>()->isGrounded());
    EXPECT_NEAR(falling.transform().position().y, 5.0f - 0.5f * 9.81f * 1.0f, 0.25f);

    // Dropped onto the floor from above, it lands and is grounded again.
    standing.transform().SetPosition({0, 1, 0});
    Step(engine, 30);
    EXPECT_TRUE(body.isGrounded());
    EXPECT_NEAR(standing.transform().position().y, 0.0f, 0.01f);
}

TEST(CharacterController, WalksIntoAWallAndSlidesAlongIt) {
    for (float slopeLimit : {45.0f, 90.0f}) {  // even a 90-degree limit never makes a wall ground
        SCOPED_TRACE(slopeLimit);
        Engine engine;
        MakeBox("floor", {0, -0.5f, 0}, {40, 1, 40});
        MakeBox("wall", {2, 2, 0}, {1, 4, 40});  // its face at x = 1.5
        Walker& w = MakeWalker(engine, {0, 0, 0}, {3, 0, 3}, false);
        w.GetComponent<CharacterController>()->slopeLimit = slopeLimit;
        Step(engine, 50);  // 3 units of x wanted, 2 blocked
        const Vector3 p = w.transform().position();
        EXPECT_NEAR(p.x, 1.0f, 0.02f);     // the capsule's side rests on the face
        EXPECT_NEAR(p.z, 3.0f, 0.05f);     // sliding kept the motion along the wall
        EXPECT_NEAR(p.y, 0.0f, 0.01f);     // and never climbed it
        EXPECT_TRUE(HasFlag(w.lastFlags, CollisionFlags::Sides));
        EXPECT_TRUE(HasFlag(w.lastFlags, CollisionFlags::Below));
        EXPECT_FALSE(HasFlag(w.lastFlags, CollisionFlags::Above));
        const Vector3 v = w.GetComponent<CharacterController>()->velocity();
        EXPECT_NEAR(v.x, 0.0f, 0.05f);
        EXPECT_NEAR(v.z, 3.0f, 0.05f);
    }
}

TEST(CharacterController, ClimbsLedgesUpToTheStepOffsetAndNothingHigher) {
    struct Case {
        float ledge;
        bool climbs;
    };
    for (const Case c : {Case{0.2f, true}, Case{0.45f, false}, Case{3.0f, false}}) {
        SCOPED_TRACE(c.ledge);
        Engine engine;
        MakeBox("floor", {0, -0.5f, 0}, {40, 1, 40});
        MakeBox("ledge", {5, c.ledge * 0.5f, 0}, {6, c.ledge, 40});  // from x = 2 on
        Walker& w = MakeWalker(engine, {0, 0, 0}, {4, 0, 0});
        Step(engine, 100);  // wants to reach x = 8
        const Vector3 p = w.transform().position();
        if (c.climbs) {
            EXPECT_GT(p.x, 7.5f);
            EXPECT_NEAR(p.y, c.ledge, 0.02f);
        } else {
            EXPECT_NEAR(p.x, 1.5f, 0.02f);
            EXPECT_NEAR(p.y, 0.0f, 0.01f);
        }
        EXPECT_TRUE(w.GetComponent<CharacterController>()->isGrounded());
    }
}

TEST(CharacterController, WalksUpGentleSlopesButNotSteepOnes) {
    for (float degrees : {30.0f, 60.0f}) {
        SCOPED_TRACE(degrees);
        Engine engine;
        MakeBox("floor", {0, -0.5f, 0}, {40, 1, 40});
        GameObject& ramp = MakeBox("ramp", {0, 0, 0}, {8, 0.02f, 10});
        // Tilted to rise toward +X, its low end on the floor at x = 2.
        ramp.transform().SetRotation(Quaternion::Euler(0, 0, degrees));
        if (ramp.transform().right().y < 0.0f) ramp.transform().SetRotation(Quaternion::Euler(0, 0, -degrees));
        ramp.transform().SetPosition(Vector3{2, 0, 0} + ramp.transform().right() * 4.0f);
        Walker& w = MakeWalker(engine, {0, 0, 0}, {3, 0, 0});
        Step(engine, 60);
        if (degrees < 45.0f) {
            EXPECT_GT(w.transform().position().y, 0.5f);
        } else {
            EXPECT_LT(w.transform().position().y, 0.05f);
        }
    }
}

TEST(CharacterController, HitsACeilingAndPassesThroughTriggers) {
    Engine engine;
    MakeBox("ceiling", {0, 3.5f, 0}, {10, 1, 10});  // underside at y = 3
    MakeBox("mist", {0, 1, 2}, {4, 4, 1}, true);
    GameObject& o = GameObject::Create("player");
    auto& body = o.AddComponent<CharacterController>();
    EXPECT_TRUE(HasFlag(body.Move({0, 2, 0}), CollisionFlags::Above));
    EXPECT_NEAR(o.transform().position().y, 1.0f, 0.02f);
    // Still touching the ceiling, but the trigger in the way does not stop it.
    EXPECT_EQ(body.Move({0, 0, 3}), CollisionFlags::Above);
    EXPECT_NEAR(o.transform().position().z, 3.0f, 1e-4f);
}

TEST(CharacterController, ADisabledControllerDoesNotMove) {
    Engine engine;
    GameObject& o = GameObject::Create("player");
    auto& body = o.AddComponent<CharacterController>();
    body.SetEnabled(false);
    EXPECT_EQ(body.Move({1, 0, 0}), CollisionFlags::None);
    EXPECT_FALSE(body.SimpleMove({1, 0, 0}));
    EXPECT_EQ(o.transform().position(), Vector3::Zero());
}

TEST(CharacterController, IgnoresItsOwnChildrenAndHoldsBackBodies) {
    Engine engine;
    MakeBox("floor", {0, -0.5f, 0}, {40, 1, 40});
    Walker& w = MakeWalker(engine, {0, 0, 0}, {2, 0, 0});
    GameObject& shield = MakeBox("shield", {0.8f, 1, 0}, {0.2f, 1, 1});
    shield.transform().SetParent(&w.transform());
    GameObject& ball = MakeBall("ball", {0, 1, 3}, 0.4f, Body::Dynamic);
    ball.GetComponent<Rigidbody>()->useGravity = false;
    ball.GetComponent<Rigidbody>()->velocity = {0, 0, -2};
    Step(engine, 50);
    EXPECT_NEAR(w.transform().position().x, 2.0f, 0.05f);  // its own shield does not stop it
    // The ball was stopped by the capsule: it sits against the side that faced it.
    EXPECT_GT(ball.transform().position().z, 0.85f);
}
