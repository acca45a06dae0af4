/*
 * Drives navigation agents through real physics steps and checks where they end up, what speed
 * they report and how far they have left. Each test creates its own engine, places agents with
 * MakeAgent, sets a destination and advances time with Steps. Most agents move by their transform
 * alone; one carries a character controller and is held back by a wall. Expected positions follow
 * from speed times elapsed step time.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"

using engine::GameObject;
using engine::NavAgent;
using engine::Vector3;

namespace {

constexpr float Step = engine::Time::FixedStep;

// Frames until `count` more physics steps have run.
void Steps(engine::Engine& engine, int count) {
    // Counting physics steps instead of frames keeps the distances exact however many steps a
    // frame runs. The loop ends only if steps do run, so simulated time must be advancing.
    const auto target = engine::Time::PhysicsStepCount() + static_cast<std::uint64_t>(count);
    while (engine::Time::PhysicsStepCount() < target) engine.Frame();
}

NavAgent& MakeAgent(Vector3 at, float speed) {
    GameObject& o = GameObject::Create("Agent");
    o.transform().SetPosition(at);
    NavAgent& agent = o.AddComponent<NavAgent>();
    agent.speed = speed;
    return agent;
}

float Horizontal(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

} // namespace

TEST(NavAgent, SteersStraightOverTheGroundAtItsSpeedAndFacesItsHeading) {
    engine::Engine engine;
    NavAgent& agent = MakeAgent({0.0f, 0.0f, 0.0f}, 2.0f);
    agent.SetDestination({6.0f, 5.0f, 8.0f});  // 10 units away on the ground; the height is ignored
    // The ground distance is the hypotenuse of 6 and 8; counting the height of 5 would give about
    // 11.2.
    EXPECT_FLOAT_EQ(agent.remainingDistance(), 10.0f);

    Steps(engine, 50);  // 1 s
    // One second at speed 2 covers 2 units along the heading (0.6, 0, 0.8), giving x = 1.2 and z =
    // 1.6.
    const Vector3 at = agent.transform().position();
    EXPECT_NEAR(at.x, 1.2f, 1e-3f);
    EXPECT_NEAR(at.z, 1.6f, 1e-3f);
    EXPECT_FLOAT_EQ(at.y, 0.0f);
    EXPECT_NEAR(agent.remainingDistance(), 8.0f, 1e-3f);
    EXPECT_NEAR(agent.velocity().Magnitude(), 2.0f, 1e-3f);
    const Vector3 forward = agent.transform().forward();
    EXPECT_NEAR(forward.x, 0.6f, 1e-3f);
    EXPECT_NEAR(forward.z, 0.8f, 1e-3f);
}

TEST(NavAgent, HaltsExactlyAtItsStoppingDistance) {
    struct Case {
        float stopping;
        float expectedRemaining;
    };
    // A negative stopping distance halts on the destination, as 0 does.
    for (const Case c : {Case{0.0f, 0.0f}, Case{1.5f, 1.5f}, Case{20.0f, 4.0f}, Case{-1.0f, 0.0f}}) {
        engine::Engine engine;
        // At 5 units a second a step covers 0.1, so 100 steps could cover 10 units, well beyond
        // the 4 needed. A stopping distance of 1.5 halts after 2.5 units, while 20 already
        // contains the start, so the agent neither advances nor backs away and 4 remain.
        NavAgent& agent = MakeAgent({0.0f, 0.0f, 0.0f}, 5.0f);
        agent.stoppingDistance = c.stopping;
        agent.SetDestination({4.0f, 0.0f, 0.0f});
        Steps(engine, 100);
        EXPECT_NEAR(agent.remainingDistance(), c.expectedRemaining, 1e-4f) << "stopping " << c.stopping;
        // Zero velocity shows the agent has come to rest and is not stepping back and forth across
        // the halting point.
        EXPECT_FLOAT_EQ(agent.velocity().Magnitude(), 0.0f) << "stopping " << c.stopping;
    }
}

TEST(NavAgent, StopFlagZeroSpeedAndNoDestinationHoldItWhereItIs) {
    engine::Engine engine;
    NavAgent& stopped = MakeAgent({0.0f, 0.0f, 0.0f}, 3.0f);
    stopped.SetDestination({10.0f, 0.0f, 0.0f});
    stopped.isStopped = true;
    NavAgent& slow = MakeAgent({0.0f, 0.0f, 5.0f}, 0.0f);
    slow.SetDestination({10.0f, 0.0f, 5.0f});
    NavAgent& aimless = MakeAgent({0.0f, 0.0f, 9.0f}, 3.0f);
    // Having no destination reads as 0 remaining, just as arrival does, so this value alone cannot
    // tell the two apart.
    EXPECT_FLOAT_EQ(aimless.remainingDistance(), 0.0f);

    Steps(engine, 10);
    EXPECT_FLOAT_EQ(stopped.transform().position().x, 0.0f);
    EXPECT_FLOAT_EQ(slow.transform().position().x, 0.0f);
    EXPECT_FLOAT_EQ(aimless.transform().position().x, 0.0f);
    EXPECT_FLOAT_EQ(stopped.velocity().Magnitude(), 0.0f);
    EXPECT_FLOAT_EQ(stopped.remainingDistance(), 10.0f);  // the destination is kept

    // Resuming goes on toward the kept destination.
    stopped.isStopped = false;
    Steps(engine, 10);
    // Ten steps at speed 3 cover 0.6 units, measured from x = 0 because the stop flag held the
    // agent there.
    EXPECT_NEAR(stopped.transform().position().x, 3.0f * 10 * Step, 1e-4f);

    // A disabled agent does not move either.
    stopped.SetEnabled(false);
    const float x = stopped.transform().position().x;
    Steps(engine, 10);
    EXPECT_FLOAT_EQ(stopped.transform().position().x, x);
    EXPECT_FLOAT_EQ(stopped.velocity().Magnitude(), 0.0f);
}

TEST(NavAgent, MovesThroughTheCharacterControllerSoWallsStopIt) {
    engine::Engine engine;
    auto& ground = GameObject::Create("Ground").AddComponent<engine::BoxCollider>();
    ground.size = {100.0f, 1.0f, 100.0f};
    ground.transform().SetPosition({0.0f, -0.5f, 0.0f});
    auto& wall = GameObject::Create("Wall").AddComponent<engine::BoxCollider>();
    wall.size = {1.0f, 4.0f, 10.0f};
    wall.transform().SetPosition({3.5f, 2.0f, 0.0f});  // its near face at x = 3

    NavAgent& agent = MakeAgent({0.0f, 0.0f, 0.0f}, 4.0f);
    // The controller joins after the agent but before the first step, and the agent must still
    // move through it.
    agent.gameObject().AddComponent<engine::CharacterController>();
    agent.SetDestination({10.0f, 0.0f, 0.0f});
    // Two seconds at speed 4 would carry an unblocked agent to x = 8, past the wall. Blocked, its
    // centre rests near 3 - 0.5 = 2.5, leaving about 7.5 to go.
    Steps(engine, 100);

    const Vector3 at = agent.transform().position();
    // The capsule's radius (0.5) keeps its centre short of the wall.
    EXPECT_LT(at.x, 2.6f);
    EXPECT_GT(at.x, 2.3f);
    EXPECT_NEAR(at.y, 0.0f, 0.05f);
    EXPECT_GT(agent.remainingDistance(), 7.0f);
}

TEST(NavAgent, RemainingDistanceFollowsADestinationThatMoves) {
    engine::Engine engine;
    NavAgent& agent = MakeAgent({0.0f, 0.0f, 0.0f}, 1.0f);
    agent.SetDestination({0.0f, 0.0f, 3.0f});
    Steps(engine, 50);
    EXPECT_NEAR(Horizontal(agent.transform().position(), {0.0f, 0.0f, 1.0f}), 0.0f, 1e-3f);
    agent.SetDestination({-4.0f, 0.0f, 1.0f});
    // Read before another step runs, so the distance must come from the new destination and the
    // current position, not from a value stored during the last step.
    EXPECT_NEAR(agent.remainingDistance(), 4.0f, 1e-3f);
    agent.ResetPath();
    EXPECT_FALSE(agent.hasPath());
    EXPECT_FLOAT_EQ(agent.remainingDistance(), 0.0f);
    Steps(engine, 10);
    EXPECT_NEAR(agent.transform().position().z, 1.0f, 1e-3f);
}
