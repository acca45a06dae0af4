/*
 * Tests the scene-wide ray and overlap queries against worlds built from real objects. Small
 * hand-placed scenes pin down filtering by length, layer and trigger flag, odd input, and how soon
 * a change to a collider becomes visible. A large random scene compares the queries with a plain
 * loop that runs NarrowPhase on every collider, so any shortcut the queries take must not change
 * the answer. The walker scene does the same for bodies that move many times between two steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/NarrowPhase.h"
#include "engine/physics/Physics.h"
#include "PhysicsScene.h"

using namespace engine;
using namespace physics_test;

// Three colliders stand along +x: a trigger with its face at 1.5, a box at 4.5 and a ball at 9.
// Each query changes one filter and so changes which of them is the first hit.
TEST(Raycast, FindsTheNearestHitWithinTheLengthOnTheMaskedLayers) {
    Engine engine;
    GameObject& near = MakeBox("near", {5, 0, 0}, {1, 1, 1});
    near.SetLayer(3);
    GameObject& far = MakeBall("far", {10, 0, 0}, 1.0f, Body::None);
    far.SetLayer(5);
    // Nearest of all, yet skipped until the last query, because triggers are left out unless asked
    // for.
    MakeBox("mist", {2, 0, 0}, {1, 4, 4}, true);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {2, 0, 0}, hit));  // the direction need not be unit
    EXPECT_EQ(hit.collider.Get(), near.GetComponent<BoxCollider>());
    // Measured in world units, not in multiples of the direction: the direction has length 2, but
    // the result is 4.5 and not 2.25.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_EQ(hit.point, (Vector3{4.5f, 0, 0}));
    EXPECT_EQ(hit.normal, (Vector3{-1, 0, 0}));

    // The box's face is 4.5 away, so a limit of 4.4 falls just short and 4.6 just reaches it.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 4.4f));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 4.6f));

    // The ray passes through the nearer box on layer 3, since the mask holds layer 5 alone.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 100.0f, LayerMask::Of(5)));
    EXPECT_EQ(hit.collider.Get(), far.GetComponent<SphereCollider>());
    EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 100.0f, LayerMask::Of({1, 2, 4})));

    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 100.0f, LayerMask::AllLayers, true));
    EXPECT_EQ(hit.collider->gameObject().name(), std::string("mist"));
}

// An overlap far larger than the grid's cells meets everything and returns.
TEST(Queries, AHugeOverlapMeetsEveryCollider) {
    Engine engine;
    for (int i = 0; i < 4; ++i) MakeBall("ball" + std::to_string(i), {static_cast<float>(i) * 3.0f, 0, 0}, 1.0f, Body::None);
    Step(engine);
    // The balls sit at x = 0, 3, 6 and 9, and the exact count also shows that none is reported
    // twice.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1e7f).size(), 4u);
}

TEST(Raycast, MissesWhatItStartsInsideAndOddInput) {
    Engine engine;
    // Encloses the origin, so the first ray leaves through its far side without a hit and goes on
    // to the wall.
    MakeBox("room", {0, 0, 0}, {4, 4, 4});
    MakeBox("wall", {0, 0, 10}, {4, 4, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), std::string("wall"));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}));
    // With a positive length this ray would meet the room after 18 units, so the negative length
    // alone makes it miss.
    EXPECT_FALSE(Physics::Raycast({0, 0, -20}, {0, 0, 1}, -1.0f));
    // A position that is not a number has to give a plain miss.
    EXPECT_FALSE(Physics::Raycast({0, 0, std::nanf("")}, {0, 0, 1}));
}

TEST(Raycast, SeesCollidersAddedMovedOrSwitchedOffSinceTheLastStep) {
    Engine engine;
    // Steps the empty world first, so the wall is added after a snapshot has been taken.
    Step(engine);
    GameObject& wall = MakeBox("wall", {0, 0, 5}, {4, 4, 1});
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));  // added: seen at once
    wall.transform().SetPosition({20, 0, 5});
    // Makes the new position visible to queries without a step. The wall now spans x = 18 to 22,
    // well off the ray.
    Physics::SyncTransforms();
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    wall.transform().SetPosition({0, 0, 5});
    Step(engine);  // every step takes a fresh snapshot
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    wall.SetActive(false);
    // Switching the object off needs neither a step nor a sync before queries stop seeing it.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
}

TEST(Queries, AgreeWithTestingEveryColliderInACrowdedWorld) {
    Engine engine;
    // The fixed seed gives the same world on every run with the same standard library, so a
    // failing ray number can be looked at again.
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> where(-60.0f, 60.0f), size(0.2f, 1.5f), turn(0.0f, 360.0f);
    std::vector<Collider*> all;
    for (int i = 0; i < 900; ++i) {
        GameObject& o = GameObject::Create("c" + std::to_string(i));
        // Heights are squeezed to -3 to 3 while x and z span -60 to 60, giving a flat, crowded
        // layer that the shallow rays below often meet.
        o.transform().SetPosition({where(rng), where(rng) * 0.05f, where(rng)});
        o.transform().SetRotation(Quaternion::Euler(turn(rng), turn(rng), turn(rng)));
        // Layer, shape and trigger flag repeat every 4, 3 and 7 objects. These share no factor, so
        // every combination turns up within 84 objects.
        o.SetLayer(i % 4);
        Collider* c = nullptr;
        switch (i % 3) {
            case 0: {
                auto& s = o.AddComponent<SphereCollider>();
                s.radius = size(rng);
                c = &s;
                break;
            }
            case 1: {
                auto& b = o.AddComponent<BoxCollider>();
                b.size = {size(rng) * 2, size(rng) * 2, size(rng) * 2};
                c = &b;
                break;
            }
            default: {
                auto& k = o.AddComponent<CapsuleCollider>();
                k.radius = size(rng) * 0.5f;
                k.height = size(rng) * 4;
                k.direction = i % 2 ? 0 : 2;
                c = &k;
            }
        }
        c->isTrigger = i % 7 == 0;
        all.push_back(c);
    }
    // Added last, to match its creation order, because the overlap comparison below depends on the
    // order of `all`. It is also far larger than the other colliders.
    all.push_back(MakeBox("floor", {0, -3, 0}, {150, 1, 150}).GetComponent<BoxCollider>());
    Step(engine);

    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    for (int q = 0; q < 300; ++q) {
        const Vector3 origin{where(rng), unit(rng) * 2.0f, where(rng)};
        const Vector3 dir = Vector3{unit(rng), unit(rng) * 0.3f, unit(rng)}.Normalized();
        const float length = q % 2 ? 40.0f : Mathf::Infinity;
        const int mask = q % 3 ? LayerMask::AllLayers : LayerMask::Of({0, 2});
        const bool triggers = q % 5 == 0;

        // Starts at the ray's length and shrinks with each hit, so it serves both as the limit and
        // as the nearest distance so far.
        float best = length;
        Collider* expected = nullptr;
        for (Collider* c : all) {
            if (!LayerMask::Contains(mask, c->gameObject().layer()) || (c->isTrigger && !triggers)) continue;
            float t;
            Vector3 n;
            // The first hit is accepted even when it lies exactly at the limit; after that only a
            // strictly nearer one replaces it.
            if (NarrowPhase::Raycast(c->WorldShape(), origin, dir, best, t, n) && (!expected || t < best)) {
                best = t;
                expected = c;
            }
        }
        RaycastHit hit;
        const bool found = Physics::Raycast(origin, dir, hit, length, mask, triggers);
        ASSERT_EQ(found, expected != nullptr) << "ray " << q;
        if (found) {
            // Compares the distance and not the collider, as two colliders may be hit at
            // practically the same distance.
            EXPECT_NEAR(hit.distance, best, 1e-4f) << "ray " << q;
        }

        const float radius = std::fabs(unit(rng)) * 6.0f;
        std::vector<Collider*> inside;
        const Shape probe = Shape::Sphere(origin, radius);
        for (Collider* c : all)
            if (LayerMask::Contains(mask, c->gameObject().layer()) && (!c->isTrigger || triggers) &&
                NarrowPhase::Overlap(probe, c->WorldShape()))
                inside.push_back(c);
        // Compares whole vectors, so the query must return the same colliders in the same order,
        // which is the order they were created in.
        EXPECT_EQ(Physics::OverlapSphere(origin, radius, mask, triggers), inside) << "sphere " << q;
    }
}

// Character bodies walked far from where the last step saw them, more of them than the grid
// lets roam before it rebuilds: queries and the next step's contacts find each at its new place.
TEST(Queries, SeeCharacterBodiesWhereTheyWalkedTo) {
    Engine engine;
    std::vector<CharacterController*> walkers;
    for (int i = 0; i < 60; ++i) {
        GameObject& o = GameObject::Create("walker" + std::to_string(i));
        o.transform().SetPosition({static_cast<float>(i) * 3.0f, 1.0f, 0.0f});
        walkers.push_back(&o.AddComponent<CharacterController>());
    }
    GameObject& post = MakeBox("post", {0, 1, 40}, {1, 2, 1});
    // The kinematic body keeps the post in place while letting it take part in contacts, which its
    // journal records.
    Rigidbody& postBody = post.AddComponent<Rigidbody>();
    postBody.isKinematic = true;
    std::vector<std::string> journal;
    Listen(post, journal);
    Step(engine);

    for (std::size_t i = 0; i < walkers.size(); ++i) {
        // Moves 20, 21 or 22 units along z with no engine step in between, so the queries below
        // cannot rely on a new snapshot.
        walkers[i]->Move({0.0f, 0.0f, 20.0f + static_cast<float>(i % 3)});
        // Each is seen at once, after every earlier walker's move too.
        for (std::size_t j = 0; j <= i; ++j) {
            const Vector3 at = walkers[j]->transform().position();
            RaycastHit hit;
            ASSERT_TRUE(Physics::Raycast(at - Vector3{0, 0, 5}, {0, 0, 1}, hit, 10.0f)) << i << " " << j;
            EXPECT_EQ(hit.collider.Get(), walkers[j]) << i << " " << j;
            // Starts 3 units before the walker's old place and runs 5 units, covering z = -3 to 2
            // around where it first stood.
            EXPECT_FALSE(Physics::Raycast(at - Vector3{0, 0, 20 + static_cast<float>(j % 3)} - Vector3{0, 0, 3}, {0, 0, 1},
                                          hit, 5.0f))
                << "walker " << j << " is still seen where it stood";
        }
    }
    // The first walker now stands beside the post's line; walk it into the post.
    walkers[0]->transform().SetPosition({0, 1, 38.8f});
    walkers[0]->Move({0, 0, 0.4f});
    // The probe spans z = 38.8 to 39, short of the post's face at 39.5, so the one collider found
    // is the walker.
    EXPECT_EQ(Physics::OverlapSphere({0, 1, 38.9f}, 0.1f).size(), 1u);
    Step(engine);
    // Exactly one hit, from the walker that moved up to the post; the others ended near z = 20 to
    // 22.
    EXPECT_EQ(Events(journal, "hit"), (std::vector<std::string>{"post.hit:walker0"}));
}

// A ray cast of the default mask passes through layer 2 and meets every other layer.
TEST(Raycast, TheDefaultMaskLeavesOutTheIgnoreRaycastLayer) {
    Engine engine;
    GameObject& screen = MakeBox("screen", {3, 0, 0}, {1, 1, 1});
    screen.SetLayer(LayerMask::IgnoreRaycastLayer);
    GameObject& wall = MakeBox("wall", {6, 0, 0}, {1, 1, 1});
    // The highest layer is the sign bit of an int mask, so a test that treated the mask as a
    // positive number would lose it.
    wall.SetLayer(31);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 50.0f, LayerMask::DefaultRaycastLayers));
    EXPECT_EQ(hit.collider.Get(), wall.GetComponent<BoxCollider>());
    for (int layer = 0; layer < 32; ++layer)
        EXPECT_EQ(LayerMask::Contains(LayerMask::DefaultRaycastLayers, layer), layer != LayerMask::IgnoreRaycastLayer);
}
