/*
 * Covers a spawn path's two jobs: closing after a spawn until it may open again, and completing
 * its route on the first frame. A closed path opens when its own timer has passed the spawner's
 * closing time and its enemy count is below capacity, so the reopening tests need a spawner in the
 * scene. The route gains one last point, either the live player for a vandal path or a random
 * shared destination.
 */
#include <gtest/gtest.h>

#include "EnemiesSpawnYard.h"
#include "engine/core/Wiring.h"
#include "enemies/GenericPathToFollow.h"

using namespace spawn_yard;

namespace {

// A spawner with a 1 s closing time; frames of 0.25 s add up exactly.
EnemiesSpawn& ShortClosingSpawner() {
    engine::GameObject& o = engine::GameObject::Create("Spawner");
    EnemiesSpawn& spawner = MakeSpawner(o);
    spawner.allowSpawn = false;  // these tests open and close the paths by hand
    spawner.timeToAllowNewSpawn = 1.0f;
    return spawner;
}

// Leaves the path as a spawn does: shut, with one more enemy counted. Each call adds to the count,
// so repeated calls can fill the path.
void Close(AIPathToFollow& path) {
    path.SetAbleToSpawn(false);
    path.SetCurrentEnemiesIntoPath(path.CurrentEnemiesIntoPath() + 1);
}

}  // namespace

TEST(SpawnPathReopen, OpensOnlyOnceTheClosingTimeIsStrictlyExceeded) {
    engine::Engine engine;
    ShortClosingSpawner();
    AIPathToFollow& path = MakePath({0, 0, 0});
    Close(path);
    for (int i = 0; i < 4; ++i) engine.Frame(0.25);  // exactly 1.0 s closed
    EXPECT_FALSE(path.AbleToSpawn());
    engine.Frame(0.25);
    EXPECT_TRUE(path.AbleToSpawn());
    // The timer goes back to zero on opening; if it kept its 1.25 s, the next closing would end on
    // its first frame.
    EXPECT_FLOAT_EQ(path.currentTime, 0.0f);

    // A second spawn on the reopened path waits the whole closing time again.
    Close(path);
    for (int i = 0; i < 4; ++i) engine.Frame(0.25);
    EXPECT_FALSE(path.AbleToSpawn());
    engine.Frame(0.25);
    EXPECT_TRUE(path.AbleToSpawn());
}

TEST(SpawnPathReopen, FullPathWaitsForRoomThenOpensAtOnce) {
    engine::Engine engine;
    ShortClosingSpawner();
    AIPathToFollow& path = MakePath({0, 0, 0}, 5);
    path.SetCurrentEnemiesIntoPath(4);
    Close(path);  // five of five
    // Three seconds, three times the closing time, so only the lack of room can still hold the
    // path shut.
    for (int i = 0; i < 12; ++i) engine.Frame(0.25);
    EXPECT_FALSE(path.AbleToSpawn());
    // Remembers that the wait is over, so the path opens on the first frame with room instead of
    // timing another second.
    EXPECT_TRUE(path.completedTime);

    path.SetCurrentEnemiesIntoPath(4);  // one of them died
    engine.Frame(0.25);
    EXPECT_TRUE(path.AbleToSpawn());
    EXPECT_FALSE(path.completedTime);
    EXPECT_FLOAT_EQ(path.currentTime, 0.0f);
}

TEST(SpawnPathReopen, StaysClosedWithoutASpawner) {
    engine::Engine engine;
    AIPathToFollow& path = MakePath({0, 0, 0});
    Close(path);
    for (int i = 0; i < 120; ++i) engine.Frame(0.25);
    EXPECT_FALSE(path.AbleToSpawn());
}

TEST(SpawnPathCount, NeverGoesBelowZeroSoCapacityHolds) {
    engine::Engine engine;
    ShortClosingSpawner();
    AIPathToFollow& path = MakePath({0, 0, 0}, 2);
    // The count is 0 here, so this passes -1, which is stored as 0.
    path.SetCurrentEnemiesIntoPath(path.CurrentEnemiesIntoPath() - 1);  // a stray release
    EXPECT_EQ(path.CurrentEnemiesIntoPath(), 0);

    path.SetCurrentEnemiesIntoPath(2);
    Close(path);
    // Close has just raised the count to 3, so it is set back to exactly the capacity of 2: a path
    // that is full but not overfull must stay shut.
    path.SetCurrentEnemiesIntoPath(2);  // full
    for (int i = 0; i < 12; ++i) engine.Frame(0.25);
    EXPECT_FALSE(path.AbleToSpawn()) << "a count held at 0 after a stray release must not open a full path";
}

