/*
 * Checks scene loading through the engine: progress and activation, the order of teardown and
 * creation, objects that survive, queued loads and unknown indexes. Each test registers builder
 * functions under build indexes of its own, asks for a load and runs frames, as the load takes
 * effect during those. Results are read from the load operation, the active scene, or a journal
 * filled by recorder components.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneRegistry.h"
#include "support/HookRecorder.h"

using namespace engine;
using testing_support::AddRecorder;

namespace {

// Shared by the recorders of different tests, so a test that compares entries clears it first.
std::vector<std::string> journal;

// The builder captures the name and count by value because it runs during a later load, after this
// function has returned. With "Old" and 2 it labels the recorders Old0 and Old1.
void RegisterRecordedScene(int index, const std::string& name, int objects) {
    SceneRegistry::Register(index, name, [name, objects] {
        for (int i = 0; i < objects; ++i) AddRecorder(GameObject::Create(name), journal, name + std::to_string(i));
    });
}

} // namespace

TEST(SceneLoad, ProgressHoldsAtExactlyPointNineUntilActivation) {
    Engine engine;
    RegisterRecordedScene(801, "Next", 1);
    auto op = engine.LoadSceneAsync(801);
    // Set before the first frame, so that the load cannot activate before it is held back.
    op->SetAllowSceneActivation(false);
    float last = -1.0f;
    for (int i = 0; i < 10; ++i) {
        engine.Frame();
        EXPECT_GE(op->progress(), last);
        EXPECT_LE(op->progress(), 0.9f);
        last = op->progress();
    }
    // The comparison is exact on purpose: callers may test for 0.9f to learn that only activation
    // is left.
    EXPECT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(engine.ActiveScene().buildIndex(), -1);

    op->SetAllowSceneActivation(true);
    engine.Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(engine.ActiveScene().buildIndex(), 801);
    EXPECT_EQ(engine.ActiveScene().name(), "Next");
}

TEST(SceneLoad, TheOldSceneGoesBeforeTheNewScenesCreationHooksAndAllCreationsPrecedeFirstFrames) {
    Engine engine;
    RegisterRecordedScene(811, "Old", 2);
    RegisterRecordedScene(812, "New", 3);
    engine.LoadScene(811);
    engine.Frame();
    // The second frame lets the old objects get past their first-frame hooks, so those do not land
    // in the journal after it is cleared.
    engine.Frame();
    journal.clear();
    engine.LoadScene(812);
    engine.Frame();
    engine.Frame();
    const std::vector<std::string> expected = {
        "Old0.disable", "Old1.disable", "Old0.destroy", "Old1.destroy",
        "New0.create",  "New0.enable",  "New1.create",  "New1.enable", "New2.create", "New2.enable",
        "New0.first",   "New1.first",   "New2.first"};
    auto from = std::find(journal.begin(), journal.end(), "Old0.disable");
    // The range built below needs 13 entries from the first match on. Were "Old0.disable" missing,
    // from would be end() and the copy would run past the journal.
    ASSERT_GE(journal.end() - from, static_cast<long>(expected.size()));
    EXPECT_EQ(std::vector<std::string>(from, from + static_cast<long>(expected.size())), expected);
}

TEST(SceneLoad, ObjectsMarkedToSurviveStayAcrossLoads) {
    Engine engine;
    SceneRegistry::Register(821, "A", [] {
        GameObject& keeper = GameObject::Create("Keeper");
        GameObject::Create("KeeperChild", &keeper.transform());
        // Only the parent is marked; the child must survive by belonging to it.
        DontDestroyOnLoad(keeper);
        GameObject::Create("Plain");
    });
    SceneRegistry::Register(822, "B", [] {});
    engine.LoadScene(821);
    engine.Frame();
    Ref<GameObject> keeper(GameObject::Find("Keeper"));
    Ref<GameObject> child(GameObject::Find("KeeperChild"));
    Ref<GameObject> plain(GameObject::Find("Plain"));
    engine.LoadScene(822);
    engine.Frame();
    EXPECT_TRUE(keeper);
    EXPECT_TRUE(child);
    EXPECT_FALSE(plain);
    EXPECT_EQ(keeper->scene(), &engine.PersistentScene());
}

TEST(SceneLoad, LoadsAskedForWhileOnePendsRunInOrder) {
    Engine engine;
    std::vector<int> built;
    SceneRegistry::Register(831, "One", [&] { built.push_back(831); });
    SceneRegistry::Register(832, "Two", [&] { built.push_back(832); });
    auto first = engine.LoadSceneAsync(831);
    auto second = engine.LoadSceneAsync(832);
    // Enough frames for both loads to finish one after the other. The second one wins as the
    // active scene because it runs last.
    engine.RunFrames(20);
    EXPECT_EQ(built, (std::vector<int>{831, 832}));
    EXPECT_TRUE(first->isDone());
    EXPECT_TRUE(second->isDone());
    EXPECT_EQ(engine.ActiveScene().buildIndex(), 832);
}

TEST(SceneLoad, AnUnknownBuildIndexIsLoggedAndIgnored) {
    Engine engine;
    LogCapture capture;
    SceneRegistry::Register(841, "Here", [] { GameObject::Create("HereObject"); });
    engine.LoadScene(841);
    engine.Frame();
    auto op = engine.LoadSceneAsync(4242);
    // The failure is known before any frame runs, and the caller still gets an operation to query.
    EXPECT_TRUE(op->failed());
    engine.RunFrames(5);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "4242"));
    EXPECT_EQ(engine.ActiveScene().buildIndex(), 841);
    // A refused load must not have torn down the current scene on its way to failing.
    EXPECT_NE(GameObject::Find("HereObject"), nullptr);
}
