/*
 * Checks how objects and components live and die, and how they are reached by handle, name,
 * message, delayed call and event. Destroy only marks its target: hooks and lookups react to the
 * mark, while the memory is freed and the handles turn empty at the end of a frame, so tests
 * destroy, run frames and then look. Counters and journals sit outside the components because they
 * are read after those are freed. Where creation hooks must carry a label, the object is made
 * inside a build scope, which delays them until it closes. RunFrames advances 1/60 s a frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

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
    // A handle to a component of the child, to show that the destroy reaches down the tree and
    // empties handles of other types too.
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
    // The object is already marked and goes at the end of the first frame, so this second destroy
    // comes due at 1 s with its target long gone. The 120 frames cover 2 s and run past that
    // moment.
    Destroy(o, 1.0f);
    engine.RunFrames(120);
    EXPECT_FALSE(handle);
}

namespace {

// Counts its destroy hooks outside itself and runs `onDestroy` from that hook.
struct Doomed : Component {
    int* destroys = nullptr;
    std::function<void(Doomed&)> onDestroy;
    void OnDestroy() override {
        // Counted before the callback runs, so if a destroy made inside the callback led back to
        // this hook, the count would read 2.
        if (destroys) ++*destroys;
        if (onDestroy) onDestroy(*this);
    }
};

// Keeps the address of the counter, so the int must live until the component has had its destroy
// hook, even if that comes only at engine shutdown.
Doomed& AddDoomed(GameObject& o, int& destroys) {
    auto& d = o.AddComponent<Doomed>();
    d.destroys = &destroys;
    return d;
}

} // namespace

// However an object or component is destroyed more than once, it hears its destroy hook once
// and is freed once (the sanitizer build catches a second free).
TEST(Handles, EveryWayOfDestroyingTwiceEndsInOneDestroy) {
    struct Case {
        const char* name;
        std::function<void(GameObject& parent, GameObject& child, Doomed& parts)> destroy;
        // Expected number of destroy hooks on each of the three objects. A 0 means the object must
        // survive, as in the case that destroys only the component.
        int parentDestroys, childDestroys, partDestroys;
    };
    const Case cases[] = {
        {"child, then parent", [](GameObject& p, GameObject& c, Doomed&) { Destroy(c); Destroy(p); }, 1, 1, 1},
        {"both delayed, due together", [](GameObject& p, GameObject& c, Doomed&) { Destroy(c, 0.5f); Destroy(p, 0.5f); }, 1, 1, 1},
        {"a component twice, delayed", [](GameObject&, GameObject&, Doomed& d) { Destroy(d, 0.5f); Destroy(d, 0.5f); }, 0, 0, 1},
        {"a component, then its object", [](GameObject& p, GameObject&, Doomed& d) { Destroy(d); Destroy(p); }, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the engine so that they outlive it. In the component-only case the
        // parent and child are still alive at the checks, and their destroy hooks may write here
        // while the engine shuts down.
        int parentDestroys = 0, childDestroys = 0, partDestroys = 0;
        Engine engine;
        GameObject& parent = GameObject::Create("parent");
        GameObject& child = GameObject::Create("child", &parent.transform());
        AddDoomed(parent, parentDestroys);
        AddDoomed(child, childDestroys);
        // Sits on a third object beside the child, so destroying this component alone leaves
        // parent and child untouched, while destroying the parent takes all three.
        Doomed& part = AddDoomed(GameObject::Create("part", &parent.transform()), partDestroys);
        Ref<GameObject> childHandle(child);
        c.destroy(parent, child, part);
        // One second, enough for the 0.5 s delays to come due and for any second destroy to show.
        engine.RunFrames(60);
        EXPECT_EQ(parentDestroys, c.parentDestroys);
        EXPECT_EQ(childDestroys, c.childDestroys);
        EXPECT_EQ(partDestroys, c.partDestroys);
        EXPECT_EQ(static_cast<bool>(childHandle), c.childDestroys == 0);
    }
}

// Destroy hooks that destroy their own object, add to it, or hand a child away: nothing is
// left half alive and nothing is heard twice.
TEST(Handles, DestroyHooksThatChangeTheirObjectLeaveNothingHalfAlive) {
    std::vector<std::string> journal;  // outlives the engine, whose shutdown still writes to it
    Engine engine;

    // A component destroyed on its own that destroys its object from its destroy hook.
    int selfDestroys = 0;
    GameObject& host = GameObject::Create("host");
    Doomed& self = AddDoomed(host, selfDestroys);
    // The object is destroyed while one of its components is already on its way out. Tearing down
    // the object must not call that component's hook again, so selfDestroys stays at 1.
    self.onDestroy = [](Doomed& d) { Destroy(d.gameObject()); };
    Ref<GameObject> hostHandle(host);
    Destroy(self);
    engine.RunFrames(3);
    EXPECT_EQ(selfDestroys, 1);
    EXPECT_FALSE(hostHandle);

    // An object whose destroy hook adds a component and a child to it.
    int growerDestroys = 0;
    GameObject& grower = GameObject::Create("grower");
    Doomed& g = AddDoomed(grower, growerDestroys);
    Ref<GameObject> lateChild;
    g.onDestroy = [&](Doomed& d) {
        AddRecorder(d.gameObject(), journal, "late");
        GameObject& kid = GameObject::Create("late child", &d.transform());
        AddRecorder(kid, journal, "late child");
        lateChild = Ref<GameObject>(kid);
    };
    Destroy(grower);
    engine.RunFrames(3);
    EXPECT_EQ(growerDestroys, 1);
    // Not even disable or destroy hooks may be written, since neither recorder was ever created in
    // the hook sense. The message is evaluated only when the check fails, so front() is not called
    // on an empty journal.
    EXPECT_TRUE(journal.empty()) << journal.front();  // born into a going object: never alive
    EXPECT_FALSE(lateChild);

    // A child taken out from under its parent after the parent's destroy still goes.
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent.transform());
    AddRecorder(child, journal, "child");
    Ref<GameObject> childHandle(child);
    // Gives the child one ordinary frame, so that it is fully alive and getting hooks before its
    // parent is destroyed. The journal is then cleared to leave only what follows the destroy.
    engine.Frame();
    journal.clear();
    Destroy(parent);
    // The parent's destroy covers the children it has at the time of the call. Moving the child to
    // the root afterwards neither saves it nor earns it another frame hook.
    child.transform().SetParent(nullptr);
    engine.RunFrames(3);
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(Only(journal, "frame"), std::vector<std::string>{});
}

// While an object goes, its components' disable and destroy hooks still find their siblings.
TEST(Handles, SiblingsStayFindableWhileTheirObjectGoes) {
    struct Sibling : Component {};
    int destroys = 0;
    bool found = false;
    Engine engine;
    GameObject& o = GameObject::Create("o");
    Doomed& d = AddDoomed(o, destroys);
    auto& sibling = o.AddComponent<Sibling>();
    // Compares addresses rather than testing for non-null, so the hook must find this very
    // sibling, although the whole object is already being destroyed.
    d.onDestroy = [&](Doomed& self) { found = self.GetComponent<Sibling>() == &sibling; };
    Destroy(o);
    engine.Frame();
    EXPECT_TRUE(found);

    // A component destroyed on its own is gone from lookups at once.
    GameObject& p = GameObject::Create("p");
    auto& alone = p.AddComponent<Sibling>();
    Destroy(alone);
    EXPECT_EQ(p.GetComponent<Sibling>(), nullptr);
}

TEST(Handles, ReadEmptyAfterTheirSceneUnloads) {
    Engine engine;
    SceneRegistry::Register(901, "A", [] { GameObject::Create("inA"); });
    SceneRegistry::Register(902, "B", [] { GameObject::Create("inB"); });
    engine.LoadScene(901);
    engine.Frame();
    Ref<GameObject> inA(GameObject::Find("inA"));
    // Without this stop, a failed load would leave the handle empty from the start, and the later
    // check for an empty handle would pass for the wrong reason.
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
    // The one transform is that of the switched-off object, which is found only because inactive
    // objects are asked for.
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
    // The frame after the destroy holds only the two closing hooks. No physics, frame or
    // after-frame hook runs first, although the object exists until that frame ends.
    EXPECT_EQ(journal, (std::vector<std::string>{"o.disable", "o.destroy"}));
    journal.clear();
    engine.RunFrames(3);
    EXPECT_TRUE(journal.empty());
}

// 59 frames are about 0.983 s, still short of the delay; the 60th brings the clock to 1 s and the
// object goes in that same frame.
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
        // Switched off before the scope closes, so the delayed creation hooks find an inactive
        // object and don't run. After the scope they would already have fired.
        o->SetActive(false);
    }
    engine.RunFrames(2);
    EXPECT_TRUE(journal.empty());
    o->SetActive(true);
    // No frame has run since SetActive, so both hooks must come from inside that call. The
    // first-frame hook waits for the next frame and lands at index 2.
    EXPECT_EQ(journal, (std::vector<std::string>{"o.create", "o.enable"}));
    engine.Frame(0.02);
    EXPECT_EQ(journal[2], "o.first");
    o->SetActive(false);
    EXPECT_EQ(journal.back(), "o.disable");

    // Switched on by a later build (a scene builder waking a surviving panel): created when
    // that build ends.
    GameObject* panel = nullptr;
    {
        Engine::BuildScope scope;
        panel = &GameObject::Create("panel");
        AddRecorder(*panel, journal, "panel");
        panel->SetActive(false);
    }
    {
        Engine::BuildScope scope;
        // Inside a scope, waking the panel only queues its creation. The counts of 1 below show
        // that two scopes over one object still create it once, and that it gets its frame hook in
        // the very next frame.
        panel->SetActive(true);
    }
    engine.Frame(0.02);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "panel.create"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "panel.frame"), 1);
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
    // The child's own active flag was never touched; it is off because its parent is. The frame
    // that ran in between adds nothing to the journal.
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
    // The scope has closed, so the recorder was created and enabled, but no frame has run yet. Its
    // first-frame hook is therefore still owed and must be kept until it is enabled again.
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
            // The hook runs in both frames, and without this guard the second would spawn again
            // and mix new entries into the journal.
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
    // The spawn happens during the frame hooks, so the new object has missed that round. It still
    // gets its first-frame hook and then the after-frame hook of the same frame, which is why
    // "s.after" follows with no "s.frame" between them.
    EXPECT_EQ(journal[2], "s.first");
    EXPECT_EQ(journal[3], "s.after");
}

TEST(Templates, InstantiateBuildsTheTreeAtAPoseAndRunsCreationHooksFirst) {
    std::vector<std::string> journal;  // outlives the engine, whose shutdown still writes to it
    Engine engine;
    // The builder opens no build scope, yet the creation hooks are expected with their labels.
    // Instantiate must therefore hold them back until the builder has returned the root and the
    // tree is complete.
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
    // The pose is in world space: with the parent at x = 10 the root still lands on (1, 2, 3), not
    // (11, 2, 3). The part keeps its local offset of (0, 1, 0) and so ends at (1, 3, 3).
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
    // SendMessage returns how many components took the message. Both instances of the same class
    // answer, and an unknown name gives 0 and an error in the log.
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

namespace {

struct Pinger : Component {
    int calls = 0;
    int* sink = nullptr;  // counts outside the component, so a call after the destroy shows
    void Ping() {
        ++calls;
        if (sink) ++*sink;
    }
    // Lets one delayed call cancel another from inside the round that is firing them.
    void Abort() { CancelInvoke("Ping"); }

protected:
    void WireOperations(Wiring& w) override {
        w.Add("Ping", this, &Pinger::Ping);
        w.Add("Abort", this, &Pinger::Abort);
    }
};

} // namespace

TEST(Wiring, DelayedCallsFireWhileSwitchedOffAndStopOnlyWithDestroy) {
    Engine engine;
    GameObject& o = GameObject::Create("o");
    auto& a = o.AddComponent<Pinger>();
    a.Invoke("Ping", 0.5f);
    o.SetActive(false);  // switched off after scheduling
    // 31 frames are about 0.517 s, one frame past the 0.5 s delay. The same margin is used for
    // each delayed call in this test.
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

    int afterDestroy = 0;
    auto& b = GameObject::Create("o2").AddComponent<Pinger>();
    b.sink = &afterDestroy;
    b.Invoke("Ping", 0.5f);
    Destroy(b.gameObject());
    engine.RunFrames(31);
    EXPECT_EQ(afterDestroy, 0);
}

TEST(Wiring, ACallCancelsLaterCallsDueInTheSameFrame) {
    Engine engine;
    auto& a = GameObject::Create("o").AddComponent<Pinger>();
    // Scheduled first, so it runs first when both come due. If the calls due in a frame were
    // collected once and run without looking again, Ping would still fire after being cancelled.
    a.Invoke("Abort", 0.5f);
    a.Invoke("Ping", 0.5f);  // due with Abort, after it
    engine.RunFrames(60);
    EXPECT_EQ(a.calls, 0);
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
    // Bound through a handle, so the event can tell that the target is gone and skip it, where a
    // raw pointer would dangle after the destroy.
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
    // Listener 3 was removed by its id and the target was destroyed, so counter stays at 1. The
    // throwing listener is still registered, throws again and still doesn't keep 4 from running.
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
    // The first raise goes through the listeners it started with, so "second" is called although
    // the list has just been emptied. The second raise finds nobody and adds nothing.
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
    // Turning a by 90 degrees about Y takes its forward from +Z to +X and its right from +X to -Z.
    // The world offset from a to b is (0, 0, 1), which is one unit against a's right, hence -1 on
    // the local X axis.
    EXPECT_EQ(b.transform().localPosition(), Vector3(-1, 0, 0));  // a's right is world +Z... its local -X
    b.transform().SetParent(nullptr);
    EXPECT_EQ(b.transform().position(), Vector3(5, 0, 1));
    EXPECT_EQ(a.transform().forward(), Vector3::Right());
}

TEST(Transforms, DescendantsComeDepthFirstAndInactiveOnesOnlyWhenAsked) {
    Engine engine;
    GameObject& root = GameObject::Create("root");
    GameObject& a = GameObject::Create("a", &root.transform());
    GameObject::Create("a1", &a.transform());
    GameObject& b = GameObject::Create("b", &root.transform());
    GameObject::Create("b1", &b.transform());
    GameObject::Create("c", &root.transform());
    // Only b is switched off by hand. Its child b1 drops out of the default listing too, because
    // it is inactive through its parent.
    b.SetActive(false);
    auto names = [](const std::vector<Transform*>& found) {
        std::string text;
        for (const Transform* t : found) text += t->gameObject().name() + " ";
        return text;
    };
    // The root itself is not among its descendants. Each name is followed by a space, so the
    // expected texts end in one.
    EXPECT_EQ(names(root.transform().GetDescendants()), "a a1 c ");
    EXPECT_EQ(names(root.transform().GetDescendants(true)), "a a1 b b1 c ");
}
