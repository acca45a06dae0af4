#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "support/HookRecorder.h"

using namespace engine;
using testing_support::AddRecorder;
using testing_support::Only;

TEST(Handles, ReadEmptyFromTheEndOfTheFrameOfTheDestroy) {
    Engine engine;
    GameObject& o = GameObject::Create("o");
    GameObject& child = GameObject::Create("child", &o.transform());
    Ref<GameObject> handle(o);
    Ref<Transform> childTransform(child.transform());
    Destroy(o);
    EXPECT_TRUE(handle);  // still there until the frame ends
    engine.Frame();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(childTransform);
}

TEST(Handles, DestroyingTwiceIsHarmless) {
    Engine engine;
    GameObject& o = GameObject::Create("o");
    Ref<GameObject> handle(o);
    LogCapture capture;
    Destroy(o.transform());  // refused: a transform goes with its object
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "transform"));
    Destroy(o);
    Destroy(o, 1.0f);
    engine.RunFrames(120);
    EXPECT_FALSE(handle);
}

TEST(Handles, ReadEmptyAfterTheirSceneUnloads) {
    Engine engine;
    SceneRegistry::Register(901, "A", [] { GameObject::Create("inA"); });
    SceneRegistry::Register(902, "B", [] { GameObject::Create("inB"); });
    engine.LoadScene(901);
    engine.Frame();
    Ref<GameObject> inA(GameObject::Find("inA"));
    ASSERT_TRUE(inA);
    engine.LoadScene(902);
    engine.Frame();
    EXPECT_FALSE(inA);
    EXPECT_NE(GameObject::Find("inB"), nullptr);
}

TEST(Handles, ASwitchedOffObjectIsStillPresent) {
    Engine engine;
    GameObject& o = GameObject::Create("o");
    Ref<GameObject> handle(o);
    o.SetActive(false);
    engine.RunFrames(3);
    EXPECT_TRUE(handle);
    EXPECT_FALSE(handle->activeInHierarchy());
    EXPECT_EQ(GameObject::Find("o"), nullptr);  // finding by name sees active objects only
    EXPECT_EQ(engine.FindAll<Transform>(true).size(), 1u);
    handle->SetActive(true);
    EXPECT_EQ(GameObject::Find("o"), &o);
}

TEST(Lifecycle, DestroyedObjectsGetNoFurtherHooksAndTheirDestroyHooksOnce) {
    std::vector<std::string> journal;  // outlives the engine, whose shutdown still writes to it
    Engine engine;
    GameObject* o = nullptr;
    {
        Engine::BuildScope scope;
        o = &GameObject::Create("o");
        AddRecorder(*o, journal, "o");
    }
    engine.Frame(0.02);
    journal.clear();
    Destroy(*o, 0.0f);
    engine.Frame(0.02);
    EXPECT_EQ(journal, (std::vector<std::string>{"o.disable", "o.destroy"}));
    journal.clear();
    engine.RunFrames(3);
    EXPECT_TRUE(journal.empty());
}

TEST(Lifecycle, DelayedDestroyTakesEffectAfterTheDelay) {
    Engine engine;
    Ref<GameObject> o(GameObject::Create("o"));
    Destroy(*o, 1.0f);
    engine.RunFrames(59);
    EXPECT_TRUE(o);
    engine.RunFrames(1);
    EXPECT_FALSE(o);
}

TEST(Lifecycle, InactiveObjectsAreCreatedOnFirstActivation) {
    std::vector<std::string> journal;  // outlives the engine, whose shutdown still writes to it
    Engine engine;
    GameObject* o = nullptr;
    {
        Engine::BuildScope scope;
        o = &GameObject::Create("o");
        AddRecorder(*o, journal, "o");
        o->SetActive(false);
    }
    engine.RunFrames(2);
    EXPECT_TRUE(journal.empty());
    o->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"o.create", "o.enable"}));
    engine.Frame(0.02);
    EXPECT_EQ(journal[2], "o.first");
    o->SetActive(false);
    EXPECT_EQ(journal.back(), "o.disable");
}

