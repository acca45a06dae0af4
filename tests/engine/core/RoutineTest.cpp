/*
 * Drives an engine frame by frame and checks when routines start, wait, resume and end. Components
 * supply coroutine methods, StartRoutine runs one up to its first wait, and calls to Frame or
 * RunFrames then move it on, so the tests depend on simulated time alone. The steps leave traces
 * in journals, flags or counters, which are compared with what that number of frames allows. Later
 * tests cover the ways a routine ends early: stopped through its handle, by itself, with its
 * owner, or by an exception.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Journals its hooks and the steps of its routines.
struct Actor : Component {
    std::vector<std::string> journal;
    void OnPhysicsStep() override { journal.push_back("physics"); }
    void OnFrame() override { journal.push_back("frame"); }
    void OnAfterFrame() override { journal.push_back("after"); }

    // Both parameters are taken by value because the coroutine frame keeps its own copies. A
    // reference to the temporary string made from "r" would dangle once the routine had suspended.
    Routine Waits(WaitAwaiter wait, std::string name) {
        journal.push_back(name + " start");
        co_await wait;
        journal.push_back(name + " resumed");
    }
};

// Gives v.size() when the entry is absent, so the tests read an index equal to size() as "has not
// happened yet" and a smaller one as "has happened".
std::size_t IndexOf(const std::vector<std::string>& v, const std::string& s) {
    return static_cast<std::size_t>(std::find(v.begin(), v.end(), s) - v.begin());
}

} // namespace

TEST(Routine, StartRunsAtOnceUpToTheFirstWait) {
    Engine engine;
    auto& a = GameObject::Create("a").AddComponent<Actor>();
    auto handle = a.StartRoutine(a.Waits(NextFrame(), "r"));
    EXPECT_EQ(a.journal, (std::vector<std::string>{"r start"}));
    EXPECT_TRUE(handle.IsRunning());
    engine.Frame(0.02);
    EXPECT_FALSE(handle.IsRunning());
}

TEST(Routine, EachWaitResumesAtItsPointOfTheLoop) {
    struct Case {
        const char* name;
        WaitAwaiter wait;
        std::vector<std::string> frameJournal;  // the first frame after starting
    };
    // The expected journals fix the order within one frame: physics hooks, physics waits, frame
    // hooks, next-frame waits, after-frame hooks, end-of-frame waits. Each holds a single
    // "physics", so a frame of 0.02 must run exactly one physics step here.
    const Case cases[] = {
        {"next frame", NextFrame(), {"physics", "frame", "r resumed", "after"}},
        {"end of frame", EndOfFrame(), {"physics", "frame", "after", "r resumed"}},
        {"physics step", NextPhysicsStep(), {"physics", "r resumed", "frame", "after"}},
    };
    for (const Case& c : cases) {
        Engine engine;
        auto& a = GameObject::Create("a").AddComponent<Actor>();
        engine.Frame(0.02);  // past the first-frame hook
        a.journal.clear();
        a.StartRoutine(a.Waits(c.wait, "r"));
        // Drops "r start", which StartRoutine has already journaled, so that only the entries of
        // the coming frame are compared.
        a.journal.clear();
        engine.Frame(0.02);
        EXPECT_EQ(a.journal, c.frameJournal) << c.name;
    }
}

// Next-frame waits resume after the frame hooks, so a routine started inside such a hook could be
// picked up again later in the same frame. The wait must skip that point and hold until the
// following frame.
TEST(Routine, NextFrameStartedInAFrameHookWaitsForTheNextFrame) {
    struct Starter : Actor {
        // Keeps the hook from starting another routine on the second frame.
        bool started = false;
        void OnFrame() override {
            Actor::OnFrame();
            if (!started) {
                started = true;
                StartRoutine(Waits(NextFrame(), "r"));
            }
        }
    };
    Engine engine;
    auto& s = GameObject::Create("s").AddComponent<Starter>();
    engine.Frame(0.02);
    EXPECT_EQ(IndexOf(s.journal, "r resumed"), s.journal.size());
    engine.Frame(0.02);
    EXPECT_LT(IndexOf(s.journal, "r resumed"), s.journal.size());
}

TEST(Routine, SecondsWaitOnScaledTime) {
    Engine engine;  // 60 frames a second
    auto& a = GameObject::Create("a").AddComponent<Actor>();
    a.StartRoutine(a.Waits(Seconds(1.0), "r"));
    // 59 frames make 59/60 of a second, about 0.983, which is short of the wait. The sixtieth must
    // complete it, so rounding in the summed time may not delay the resume to frame 61.
    engine.RunFrames(59);
    EXPECT_EQ(IndexOf(a.journal, "r resumed"), a.journal.size());
    engine.RunFrames(1);
    EXPECT_LT(IndexOf(a.journal, "r resumed"), a.journal.size());
}

TEST(Routine, UntilResumesWhenTheConditionHolds) {
    Engine engine;
    auto& a = GameObject::Create("a").AddComponent<Actor>();
    bool open = false;
    // The condition captures the local by reference, so the later change to open is seen by the
    // routine that is already waiting.
    a.StartRoutine(a.Waits(Until([&] { return open; }), "r"));
    engine.RunFrames(5);
    EXPECT_EQ(IndexOf(a.journal, "r resumed"), a.journal.size());
    open = true;
    engine.Frame(0.02);
    EXPECT_LT(IndexOf(a.journal, "r resumed"), a.journal.size());

    // Already true: no wait at all.
    a.journal.clear();
    a.StartRoutine(a.Waits(Until([] { return true; }), "s"));
    // No frame runs between the start and this check, so both entries come from within
    // StartRoutine.
    EXPECT_EQ(a.journal, (std::vector<std::string>{"s start", "s resumed"}));
}

TEST(Routine, AwaitingAChildRunsItAndResumesWhenItEnds) {
    struct Parent : Component {
        std::vector<std::string> journal;
        Routine Child() {
            journal.push_back("child start");
            co_await NextFrame();
            journal.push_back("child end");
        }
        Routine Quick() {
            journal.push_back("quick");
            co_return;
        }
        Routine Run() {
            journal.push_back("parent start");
            // The child's body runs inside this await up to its own first wait, which is why
            // "child start" is journaled before any frame has run.
            co_await Child();
            journal.push_back("after child");
            // Quick ends without waiting, so the parent goes straight on instead of losing a
            // frame.
            co_await Quick();
            journal.push_back("after quick");
        }
    };
    Engine engine;
    auto& p = GameObject::Create("p").AddComponent<Parent>();
    p.StartRoutine(p.Run());
    EXPECT_EQ(p.journal, (std::vector<std::string>{"parent start", "child start"}));
    engine.Frame(0.02);
    // One frame is enough for everything after the child's wait: the child ends, the parent
    // resumes at once, and Quick runs through.
    EXPECT_EQ(p.journal, (std::vector<std::string>{"parent start", "child start", "child end", "after child", "quick",
                                                   "after quick"}));
}

TEST(Routine, AwaitingAHandleResumesHoweverThatRoutineEnds) {
    struct Waiter : Component {
        bool resumed = false;
        Routine WaitFor(RoutineHandle other) {
            co_await other;
            resumed = true;
        }
    };
    Engine engine;
    auto& a = GameObject::Create("a").AddComponent<Actor>();
    auto& w = GameObject::Create("w").AddComponent<Waiter>();
    // A wait of 100 seconds cannot run out in the three frames below, so only the stop can end
    // this routine.
    auto handle = a.StartRoutine(a.Waits(Seconds(100), "long"));
    w.StartRoutine(w.WaitFor(handle));
    engine.RunFrames(3);
    EXPECT_FALSE(w.resumed);
    a.StopRoutine(handle);
    // No frame follows StopRoutine, so the waiter must be resumed from within that call.
    EXPECT_TRUE(w.resumed);
    EXPECT_FALSE(handle.IsRunning());
}

TEST(Routine, RoutinesStopWithTheirOwner) {
    Engine engine;
    GameObject& o = GameObject::Create("a");
    auto& a = o.AddComponent<Actor>();
    // Kept outside the component, so it can still be read after the looper has been destroyed.
    int steps = 0;
    struct Looper : Component {
        int* steps = nullptr;
        Routine Loop() {
            for (;;) {
                ++*steps;
                co_await NextFrame();
            }
        }
    };
    auto& looper = o.AddComponent<Looper>();
    looper.steps = &steps;
    auto handle = looper.StartRoutine(looper.Loop());
    a.StartRoutine(a.Waits(Seconds(1), "r"));
    engine.RunFrames(3);
    // One step when the routine starts, then one for each of the three frames: 1 + 3 = 4.
    EXPECT_EQ(steps, 4);
    Destroy(o);
    engine.Frame();
    // Read after the frame that carries out the destruction, so the test leaves open whether the
    // loop took one more step in that frame.
    int atDestroy = steps;
    engine.RunFrames(100);
    EXPECT_EQ(steps, atDestroy);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(engine.routines().WaitingCount(), 0u);
}

TEST(Routine, ARoutineMayStopItself) {
    struct Self : Component {
        int after = 0;
        Routine Run() {
            co_await NextFrame();
            // Stopping does not unwind the coroutine that is running. Its code goes on to the next
            // co_await, so after reaches 1 but not 2.
            StopAllRoutines();
            ++after;  // runs on to its next wait, then never again
            co_await NextFrame();
            ++after;
        }
    };
    Engine engine;
    auto& s = GameObject::Create("s").AddComponent<Self>();
    auto handle = s.StartRoutine(s.Run());
    engine.RunFrames(5);
    EXPECT_EQ(s.after, 1);
    EXPECT_FALSE(handle.IsRunning());
}

TEST(Routine, ARoutineThatStoppedItselfStartsNoChild) {
    struct Self : Component {
        int childSteps = 0;
        Routine Child() {
            ++childSteps;
            co_await NextFrame();
            ++childSteps;
        }
        Routine Run() {
            co_await NextFrame();
            StopAllRoutines();
            // Calling Child only creates the routine; its body would first run through the await.
            // As the parent is already stopped, the count must stay at 0, not even reaching the
            // child's first step.
            co_await Child();
        }
    };
    Engine engine;
    auto& s = GameObject::Create("s").AddComponent<Self>();
    auto handle = s.StartRoutine(s.Run());
    engine.RunFrames(5);
    EXPECT_EQ(s.childSteps, 0);
    EXPECT_FALSE(handle.IsRunning());
}

// A destroy hook that starts a routine on a component going in the same teardown (a manager
// reached through its handle during a scene unload): the routine never runs.
TEST(Routine, NoRoutineStartsOnAComponentThatIsGoing) {
    struct Manager : Component {
        int* beats = nullptr;
        Routine Pulse() {
            for (;;) {
                // Counts before the first wait, so even a single start would show in beats.
                ++*beats;
                co_await Seconds(0.1);
            }
        }
    };
    struct Caller : Component {
        Ref<Manager> manager;
        void OnDestroy() override {
            if (Manager* m = manager.Get()) m->StartRoutine(m->Pulse());
        }
    };
    int beats = 0;
    Engine engine;
    auto& manager = GameObject::Create("manager").AddComponent<Manager>();
    manager.beats = &beats;
    GameObject::Create("caller").AddComponent<Caller>().manager = Ref<Manager>(manager);
    // The manager is marked first, so it is already going when the caller's destroy hook reaches
    // it through the handle. Both are destroyed before any frame runs, which puts them in the same
    // teardown.
    Destroy(manager.gameObject());
    Destroy(*GameObject::Find("caller"));
    engine.RunFrames(30);
    EXPECT_EQ(beats, 0);
    EXPECT_EQ(engine.routines().WaitingCount(), 0u);
}

TEST(Routine, AThrowingRoutineIsLoggedAndEnds) {
    struct Thrower : Component {
        Routine Run() {
            co_await NextFrame();
            throw std::runtime_error("routine failed");
        }
    };
    Engine engine;
    LogCapture capture;
    auto& t = GameObject::Create("t").AddComponent<Thrower>();
    auto handle = t.StartRoutine(t.Run());
    // The first frame resumes the routine into its throw. The exception must not leave RunFrames,
    // or the test would fail here; the log receives its text and the handle reports the end.
    engine.RunFrames(2);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "routine failed"));
    EXPECT_FALSE(handle.IsRunning());
}