TEST(SpawnPathRoute, VandalPathEndsAtTheLivePlayer) {
    engine::Engine engine;
    PlayerBehaviour& player = MakePlayer({3, 0, 3});
    AIPathToFollow& path = MakePath({0, 0, 0});
    engine::GameObject& point = engine::GameObject::Create("P0", &path.transform());
    path.pathPoints.emplace_back(point.transform());
    path.isVandal = true;
    engine.Frame();
    ASSERT_EQ(path.PathPoints().size(), 2u);
    EXPECT_EQ(path.PathPoints()[0].Get(), &point.transform());
    ASSERT_EQ(path.PathPoints()[1].Get(), &player.transform());
    // The route holds the player's transform rather than a copy of its position, so moving the
    // player moves the end point.
    player.transform().SetPosition({9, 0, 9});
    EXPECT_EQ(path.PathPoints()[1]->position(), engine::Vector3(9, 0, 9));
    engine.RunFrames(3);
    EXPECT_EQ(path.PathPoints().size(), 2u) << "the route is completed only once";
}

TEST(SpawnPathRoute, FirstFrameCompletion) {
    struct Case {
        const char* name;
        bool vandal;
        bool withPlayer;
        int genericPoints;  // -1: no shared destinations at all
        // The path's own point counts as one, so 1 means nothing was added and 2 means one
        // destination was.
        size_t expectedPoints;
    };
    const Case cases[] = {
        {"vandal without player", true, false, 3, 1},
        {"generic destination", false, true, 3, 2},
        {"empty generic list", false, true, 0, 1},
        {"no generic set", false, true, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine engine;
        engine::Random::InitState(7);
        if (c.withPlayer) MakePlayer();
        engine::GameObject& shared = engine::GameObject::Create("Shared");
        GenericPathToFollow& generic = shared.AddComponent<GenericPathToFollow>();
        for (int i = 0; i < c.genericPoints; ++i) generic.CreatePoint();
        AIPathToFollow& path = MakePath({0, 0, 0});
        path.CreatePoint();
        path.isVandal = c.vandal;
        // At -1 the shared object still exists but is not linked to the path, unlike the case of
        // 0, where the linked list is empty.
        if (c.genericPoints >= 0) path.genericPathToFollow = generic;
        engine.Frame();
        ASSERT_EQ(path.PathPoints().size(), c.expectedPoints);
        if (c.expectedPoints == 2 && !c.vandal) {
            bool fromShared = false;
            // The draw may return any of the three, so the test asks only that the added point is
            // one of them.
            for (const auto& d : generic.GenericPaths()) fromShared |= d.Get() == path.PathPoints()[1].Get();
            EXPECT_TRUE(fromShared);
        }
    }
}

TEST(SpawnPathRoute, GenericDestinationIsDrawnUniformly) {
    engine::Engine engine;
    engine::Random::InitState(11);
    engine::GameObject& shared = engine::GameObject::Create("Shared");
    GenericPathToFollow& generic = shared.AddComponent<GenericPathToFollow>();
    for (int i = 0; i < 3; ++i) generic.CreatePoint();
    int hits[3] = {0, 0, 0};
    std::vector<AIPathToFollow*> paths;
    for (int i = 0; i < 60; ++i) {
        // These paths have no points of their own, so the single point each ends up with is the
        // drawn one.
        paths.push_back(&MakePath({0, 0, 0}));
        paths.back()->genericPathToFollow = generic;
    }
    engine.Frame();
    for (AIPathToFollow* p : paths) {
        ASSERT_EQ(p->PathPoints().size(), 1u);
        // Each comparison adds 0 or 1. The sum of 60 below then shows that every path got one of
        // the shared points.
        for (int i = 0; i < 3; ++i) hits[i] += p->PathPoints()[0].Get() == generic.GenericPaths()[static_cast<size_t>(i)].Get();
    }
    EXPECT_EQ(hits[0] + hits[1] + hits[2], 60);
    // An even draw gives about 20 hits each; the low bound of 5 leaves room for chance while still
    // catching a destination that is hardly ever drawn.
    for (int h : hits) EXPECT_GT(h, 5) << "every destination is drawn";
}

TEST(SpawnPathEditor, CreatePointAndResetCollectTheRoute) {
    engine::Engine engine;
    AIPathToFollow& path = MakePath({5, 0, 0});
    ASSERT_TRUE(path.CallWired("CreatePoint"));
    ASSERT_EQ(path.PathPoints().size(), 1u);
    engine::Transform& first = *path.PathPoints()[0];
    EXPECT_EQ(first.gameObject().name(), "Path Point");
    EXPECT_EQ(first.parent(), &path.transform());
    EXPECT_EQ(first.position(), engine::Vector3(5, 0, 0));

    // Depth first, inactive subtrees left out, the path itself excluded.
    engine::GameObject& a = engine::GameObject::Create("A", &path.transform());
    engine::GameObject& a1 = engine::GameObject::Create("A1", &a.transform());
    engine::GameObject& off = engine::GameObject::Create("Off", &path.transform());
    engine::GameObject::Create("OffChild", &off.transform());
    off.SetActive(false);
    engine::GameObject& b = engine::GameObject::Create("B", &path.transform());
    // Rebuilds the list from the children instead of adding to it, so the point that was already
    // listed appears once. OffChild is left out although only its parent was switched off.
    path.Reset();
    const std::vector<engine::Transform*> expected = {&first, &a.transform(), &a1.transform(), &b.transform()};
    ASSERT_EQ(path.PathPoints().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(path.PathPoints()[i].Get(), expected[i]) << i;
}