TEST(Lifecycle, DeactivatingAParentSwitchesOffItsChildren) {
    std::vector<std::string> journal;  // outlives the engine, whose shutdown still writes to it
    Engine engine;
    GameObject* parent = nullptr;
    {
        Engine::BuildScope scope;
        parent = &GameObject::Create("p");
        GameObject& child = GameObject::Create("c", &parent->transform());
        AddRecorder(child, journal, "c");
    }
    engine.Frame(0.02);
    journal.clear();
    parent->SetActive(false);
    engine.Frame(0.02);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.disable"}));
    parent->SetActive(true);
    EXPECT_EQ(journal.back(), "c.enable");
}

TEST(Lifecycle, ADisabledComponentGetsNoFrameHooks) {
    std::vector<std::string> journal;  // outlives the engine, whose shutdown still writes to it
    Engine engine;
    GameObject* o = nullptr;
    {
        Engine::BuildScope scope;
        o = &GameObject::Create("o");
        AddRecorder(*o, journal, "o");
    }
    auto* recorder = o->GetComponent<testing_support::HookRecorder>();
    recorder->SetEnabled(false);
    engine.RunFrames(2);
    EXPECT_TRUE(Only(journal, "frame").empty());
    EXPECT_TRUE(Only(journal, "first").empty());  // the first frame waits for the first enable
    recorder->SetEnabled(true);
    engine.Frame(0.02);
    EXPECT_EQ(Only(journal, "first").size(), 1u);
    EXPECT_EQ(Only(journal, "frame").size(), 1u);
}

TEST(Lifecycle, AnObjectCreatedDuringAHookIsCreatedAtOnceAndStartedBeforeItsOtherHooks) {
    struct Spawner : Component {
        std::vector<std::string>* journal = nullptr;
        bool done = false;
        void OnFrame() override {
            if (done) return;
            done = true;
            GameObject& spawned = GameObject::Create("spawned");
            journal->push_back("before add");
            AddRecorder(spawned, *journal, "s");  // outside a build: created at once
            journal->push_back("after add");
        }
    };
    std::vector<std::string> journal;  // outlives the engine, whose shutdown still writes to it
    Engine engine;
    GameObject::Create("spawner").AddComponent<Spawner>().journal = &journal;
    engine.Frame(0.02);
    engine.Frame(0.02);
    // The recorder's label is set after AddComponent returns, so its creation hooks are unnamed;
    // what matters is the order of the rest.
    ASSERT_GE(journal.size(), 4u);
    EXPECT_EQ(journal[0], "before add");
    EXPECT_EQ(journal[1], "after add");
    EXPECT_EQ(journal[2], "s.first");
    EXPECT_EQ(journal[3], "s.after");
}

TEST(Templates, InstantiateBuildsTheTreeAtAPoseAndRunsCreationHooksFirst) {
    std::vector<std::string> journal;  // outlives the engine, whose shutdown still writes to it
    Engine engine;
    Template::Register("Test/Thing", [&journal]() -> GameObject& {
        GameObject& root = GameObject::Create("Thing");
        AddRecorder(root, journal, "root");
        GameObject& part = GameObject::Create("Part", &root.transform());
        part.transform().SetLocalPosition({0, 1, 0});
        AddRecorder(part, journal, "part");
        return root;
    });
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().SetPosition({10, 0, 0});
    GameObject* thing = Instantiate(Template::Find("Test/Thing"), {1, 2, 3}, Quaternion::Identity(), &parent.transform());
    ASSERT_NE(thing, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"root.create", "root.enable", "part.create", "part.enable"}));
    EXPECT_EQ(thing->transform().position(), Vector3(1, 2, 3));
    EXPECT_EQ(thing->transform().Find("Part")->position(), Vector3(1, 3, 3));
    EXPECT_EQ(thing->transform().parent(), &parent.transform());

    LogCapture capture;
    EXPECT_EQ(Instantiate(Template::Find("Missing/Thing")), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "empty template"));
}

TEST(Wiring, SendMessageCallsEveryMatchAndLogsUnknownNames) {
    struct A : Component {
        int hits = 0;
        float last = 0;
        void Hit() { ++hits; }
        void SetValue(float v) { last = v; }

    protected:
        void WireOperations(Wiring& w) override {
            w.Add("Hit", this, &A::Hit);
            w.Add("SetValue", this, &A::SetValue);
        }
    };
    Engine engine;
    LogCapture capture;
    GameObject& o = GameObject::Create("o");
    auto& first = o.AddComponent<A>();
    auto& second = o.AddComponent<A>();
    EXPECT_EQ(o.SendMessage("Hit"), 2);
    EXPECT_EQ(first.hits, 1);
    EXPECT_EQ(second.hits, 1);
    o.SendMessage("SetValue", 3);  // an int reaches a float parameter
    EXPECT_EQ(first.last, 3.0f);
    EXPECT_EQ(o.SendMessage("Nope"), 0);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Nope"));
    o.SendMessage("SetValue", std::string("x"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "wrong kind"));
}

