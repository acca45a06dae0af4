/*
 * Drives a crowd spawner through short simulated scenes and checks which paths it uses, how fast
 * it spawns, how its limit grows and how its enemies are killed. A test creates an engine first,
 * then places a player and paths, and lets MakeYard wire them to a spawner; from there frames of a
 * chosen length do the work. Results are read back from the spawner's list and count, the paths'
 * own counters, and the static run state in GlobalVariables, which carries the spawn limit from
 * one scene to the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EnemiesSpawnYard.h"
#include "core/LoadingScreenBarSystem.h"
#include "engine/core/SceneRegistry.h"
#include "ui/GameUIManager.h"

using namespace spawn_yard;

namespace {

constexpr const char* EnemyPath = "Test/Enemy";

// Plain pointers to objects the engine holds, so a Yard is usable only while the engine of its
// test lives.
struct Yard {
    engine::GameObject* parent = nullptr;
    EnemiesSpawn* spawner = nullptr;
};

// A spawner around the player at the origin, with one crowd template.
Yard MakeYard(std::vector<AIPathToFollow*> paths) {
    RegisterEnemyTemplate(EnemyPath, ::ObjectType::Lady);
    Yard yard;
    yard.parent = &engine::GameObject::Create("EnemiesParent");
    engine::GameObject& o = engine::GameObject::Create("Spawner");
    // The scope stays open until the return, so the spawner is added and all its fields are filled
    // inside it.
    engine::Engine::BuildScope scope;
    EnemiesSpawn& spawner = o.AddComponent<EnemiesSpawn>();
    spawner.enemyParent = yard.parent->transform();
    spawner.enemies = {engine::Template::Find(EnemyPath)};
    // The type given here repeats the one the template was registered with, so the entry and the
    // enemy it creates agree.
    spawner.enemiesSpawnInformation = {{spawner.enemies[0], ::ObjectType::Lady}};
    for (AIPathToFollow* p : paths) spawner.spawnPoints.emplace_back(*p);
    yard.spawner = &spawner;
    return yard;
}

int ChildrenOf(const engine::GameObject& parent) { return parent.transform().childCount(); }

}  // namespace

// Distances are measured from a player standing off the origin: the near path is 30 away, the
// second exactly 60, the closed one 5. Measured from the origin the second would be about 60.8, so
// the boundary case depends on the player's x of 10.
TEST(EnemiesSpawnPaths, UsesOnlyOpenPathsCloserThanTheRangeToThePlayer) {
    engine::Engine engine;
    engine::Random::InitState(3);
    MakePlayer({10, 0, 0});
    AIPathToFollow& near = MakePath({10, 0, 30}, 5, "Near");
    AIPathToFollow& atRange = MakePath({10, 0, 60}, 5, "AtRange");  // exactly 60: never used
    AIPathToFollow& closed = MakePath({10, 0, 5}, 5, "Closed");
    closed.SetAbleToSpawn(false);
    closed.SetCurrentEnemiesIntoPath(5);  // full, so it stays closed
    Yard yard = MakeYard({&near, &atRange, &closed});
    yard.spawner->timeToAllowNewSpawn = 0.1f;  // the near path reopens quickly
    engine.RunSeconds(5.0);

    // Five is the path's capacity, below the limit of 10 that the run state starts with, so it is
    // the full path that stops the spawning here.
    EXPECT_EQ(near.CurrentEnemiesIntoPath(), 5);
    EXPECT_EQ(atRange.CurrentEnemiesIntoPath(), 0);
    EXPECT_EQ(closed.CurrentEnemiesIntoPath(), 5);
    EXPECT_EQ(yard.spawner->CurrentEnemiesSpawnCount(), 5);
    ASSERT_EQ(yard.spawner->CurrentEnemiesList().size(), 5u);
    for (const auto& e : yard.spawner->CurrentEnemiesList()) {
        ASSERT_TRUE(e);
        EXPECT_EQ(e->Attributes().PathToFollow.Get(), &near);
        EXPECT_EQ(e->transform().parent(), &yard.parent->transform());
    }
    EXPECT_EQ(ChildrenOf(*yard.parent), 5);
}

// The path is 200 units from the player, beyond the range of 60, but 10 from the reference, so a
// spawn proves which of the two points was measured from.
TEST(EnemiesSpawnPaths, ASetReferencePointTakesThePlayersPlace) {
    engine::Engine engine;
    MakePlayer({0, 0, 0});
    AIPathToFollow& path = MakePath({200, 0, 0});
    Yard yard = MakeYard({&path});
    engine::GameObject& reference = engine::GameObject::Create("Reference");
    reference.transform().SetPosition({190, 0, 0});
    yard.spawner->spawnReferenceTransform = reference.transform();
    engine.RunFrames(30);
    EXPECT_EQ(path.CurrentEnemiesIntoPath(), 1);
    // One spawn closes the path for a while, and with no second path to use the count stays at 1
    // for these frames.
    EXPECT_FALSE(path.AbleToSpawn());
    ASSERT_EQ(yard.spawner->CurrentEnemiesList().size(), 1u);
    EXPECT_EQ(yard.spawner->CurrentEnemiesList()[0]->transform().position(), engine::Vector3(200, 0, 0));
}

TEST(EnemiesSpawnPaths, NothingToDrawFromCreatesNothing) {
    engine::Engine engine;
    MakePlayer();
    AIPathToFollow& path = MakePath({0, 0, 0});
    Yard noPaths = MakeYard({});
    engine.RunFrames(60);
    EXPECT_EQ(noPaths.spawner->CurrentEnemiesSpawnCount(), 0);

    noPaths.spawner->spawnPoints.emplace_back(path);
    // The reverse case: now there is an open path beside the player but no template to draw. The
    // entry in enemiesSpawnInformation stays, so it alone must not be enough to spawn.
    noPaths.spawner->enemies.clear();
    engine.RunFrames(60);
    EXPECT_EQ(noPaths.spawner->CurrentEnemiesSpawnCount(), 0);
    // A round that creates nothing must leave the path open; closing it anyway would cost a later
    // spawn its place.
    EXPECT_TRUE(path.AbleToSpawn());
}

TEST(EnemiesSpawnTiming, IntervalMustBeStrictlyExceeded) {
    engine::Engine engine;
    MakePlayer();
    std::vector<AIPathToFollow*> paths;
    // All four paths are open and at the player's own position, so time is the only thing that can
    // hold back the first spawn.
    for (int i = 0; i < 4; ++i) paths.push_back(&MakePath({0, 0, 0}));
    Yard yard = MakeYard(paths);
    // Multiples of 0.125 are exact in binary floating point, so the second frame lands on 0.25
    // itself and the comparison is tested without rounding.
    engine.Frame(0.125);
    engine.Frame(0.125);  // exactly 0.25 s
    EXPECT_EQ(yard.spawner->CurrentEnemiesSpawnCount(), 0);
    engine.Frame(0.125);
    EXPECT_EQ(yard.spawner->CurrentEnemiesSpawnCount(), 1);
    // The timer stood at 0.375 when the enemy came; it restarts from zero and does not keep the
    // 0.125 left over.
    EXPECT_FLOAT_EQ(yard.spawner->currentIntervalTime, 0.0f);
}

TEST(EnemiesSpawnLimit, TakenFromRunStateRaisedEveryThirtySecondsAndWrittenBack) {
    engine::Engine engine;
    MakePlayer();
    std::vector<AIPathToFollow*> paths;
    for (int i = 0; i < 20; ++i) paths.push_back(&MakePath({0, 0, 0}));
    ASSERT_EQ(GlobalVariables::CurrentEnemySpawnLimit, 10);
    Yard yard = MakeYard(paths);
    EnemiesSpawn& spawner = *yard.spawner;
    engine.Frame(0.25);
    EXPECT_EQ(spawner.currentEnemiesSpawnLimit, 10);

    // With the frame above this makes 120 frames of 0.25 s. A spawn needs two such frames, since
    // one only equals the interval, so there is time for about 60 spawns and the limit is what
    // stops at 10.
    for (int i = 0; i < 119; ++i) engine.Frame(0.25);  // 30.0 s of spawning
    EXPECT_EQ(spawner.CurrentEnemiesSpawnCount(), 10) << "the count stops at the limit";
    EXPECT_EQ(spawner.currentEnemiesSpawnLimit, 10) << "30 s exactly does not raise it";
    engine.Frame(0.25);
    EXPECT_EQ(spawner.currentEnemiesSpawnLimit, 11);
    EXPECT_EQ(GlobalVariables::CurrentEnemySpawnLimit, 11);
    // Two frames give 0.5 s, enough to pass the interval once and fill the place the raised limit
    // opened.
    engine.Frame(0.25);
    engine.Frame(0.25);
    EXPECT_EQ(spawner.CurrentEnemiesSpawnCount(), 11);

    // Paused, or with spawning switched off, both timers stand still.
    GlobalVariables::GameIsPlaying = false;
    const float increase = spawner.currentIncreaseTime;
    const float interval = spawner.currentIntervalTime;
    // 200 frames are 50 s, longer than the 30 s step, so a timer that still ran would raise the
    // limit and show up below. The two switches are tried one after the other, so each has to stop
    // the timers by itself.
    for (int i = 0; i < 200; ++i) engine.Frame(0.25);
    GlobalVariables::GameIsPlaying = true;
    spawner.SetAllowSpawn(false);
    for (int i = 0; i < 200; ++i) engine.Frame(0.25);
    EXPECT_FLOAT_EQ(spawner.currentIncreaseTime, increase);
    EXPECT_FLOAT_EQ(spawner.currentIntervalTime, interval);
    EXPECT_EQ(GlobalVariables::CurrentEnemySpawnLimit, 11);
}

TEST(EnemiesSpawnLimit, TheNextSceneStartsFromTheGrownLimit) {
    constexpr int Scene = 42;
    // The builder runs again on each load, so the second scene gets a new player, paths and
    // spawner, and the static run state is what links the two.
    engine::SceneRegistry::Register(Scene, "SpawnYard", [] {
        MakePlayer();
        std::vector<AIPathToFollow*> paths;
        for (int i = 0; i < 20; ++i) paths.push_back(&MakePath({0, 0, 0}));
        MakeYard(paths);
    });
    engine::Engine engine;
    engine.LoadScene(Scene);
    engine.Frame(0.25);
    ASSERT_NE(EnemiesSpawn::Instance(), nullptr);
    // 121 frames are 30.25 s, just past the 30 s that must be exceeded, whether or not the loading
    // frame before them counted.
    for (int i = 0; i < 121; ++i) engine.Frame(0.25);
    ASSERT_EQ(GlobalVariables::CurrentEnemySpawnLimit, 11);

    engine.LoadScene(Scene);
    engine.Frame(0.25);
    engine.Frame(0.25);
    EnemiesSpawn* next = EnemiesSpawn::Instance();
    ASSERT_NE(next, nullptr) << "the reloaded scene's spawner registers";
    EXPECT_EQ(next->currentEnemiesSpawnLimit, 11);
    EXPECT_EQ(next->CurrentEnemiesSpawnCount(), 0);
}

// The run state allows 100 and there are 40 paths, both above 30, so the count of 30 can come only
// from the spawner's own ceiling.
TEST(EnemiesSpawnLimit, CeilingHoldsWhateverTheLimit) {
    engine::Engine engine;
    MakePlayer();
    GlobalVariables::CurrentEnemySpawnLimit = 100;
    std::vector<AIPathToFollow*> paths;
    for (int i = 0; i < 40; ++i) paths.push_back(&MakePath({0, 0, 0}));
    Yard yard = MakeYard(paths);
    engine.RunSeconds(20.0);
    EXPECT_EQ(yard.spawner->CurrentEnemiesSpawnCount(), 30);
}

TEST(EnemiesSpawnKill, KillAllEnemiesEmptiesTheListWithoutPoints) {
    // A death that keeps its entry in the list, as the boss's does.
    struct Stubborn : AiBase {
        int deaths = 0;
        void Dead(bool) override {
            ++deaths;
            attributes.IsDead = true;
        }
    };
    engine::Engine engine;
    MakePlayer();
    AIPathToFollow& path = MakePath({0, 0, 0});
    Yard yard = MakeYard({&path});
    engine.RunFrames(20);
    ASSERT_EQ(yard.spawner->CurrentEnemiesSpawnCount(), 1);
    yard.spawner->SetAllowSpawn(false);

    engine::GameObject& bossObject = engine::GameObject::Create("Boss");
    Stubborn& boss = bossObject.AddComponent<Stubborn>();
    engine::GameObject& goneObject = engine::GameObject::Create("Gone");
    AiBase& gone = goneObject.AddComponent<AiBase>();
    engine::GameObject& deadObject = engine::GameObject::Create("AlreadyDead");
    AiBase& dead = deadObject.AddComponent<AiBase>();
    dead.attributes.IsDead = true;
    // A reference to the spawner's own list, so the entries added here are the ones KillAllEnemies
    // walks. They cover a death that leaves its entry behind, a destroyed object and an enemy
    // already dead.
    auto& list = yard.spawner->CurrentEnemiesList();
    list.insert(list.begin(), engine::Ref<AiBase>(boss));
    list.emplace_back(gone);
    list.emplace_back(dead);
    engine::Destroy(goneObject);
    // Gives the engine a frame to carry out the destruction, so the list holds a reference to an
    // object that is gone.
    engine.Frame();
    // The boss was inserted at the front, which moved the one spawned enemy from index 0 to 1.
    AiBase* spawned = list[1].Get();
    ASSERT_NE(spawned, nullptr);

    ASSERT_TRUE(yard.spawner->CallWired("KillAllEnemies", true));
    EXPECT_TRUE(list.empty());
    // Exactly one death: the boss stays listed after Dead, so repeating the call until the list
    // shrank would count higher.
    EXPECT_EQ(boss.deaths, 1);
    EXPECT_TRUE(spawned->Attributes().IsDead);
    EXPECT_EQ(yard.spawner->CurrentEnemiesSpawnCount(), 0);
    EXPECT_EQ(path.CurrentEnemiesIntoPath(), 0);
    EXPECT_EQ(GlobalVariables::Score, 0) << "nobody is paid";
    // The spawned enemy is the only one created under this parent, and its body is still there
    // right after the kill.
    EXPECT_EQ(ChildrenOf(*yard.parent), 1);
    engine.RunSeconds(3.1);
    EXPECT_EQ(ChildrenOf(*yard.parent), 0) << "the bodies go 3 s later";
}

TEST(EnemiesSpawnMinions, OneMinionPerPathWhateverTheirState) {
    engine::Engine engine;
    MakePlayer();
    RegisterEnemyTemplate("Test/Minion", ::ObjectType::BossPig);
    AIPathToFollow& open = MakePath({1, 0, 0});
    AIPathToFollow& closed = MakePath({2, 0, 0});
    closed.SetAbleToSpawn(false);
    AIPathToFollow& full = MakePath({500, 0, 0}, 1);  // full and far out of range
    full.SetCurrentEnemiesIntoPath(1);
    Yard yard = MakeYard({});
    yard.spawner->bossMinion = engine::Template::Find("Test/Minion");
    for (AIPathToFollow* p : {&open, &closed, &full}) yard.spawner->bossMinionsSpawnPoints.emplace_back(*p);
    yard.spawner->SetAllowSpawn(false);
    // Together with spawning switched off, a count already at the ceiling of 30 would stop the
    // crowd; minions must come regardless.
    yard.spawner->currentEnemiesSpawnCount = 30;
    engine.Frame();

    // Called once by name and once directly: two rounds over three paths make 6 minions, so the
    // count goes from 30 to 36.
    ASSERT_TRUE(yard.spawner->CallWired("SpawnMinions"));
    yard.spawner->SpawnMinions();
    EXPECT_EQ(yard.spawner->CurrentEnemiesSpawnCount(), 36);
    ASSERT_EQ(yard.spawner->CurrentEnemiesList().size(), 6u);
    const AIPathToFollow* order[] = {&open, &closed, &full};
    for (size_t i = 0; i < 6; ++i) {
        const AiBase& m = *yard.spawner->CurrentEnemiesList()[i];
        // Each round follows the order of bossMinionsSpawnPoints, so entries 0 and 3 belong to the
        // open path, 1 and 4 to the closed one, 2 and 5 to the full one.
        EXPECT_EQ(m.Attributes().PathToFollow.Get(), order[i % 3]);
        EXPECT_EQ(m.ObjectType(), ::ObjectType::BossPig);
        EXPECT_EQ(m.transform().position(), order[i % 3]->transform().position());
    }
    EXPECT_EQ(open.CurrentEnemiesIntoPath(), 2);
    // One from the setup plus two minions, although the capacity is 1.
    EXPECT_EQ(full.CurrentEnemiesIntoPath(), 3);
    EXPECT_FALSE(open.AbleToSpawn());
}

TEST(EnemiesSpawnSingleton, ASecondSpawnerRemovesItself) {
    engine::Engine engine;
    engine::GameObject& first = engine::GameObject::Create("First");
    EnemiesSpawn& registered = MakeSpawner(first);
    engine::GameObject& second = engine::GameObject::Create("Second");
    MakeSpawner(second);
    engine.Frame();
    EXPECT_EQ(EnemiesSpawn::Instance(), &registered);
    EXPECT_EQ(second.GetComponent<EnemiesSpawn>(), nullptr);
    EXPECT_TRUE(second.activeSelf()) << "only the component goes, not its object";
    EXPECT_EQ(first.GetComponent<EnemiesSpawn>(), &registered);
}

TEST(EnemiesSpawnEditor, FillParametersCollectsTheScene) {
    // The order matters: a name's index is cast to ObjectType, both when registering and when
    // checking, so the names must follow the first eight enum values.
    const char* const kinds[] = {"ElMouse", "Lady", "Man", "Vandal", "OldMan", "Nero01", "Nero02", "TruckDriver"};
    for (int i = 0; i < 8; ++i)
        RegisterEnemyTemplate(std::string("Characters/") + kinds[i], static_cast<::ObjectType>(i));
    engine::Engine engine;
    AIPathToFollow& a = MakePath({0, 0, 0});
    AIPathToFollow& b = MakePath({1, 0, 0});
    engine::GameObject& parent = engine::GameObject::Create("EnemiesParent");
    engine::GameObject& standing = engine::GameObject::Create("Standing");
    AiBase& inScene = standing.AddComponent<AiBase>();
    engine::GameObject& o = engine::GameObject::Create("Spawner");
    EnemiesSpawn& spawner = MakeSpawner(o);

    ASSERT_TRUE(spawner.CallWired("FillParameters"));
    ASSERT_EQ(spawner.spawnPoints.size(), 2u);
    EXPECT_EQ(spawner.spawnPoints[0].Get(), &a);
    EXPECT_EQ(spawner.spawnPoints[1].Get(), &b);
    EXPECT_EQ(spawner.enemyParent.Get(), &parent.transform());
    ASSERT_EQ(spawner.enemies.size(), 8u);
    ASSERT_EQ(spawner.enemiesSpawnInformation.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        const size_t k = static_cast<size_t>(i);
        EXPECT_EQ(spawner.enemies[k], engine::Template::Find(std::string("Characters/") + kinds[i]));
        // Both sides of the comparison above come from a lookup, and two failed lookups could
        // match; this makes sure a template was really found.
        EXPECT_FALSE(spawner.enemies[k].IsEmpty());
        EXPECT_EQ(spawner.enemiesSpawnInformation[k].EnemyGameObject, spawner.enemies[k]);
        EXPECT_EQ(spawner.enemiesSpawnInformation[k].EnemyObjectType, static_cast<::ObjectType>(i));
    }
    ASSERT_EQ(spawner.CurrentEnemiesList().size(), 1u);
    EXPECT_EQ(spawner.CurrentEnemiesList()[0].Get(), &inScene);
}

TEST(EnemiesSpawnScene, LoadLevelGoesThroughTheHudsLoader) {
    constexpr int Target = 43;
    engine::SceneRegistry::Register(Target, "Target", [] { engine::GameObject::Create("TargetMarker"); });
    engine::Engine engine;
    engine::GameObject& hudObject = engine::GameObject::Create("Hud");
    engine::GameObject& loaderObject = engine::GameObject::Create("Loader");
    LoadingScreenBarSystem* loader = nullptr;
    {
        engine::Engine::BuildScope scope;
        loader = &loaderObject.AddComponent<LoadingScreenBarSystem>();
        GameUIManager& hud = hudObject.AddComponent<GameUIManager>();
        hud.SetLoadingManager(*loader);
    }
    engine::GameObject& o = engine::GameObject::Create("Spawner");
    EnemiesSpawn& spawner = MakeSpawner(o);
    engine.Frame();
    ASSERT_TRUE(spawner.CallWired("LoadLevel", Target));
    // Loading may take several frames, so the loop steps until the marker, which only the target
    // scene creates, appears, and gives up after 20.
    for (int i = 0; i < 20 && !engine::GameObject::Find("TargetMarker"); ++i) engine.Frame();
    EXPECT_NE(engine::GameObject::Find("TargetMarker"), nullptr);
}
