/*
 * Checks which contact events colliders send, to whom and in what order, by comparing a journal of
 * strings with an exact expected list. Listeners attached to the objects append entries of the
 * form "listener.event:other" while physics steps run. The tests clear the journal between phases
 * so that each comparison covers one change. They cover triggers, solid hits, colliders switched
 * off or destroyed at awkward moments, layer filtering, throwing hooks and paused time. Since
 * order is part of the comparison, the creation order of the objects matters throughout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "PhysicsScene.h"

using namespace engine;
using namespace physics_test;
using Journal = std::vector<std::string>;

TEST(Contacts, TriggerEnterStayExitReachBothSidesInCreationOrder) {
    Journal journal;  // outlives the engine, whose shutdown may still write to it
    Engine engine;
    GameObject& zone = MakeBox("zone", {0, 0, 0}, {2, 2, 2}, true);
    GameObject& ball = MakeBall("ball", {-5, 0, 0}, 0.5f, Body::Kinematic);
    Listen(zone, journal);
    Listen(ball, journal);

    // The ball starts well clear of the zone, so a step without overlap must write nothing.
    Step(engine);
    EXPECT_TRUE(journal.empty());
    ball.transform().SetPosition({-1.4f, 0, 0});  // 0.1 into the zone
    Step(engine);
    EXPECT_EQ(journal, (Journal{"zone.enter:ball", "ball.enter:zone"}));
    journal.clear();
    // Each step reports the stay once to each side, so two steps give four entries. The enter is
    // not repeated.
    Step(engine, 2);
    EXPECT_EQ(journal, (Journal{"zone.stay:ball", "ball.stay:zone", "zone.stay:ball", "ball.stay:zone"}));
    journal.clear();
    ball.transform().SetPosition({5, 0, 0});
    Step(engine);
    EXPECT_EQ(journal, (Journal{"zone.exit:ball", "ball.exit:zone"}));
    journal.clear();
    Step(engine, 3);
    EXPECT_TRUE(journal.empty());
}

TEST(Contacts, ExitsComeBeforeEntersWithinAStep) {
    Journal journal;
    Engine engine;
    // Creation order alone would put the enter for this older zone first, so the expected list can
    // only come from sending exits ahead of enters.
    Listen(MakeBox("next", {10, 0, 0}, {2, 2, 2}, true), journal);  // older than the zone it leaves
    Listen(MakeBox("last", {0, 0, 0}, {2, 2, 2}, true), journal);
    GameObject& ball = MakeBall("ball", {0, 0, 0}, 0.5f, Body::Kinematic);
    Listen(ball, journal);
    Step(engine);
    journal.clear();
    ball.transform().SetPosition({10, 0, 0});
    Step(engine);
    EXPECT_EQ(journal, (Journal{"last.exit:ball", "ball.exit:last", "next.enter:ball", "ball.enter:next"}));
}

// All four shapes crowd around the origin, so silence between a pair comes from the rules on
// bodies, not from distance.
TEST(Contacts, StaticCollidersAloneNeverMeet) {
    Journal journal;
    Engine engine;
    Listen(MakeBox("zone", {0, 0, 0}, {2, 2, 2}, true), journal);
    Listen(MakeBall("rock", {0.5f, 0, 0}, 0.5f, Body::None), journal);
    Listen(MakeBox("wall", {0, 0, 0.5f}, {1, 1, 1}), journal);
    Listen(MakeBall("crate", {0, 0, -0.5f}, 0.5f, Body::Kinematic), journal);  // kinematic and solid
    Step(engine, 3);
    // Only the trigger zone meets the kinematic crate; solid pairs need a moving body.
    EXPECT_EQ(Events(journal, "enter"), (Journal{"zone.enter:crate", "crate.enter:zone"}));
    EXPECT_TRUE(Events(journal, "hit").empty());
}

TEST(Contacts, ACharacterBodyMeetsTriggersWithoutARigidbody) {
    Journal journal;
    Engine engine;
    // The pickup is centred at height 1 to lie within the capsule, which stands up from the
    // player's origin. Neither object has a Rigidbody, so the controller alone must make the pair
    // eligible.
    GameObject& pickup = MakeBall("pickup", {0, 1, 0}, 0.5f, Body::None, true);
    GameObject& player = GameObject::Create("player");
    player.AddComponent<CharacterController>();
    Listen(pickup, journal);
    Listen(player, journal);
    Step(engine);
    EXPECT_EQ(journal, (Journal{"pickup.enter:player", "player.enter:pickup"}));
}

TEST(Contacts, SwitchingAColliderOffMidContactEndsItForBothSides) {
    enum class Off { DisableCollider, DeactivateObject, DestroyCollider, DestroyObject };
    struct Case {
        const char* name;
        Off how;
        // False where the switch also silences the listener on the ball. The zone hears the exit
        // in all four cases.
        bool ballHearsExit;  // the ball's own listener is still enabled
    };
    const Case cases[] = {
        {"collider disabled", Off::DisableCollider, true},
        {"object switched off", Off::DeactivateObject, false},  // its listener is off too
        {"collider destroyed", Off::DestroyCollider, true},
        {"object destroyed", Off::DestroyObject, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal journal;
        Engine engine;
        GameObject& zone = MakeBox("zone", {0, 0, 0}, {2, 2, 2}, true);
        GameObject& ball = MakeBall("ball", {0, 0, 0}, 0.5f, Body::Kinematic);
        Listen(zone, journal);
        Listen(ball, journal);
        // Two steps put the contact past its enter and into its stay before it is cut short.
        Step(engine, 2);
        // Cleared before the switch, so an exit counts whether it is sent at once or during the
        // following frame.
        journal.clear();

        switch (c.how) {
            case Off::DisableCollider: ball.GetComponent<SphereCollider>()->SetEnabled(false); break;
            case Off::DeactivateObject: ball.SetActive(false); break;
            case Off::DestroyCollider: Destroy(*ball.GetComponent<SphereCollider>()); break;
            case Off::DestroyObject: Destroy(ball); break;
        }
        engine.Frame(0.02);
        // The zone is the older collider, so it hears first.
        Journal expected{"zone.exit:ball"};
        if (c.ballHearsExit) expected.push_back("ball.exit:zone");
        EXPECT_EQ(journal, expected);
        journal.clear();
        // Further steps must bring neither a second exit nor a stay, and the world must hold no
        // leftover contact.
        Step(engine, 3);
        EXPECT_TRUE(journal.empty());
        EXPECT_EQ(engine.physics().ContactCount(), 0u);
    }
}

TEST(Contacts, AColliderSwitchedOffOutsideTheStepHearsItsExitsAtOnce) {
    Journal journal;
    Engine engine;
    GameObject& zone = MakeBox("zone", {0, 0, 0}, {2, 2, 2}, true);
    GameObject& ball = MakeBall("ball", {0, 0, 0}, 0.5f, Body::Kinematic);
    Listen(zone, journal);
    Listen(ball, journal);
    Step(engine);
    journal.clear();
    ball.GetComponent<SphereCollider>()->SetEnabled(false);
    // No step runs between the switch and this check, so the exits have to be sent from within
    // SetEnabled itself.
    EXPECT_EQ(journal, (Journal{"zone.exit:ball", "ball.exit:zone"}));
    journal.clear();
    ball.GetComponent<SphereCollider>()->SetEnabled(true);
    // The earlier contact was fully ended, so turning the collider on again yields a fresh enter
    // at the next step, not a stay.
    Step(engine);
    EXPECT_EQ(journal, (Journal{"zone.enter:ball", "ball.enter:zone"}));
}

TEST(Contacts, AColliderSwitchedOffDuringDispatchGetsNoFurtherContactsThatStep) {
    Journal journal;
    Engine engine;
    GameObject& zone = MakeBox("zone", {0, 0, 0}, {4, 2, 2}, true);
    // The balls have no bodies, so the zone's kinematic one is what lets it meet them. The balls
    // sit 2 apart with radii of 0.5 and do not touch each other.
    zone.AddComponent<Rigidbody>().isKinematic = true;
    GameObject& a = MakeBall("a", {-1, 0, 0}, 0.5f, Body::None);
    GameObject& b = MakeBall("b", {1, 0, 0}, 0.5f, Body::None);
    // The reference is kept so that the reaction can be installed after the enters have been
    // heard, leaving the first step undisturbed.
    auto& zoneEars = Listen(zone, journal);
    Listen(a, journal);
    Listen(b, journal);
    Step(engine);
    EXPECT_EQ(journal, (Journal{"zone.enter:a", "a.enter:zone", "zone.enter:b", "b.enter:zone"}));
    journal.clear();

    // While the zone hears that `a` stays, it switches b's collider off: the contact with b
    // ends after this step's other contacts, and no one hears b stay.
    zoneEars.react = [&](const std::string& event, Collider& other) {
        // The contact with a is handled before the one with b, so b is switched off while its own
        // stay is still waiting to be sent.
        if (event == "stay" && other.gameObject().name() == "a") b.GetComponent<SphereCollider>()->SetEnabled(false);
    };
    Step(engine);
    EXPECT_EQ(journal, (Journal{"zone.stay:a", "a.stay:zone", "zone.exit:b", "b.exit:zone"}));
    journal.clear();
    Step(engine);
    // b's contact is gone for good; its exit is not sent again.
    EXPECT_EQ(journal, (Journal{"zone.stay:a", "a.stay:zone"}));
}

TEST(Contacts, AColliderDestroyedDuringDispatchMissesItsEnterAndOwesNoExit) {
    Journal journal;
    Engine engine;
    GameObject& zone = MakeBox("zone", {0, 0, 0}, {4, 2, 2}, true);
    zone.AddComponent<Rigidbody>().isKinematic = true;
    GameObject& a = MakeBall("a", {-1, 0, 0}, 0.5f, Body::None);
    GameObject& b = MakeBall("b", {1, 0, 0}, 0.5f, Body::None);
    // The reaction is in place before the first step, so b is destroyed between a's enter and its
    // own. An exit is owed only for an enter that was announced, so b must not appear at all.
    Listen(zone, journal).react = [&](const std::string& event, Collider& other) {
        if (event == "enter" && other.gameObject().name() == "a") Destroy(b);
    };
    Listen(a, journal);
    Listen(b, journal);
    // Extra steps give a late enter or exit for b time to show up.
    Step(engine, 4);
    EXPECT_EQ(Involving(journal, "b"), Journal{});
    // Proves that the enter which sets off the destruction was really sent; without it, an empty
    // list for b could mean that nothing happened.
    EXPECT_EQ(journal.front(), "zone.enter:a");
}

TEST(Contacts, ASolidBodyLandingOnAFloorCollidesOnce) {
    Journal journal;
    Engine engine;
    GameObject& floor = MakeBox("floor", {0, -0.5f, 0}, {20, 1, 20});
    GameObject& ball = MakeBall("ball", {0, 2, 0}, 0.5f, Body::Dynamic);
    Listen(floor, journal);
    auto& ballEars = Listen(ball, journal);
    // Two seconds cover both the fall of 1.5 units and a long rest on the floor. Resting must not
    // add a second hit.
    Step(engine, 100);
    EXPECT_EQ(journal, (Journal{"floor.hit:ball", "ball.hit:floor"}));
    // An assertion that ends the test on failure, because the next line indexes the first element.
    ASSERT_EQ(ballEars.collisions.size(), 1u);
    const Collision& hit = ballEars.collisions[0];
    EXPECT_EQ(hit.gameObject.Get(), &floor);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);           // from the floor toward the ball
    EXPECT_LT(hit.relativeVelocity.y, -4.0f);         // it came down at about 5.9 units a second
    EXPECT_NEAR(hit.point.y, 0.0f, 0.05f);
    journal.clear();
    // Kinematic, the ball stays where it is placed instead of falling again. Lifting it clear ends
    // the solid contact for both sides.
    ball.GetComponent<Rigidbody>()->isKinematic = true;
    ball.transform().SetPosition({0, 5, 0});
    Step(engine);
    EXPECT_EQ(journal, (Journal{"floor.unhit:ball", "ball.unhit:floor"}));
}

TEST(Contacts, IgnoredLayerPairsNeitherMeetNorPush) {
    Journal journal;
    Engine engine;
    GameObject& floor = MakeBox("floor", {0, -0.5f, 0}, {20, 1, 20});
    floor.SetLayer(9);
    GameObject& ball = MakeBall("ball", {0, 1, 0}, 0.5f, Body::Dynamic);
    ball.SetLayer(8);
    Listen(ball, journal);
    Physics::IgnoreLayerCollision(8, 9);
    // Asked with the layers swapped, since the rule belongs to the pair and not to an order.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    Step(engine, 50);
    EXPECT_TRUE(journal.empty());
    // In one second of free fall the ball drops about 4.9 units from height 1, far below the
    // floor's underside at -1.
    EXPECT_LT(ball.transform().position().y, -2.0f);  // fell through

    LogCapture capture;
    // Layer 32 is just past the last valid index, and the call must log an error naming the range.
    Physics::IgnoreLayerCollision(3, 32);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "0..31"));
}

TEST(Contacts, AThrowingHookIsLoggedAndTheOtherSideStillHears) {
    struct Thrower : Component {
        void OnTriggerEnter(Collider&) override { throw std::runtime_error("boom"); }
    };
    Journal journal;
    Engine engine;
    GameObject& zone = MakeBox("zone", {0, 0, 0}, {2, 2, 2}, true);
    // Added ahead of the listener on the same object, so the exception must cut off neither that
    // listener nor the ball's.
    zone.AddComponent<Thrower>();
    Listen(zone, journal);
    GameObject& ball = MakeBall("ball", {0, 0, 0}, 0.5f, Body::Kinematic);
    Listen(ball, journal);
    LogCapture capture;
    Step(engine);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "boom"));
    EXPECT_EQ(journal, (Journal{"zone.enter:ball", "ball.enter:zone"}));
}

TEST(Contacts, NoStepsAtTimeScaleZero) {
    Journal journal;
    Engine engine;
    GameObject& zone = MakeBox("zone", {0, 0, 0}, {2, 2, 2}, true);
    Listen(zone, journal);
    GameObject& ball = MakeBall("ball", {0, 3, 0}, 0.5f, Body::Dynamic);
    Time::SetTimeScale(0.0f);
    // At normal speed the same span would drop the ball into the zone, so both checks below would
    // fail if any step ran.
    Step(engine, 50);
    EXPECT_EQ(ball.transform().position().y, 3.0f);
    EXPECT_TRUE(journal.empty());
}

// A trigger made by a physics-step hook starts before the step that first finds its contacts.
TEST(Contacts, ATriggerMadeInAPhysicsStepHookStartsBeforeItsFirstContact) {
    struct Hitbox : Component {
        Journal* journal = nullptr;
        void OnFirstFrame() override { journal->push_back("hitbox.first"); }
        void OnTriggerEnter(Collider& other) override { journal->push_back("hitbox.enter:" + other.gameObject().name()); }
    };
    struct Spawner : Component {
        Journal* journal = nullptr;
        bool done = false;
        void OnPhysicsStep() override {
            // The hook runs every step; the flag keeps it to a single hitbox, so the journal holds
            // one sequence.
            if (done) return;
            done = true;
            GameObject& o = MakeBall("hitbox", {0, 0, 0}, 0.5f, Body::Kinematic, true);
            // The journal pointer is set only after AddComponent returns, so OnFirstFrame must not
            // run inside that call or it would use a null pointer. The expected order, "spawned"
            // before "hitbox.first", confirms that it runs later.
            o.AddComponent<Hitbox>().journal = journal;
            journal->push_back("spawned");
        }
    };
    Journal journal;
    Engine engine;
    MakeBox("target", {0, 0, 0}, {1, 1, 1});
    GameObject::Create("spawner").AddComponent<Spawner>().journal = &journal;
    Step(engine, 2);
    EXPECT_EQ(journal, (Journal{"spawned", "hitbox.first", "hitbox.enter:target"}));
}
