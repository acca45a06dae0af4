#include <gtest/gtest.h>

#include <vector>

#include "enemies/BatAI.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/FixedSteps.h"

using namespace engine;

namespace {

using testing_support::OneStepPerFrame;

// A bat on a body without gravity and its chain of waypoints.
struct Flight {
    Engine engine{OneStepPerFrame()};
    GameObject* chain = nullptr;
    BatAI* bat = nullptr;
    Rigidbody* body = nullptr;

    Flight(Vector3 start, const std::vector<Vector3>& waypoints, bool hasEnd = true) {
        chain = &GameObject::Create("Chain");
        for (Vector3 at : waypoints) GameObject::Create("Waypoint", &chain->transform()).transform().SetPosition(at);
        GameObject& object = GameObject::Create("Bat");
        object.transform().SetPosition(start);
        object.AddComponent<SphereCollider>().radius = 0.3f;
        body = &object.AddComponent<Rigidbody>();
        body->useGravity = false;
        bat = &object.AddComponent<BatAI>();
        bat->target = Ref<GameObject>(*chain);
        bat->hasEnd = hasEnd;
    }
    void Steps(int count) { engine.RunFrames(count); }
    // Steps until the waypoints are taken (the step after is the first that steers); false
    // when that came before 0.2 s or never.
    bool Start() {
        for (int step = 1; step <= 20; ++step) {
            engine.Frame();
            // The first frame came at one step's time; the wait began there.
            if (!bat->TargetPath().empty()) return Time::TimeSinceStart() >= BatAI::StartDelay + Time::FixedStep - 1e-6;
        }
        return false;
    }
};

TEST(BatAI, WaitsAFifthOfASecondThenFliesTowardTheFirstChild) {
    Flight flight({0, 10, 0}, {{20, 10, 0}, {20, 10, 20}});
    flight.Steps(9);
    EXPECT_EQ(flight.bat->TargetPath().size(), 0u);
    EXPECT_EQ(flight.body->velocity, Vector3::Zero());
    ASSERT_TRUE(flight.Start());
    EXPECT_EQ(flight.body->velocity, Vector3::Zero());
    flight.Steps(1);
    ASSERT_EQ(flight.bat->TargetPath().size(), 3u);
    EXPECT_EQ(flight.bat->TargetPath().front().Get(), flight.chain) << "the container is entry 0";
    EXPECT_EQ(flight.bat->CurrentNode(), 1);
    EXPECT_GT(flight.body->velocity.x, 0.0f);
    EXPECT_EQ(flight.bat->transform().forward(), Vector3::Right()) << "faces its flight at once";
}

TEST(BatAI, KeepsItsSpeedAtTheCapOnlyAboveIt) {
    Flight flight({0, 10, 0}, {{100, 10, 0}});
    ASSERT_TRUE(flight.Start());
    // 5 units/s of pull x 4 x 0.02 s per step: 0.4 a step, so 12 steps reach exactly 4.8 and
    // the 13th would be 5.2, over the cap.
    flight.Steps(12);
    EXPECT_NEAR(flight.bat->Velocity().x, 4.8f, 1e-4f);
    flight.Steps(1);
    EXPECT_NEAR(flight.bat->Velocity().x, 5.0f, 1e-5f);
    flight.Steps(20);
    EXPECT_NEAR(flight.bat->Velocity().Magnitude(), 5.0f, 1e-5f);
}

TEST(BatAI, AWaypointAtTheToleranceIsReachedAndTheLoopReturnsToOne) {
    {
        // The bat stands still without a velocity: every waypoint exactly 2 units away.
        Flight flight({0, 10, 0}, {{2, 10, 0}, {0, 10, 2}, {-2, 10, 0}});
        flight.body->isKinematic = true;
        ASSERT_TRUE(flight.Start());
        flight.Steps(1);
        EXPECT_EQ(flight.bat->CurrentNode(), 2) << "reached on its first step";
        flight.Steps(2);
        EXPECT_EQ(flight.bat->CurrentNode(), 4);
        flight.Steps(1);
        EXPECT_EQ(flight.bat->CurrentNode(), 2) << "past the last: back to 1, reached again";
    }
    Flight once({0, 10, 0}, {{2, 10, 0}}, false);
    once.Steps(30);
    EXPECT_GT(once.bat->CurrentNode(), 2) << "without an end the index runs past the list";
    EXPECT_EQ(once.bat->Velocity(), Vector3::Zero()) << "and the bat never steers";
}

TEST(BatAI, AStalactiteAlongTheWaypointsPositionSkipsOneMore) {
    // The ray runs along the waypoint's position taken as a direction: from the bat at
    // (9, 10, 0) toward +x and up a little, it meets the rock past the waypoint.
    const Vector3 waypoint{10, 10, 0};
    const struct {
        const char* tag;
        int after;
    } cases[] = {{"Stalactite", 3}, {"Rock", 2}};
    for (const auto& c : cases) {
        Flight flight({9, 10, 0}, {waypoint, {30, 10, 0}, {50, 10, 0}});
        GameObject& rock = GameObject::Create("Rock");
        rock.SetTag(c.tag);
        rock.transform().SetPosition(waypoint.Normalized() * 20.0f);
        rock.AddComponent<BoxCollider>().size = {4, 4, 4};
        ASSERT_TRUE(flight.Start());
        flight.Steps(1);
        EXPECT_EQ(flight.bat->CurrentNode(), c.after) << c.tag;
    }
}

TEST(BatAI, NeverSteersWithoutChildrenTargetOrBody) {
    {
        Flight bare({0, 10, 0}, {});
        bare.Steps(40);
        EXPECT_EQ(bare.bat->TargetPath().size(), 1u);
        EXPECT_EQ(bare.bat->Velocity(), Vector3::Zero());
    }

    Flight lost({0, 10, 0}, {{20, 10, 0}});
    lost.bat->target = Ref<GameObject>();
    lost.Steps(40);
    EXPECT_EQ(lost.bat->Velocity(), Vector3::Zero());
}

} // namespace
