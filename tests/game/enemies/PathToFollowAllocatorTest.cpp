/*
 * Checks how an enemy is given a path to walk. While it has none, the allocator draws a path index
 * each frame and hands that path over only if the spawn place at the same index holds a pickup; it
 * takes the path back once the pickup is taken. AllocatorYard builds the enemy, three paths and
 * their places, and PutPickup makes one place eligible.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "enemies/AIPathToFollow.h"
#include "enemies/AiBase.h"
#include "enemies/PathToFollowAllocator.h"
#include "engine/Random.h"
#include "engine/core/Engine.h"
#include "game/world/PickupYard.h"
#include "world/MoneyController.h"
#include "world/SpawnPointInformation.h"

using namespace engine;

namespace {

// An enemy with an allocator and three spawn paths, each of them also a pickup place. The
// enemy's own behaviour is switched off: only the allocator touches its path.
struct AllocatorYard {
    Engine engine;
    AiBase* ai = nullptr;
    PathToFollowAllocator* allocator = nullptr;
    std::vector<AIPathToFollow*> paths;
    std::vector<SpawnPointInformation*> places;

    explicit AllocatorYard(bool withPlaces = true) {
        // A fixed seed makes the sequence of draws, and so the number of frames a test needs, the
        // same on every run.
        Random::InitState(3);
        Engine::BuildScope scope;
        for (int i = 0; i < 3; ++i) {
            GameObject& object = GameObject::Create("Path");
            object.transform().SetPosition({static_cast<float>(10 * i), 0.0f, 0.0f});
            paths.push_back(&object.AddComponent<AIPathToFollow>());
            if (withPlaces) places.push_back(&object.AddComponent<SpawnPointInformation>());
        }
        GameObject& enemy = GameObject::Create("Rat");
        ai = &enemy.AddComponent<AiBase>();
        ai->SetEnabled(false);
        allocator = &enemy.AddComponent<PathToFollowAllocator>();
        // Comes last because it collects the enemy component and the paths, which have to exist by
        // then.
        allocator->FillParameters();
    }
    // Needs a yard built with places, since it indexes that list. The pickup lies at z = 50, away
    // from the paths: Record ties it to the place, not its position.
    MoneyController& PutPickup(std::size_t place) {
        MoneyController& pickup = pickup_yard::MakePickup(::ObjectType::MoneyCoin, 10, {0.0f, 0.0f, 50.0f});
        places[place]->Record(pickup.gameObject());
        return pickup;
    }
};

} // namespace

TEST(PathToFollowAllocator, FillParametersTakesTheEnemyEveryPathAndThePlaceOnEach) {
    AllocatorYard yard;
    EXPECT_EQ(yard.allocator->aiBase.Get(), yard.ai);
    ASSERT_EQ(yard.allocator->pathsToFollow.size(), 3u);
    ASSERT_EQ(yard.allocator->spawnPointsInformation.size(), 3u);
    // The two lists run in parallel, so one drawn index selects both a path and the place that
    // decides whether it is given.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(yard.allocator->pathsToFollow[i].Get(), yard.paths[i]);
        EXPECT_EQ(yard.allocator->spawnPointsInformation[i].Get(), yard.places[i]);
    }
}

TEST(PathToFollowAllocator, WithEveryPlaceEmptyItDrawsEveryFrameAndNeverGivesAPath) {
    for (bool withPlaces : {true, false}) {
        SCOPED_TRACE(withPlaces ? "empty places" : "paths without places");
        AllocatorYard yard(withPlaces);
        std::set<int> drawn;
        // With three indices, 120 draws leave practically no chance that one is missed, so a
        // smaller set would mean that drawing had stopped.
        for (int i = 0; i < 120; ++i) {
            yard.engine.Frame();
            drawn.insert(yard.allocator->currentPathToFollowIndex);
            ASSERT_EQ(yard.ai->Attributes().PathToFollow.Get(), nullptr);
        }
        EXPECT_EQ(drawn.size(), 3u);
    }
}

TEST(PathToFollowAllocator, FollowsThePathOfAPickupAndDropsItTheFrameThePickupIsTaken) {
    AllocatorYard yard;
    MoneyController& pickup = yard.PutPickup(1);
    // The draw may land on the empty places 0 and 2 first, so the path can take several frames to
    // arrive.
    for (int i = 0; i < 100 && !yard.ai->Attributes().PathToFollow; ++i) yard.engine.Frame();
    ASSERT_EQ(yard.ai->Attributes().PathToFollow.Get(), yard.paths[1]);
    EXPECT_EQ(yard.allocator->currentPathToFollowIndex, 1);
    yard.engine.RunFrames(10);
    EXPECT_EQ(yard.ai->Attributes().PathToFollow.Get(), yard.paths[1]) << "kept while the pickup lies there";

    pickup.SetWasTaked(true);
    yard.engine.Frame();
    EXPECT_EQ(yard.ai->Attributes().PathToFollow.Get(), nullptr);

    // The taken pickup still lies there for its last 2 s, so its path is given and dropped again;
    // another place's pickup holds the enemy for good.
    yard.PutPickup(2);
    bool heldThere = false;
    // Waits for path 2 in particular, as path 1 may come and go a few times before it.
    for (int i = 0; i < 200 && !heldThere; ++i) {
        yard.engine.Frame();
        heldThere = yard.ai->Attributes().PathToFollow.Get() == yard.paths[2];
    }
    EXPECT_TRUE(heldThere);
}

TEST(PathToFollowAllocator, WithoutPathsOrEnemyItDoesNothing) {
    AllocatorYard yard;
    // With a pickup at place 0 and the index resting at 0, only the empty path list can keep the
    // enemy without a path.
    yard.allocator->pathsToFollow.clear();
    yard.PutPickup(0);
    yard.engine.RunFrames(30);
    EXPECT_EQ(yard.ai->Attributes().PathToFollow.Get(), nullptr);
    EXPECT_EQ(yard.allocator->currentPathToFollowIndex, 0);
}