TEST(Wiring, DelayedCallsFireWhileSwitchedOffAndStopOnlyWithDestroy) {
    struct A : Component {
        int calls = 0;
        void Ping() { ++calls; }

    protected:
        void WireOperations(Wiring& w) override { w.Add("Ping", this, &A::Ping); }
    };
    Engine engine;
    GameObject& o = GameObject::Create("o");
    auto& a = o.AddComponent<A>();
    a.Invoke("Ping", 0.5f);
    o.SetActive(false);  // switched off after scheduling
    engine.RunFrames(31);
    EXPECT_EQ(a.calls, 1);

    a.Invoke("Ping", 0.5f);  // scheduled while switched off
    EXPECT_TRUE(a.IsInvoking("Ping"));
    engine.RunFrames(31);
    EXPECT_EQ(a.calls, 2);

    a.Invoke("Ping", 0.5f);
    a.CancelInvoke("Ping");
    engine.RunFrames(31);
    EXPECT_EQ(a.calls, 2);

    GameObject& o2 = GameObject::Create("o2");
    auto& b = o2.AddComponent<A>();
    int* calls = &b.calls;
    b.Invoke("Ping", 0.5f);
    Destroy(o2);
    engine.RunFrames(31);  // no call, and no access to the freed component
    (void)calls;
    EXPECT_EQ(engine.FindAll<A>(true).size(), 1u);
}

TEST(Events, RaiseInOrderSkipGoneTargetsAndSurviveThrowingListeners) {
    struct Target : Component {
        int* counter = nullptr;
        void Count() { ++*counter; }
    };
    Engine engine;
    LogCapture capture;
    std::vector<int> order;
    Event<> event;
    event.AddListener([&] { order.push_back(1); });
    event.AddListener([&] { throw std::runtime_error("listener failed"); });
    int id = event.AddListener([&] { order.push_back(3); });
    event.AddListener([&] { order.push_back(4); });
    int counter = 0;
    GameObject& o = GameObject::Create("t");
    auto& target = o.AddComponent<Target>();
    target.counter = &counter;
    event.AddListener(Ref<Target>(target), &Target::Count);

    event.Invoke();
    EXPECT_EQ(order, (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(counter, 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "listener failed"));

    event.RemoveListener(id);
    Destroy(o);
    engine.Frame();
    order.clear();
    event.Invoke();
    EXPECT_EQ(order, (std::vector<int>{1, 4}));
    EXPECT_EQ(counter, 1);

    event.RemoveAllListeners();
    EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST(Events, RemoveAllListenersKeepsTheScenesWiring) {
    Event<> event;
    std::vector<std::string> calls;
    event.AddPersistentListener([&] { calls.push_back("scene"); });
    event.AddListener([&] { calls.push_back("code"); });
    event.RemoveAllListeners();
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"scene"}));
}

TEST(Events, AListenerRemovingEveryoneDuringARaiseStillLetsThatRaiseFinish) {
    Event<> event;
    std::vector<std::string> calls;
    event.AddListener([&] { calls.push_back("first"); event.RemoveAllListeners(); });
    event.AddListener([&] { calls.push_back("second"); });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST(Transforms, ReparentingKeepsTheWorldPose) {
    Engine engine;
    GameObject& a = GameObject::Create("a");
    a.transform().SetPosition({5, 0, 0});
    a.transform().SetRotation(Quaternion::Euler(0, 90, 0));
    GameObject& b = GameObject::Create("b");
    b.transform().SetPosition({5, 0, 1});
    b.transform().SetParent(&a.transform());
    EXPECT_EQ(b.transform().position(), Vector3(5, 0, 1));
    EXPECT_EQ(b.transform().localPosition(), Vector3(-1, 0, 0));  // a's right is world +Z... its local -X
    b.transform().SetParent(nullptr);
    EXPECT_EQ(b.transform().position(), Vector3(5, 0, 1));
    EXPECT_EQ(a.transform().forward(), Vector3::Right());
}
