/*
 * Drives an engine by hand, frame by frame with known deltas, and checks which component hooks
 * run, in what order and how often. Components write to a journal or count their calls, and each
 * test compares the result once the frames have run. A frame's delta is scaled by the time scale
 * and added to an accumulator, which is used up in physics steps of 0.02 s. RunFrames without a
 * delta advances 1/60 s a frame, and the frame counts in the timing tests follow from that.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "support/HookRecorder.h"

using namespace engine;
using testing_support::AddRecorder;
using testing_support::Only;

namespace {

// The build scope holds back the creation hooks until it closes on return. By then AddRecorder has
// set the label, so the journal reads "a.create" and not an unnamed entry. The caller gets the
// object with its create and enable hooks already run.
GameObject& MakeRecorded(std::vector<std::string>& journal, const std::string& label) {
    Engine::BuildScope scope;
    GameObject& o = GameObject::Create(label);
    AddRecorder(o, journal, label);
    return o;
}

} // namespace

TEST(Loop, HooksRunInTheLoopOrder) {
    std::vector<std::string> journal;  // outlives the engine, whose shutdown still writes to it
    Engine engine;
    MakeRecorded(journal, "a");
    EXPECT_EQ(journal, (std::vector<std::string>{"a.create", "a.enable"}));

    journal.clear();
    engine.Frame(0.05);  // two physics steps fit, 0.01 s stays in the accumulator
    EXPECT_EQ(journal, (std::vector<std::string>{"a.first", "a.physics", "a.physics", "a.frame", "a.after"}));

    journal.clear();
    engine.Frame(0.05);  // 0.06 accumulated: three steps
    EXPECT_EQ(Only(journal, "physics").size(), 3u);
}

TEST(Loop, TheAnimationPhaseRunsBetweenFrameAndAfterFrameHooks) {
    struct Animated : Component {
        std::vector<std::string>* journal = nullptr;
        void OnFrame() override { journal->push_back("frame"); }
        void OnAnimate() override { journal->push_back("animate"); }
        void OnAfterFrame() override { journal->push_back("after"); }
    };
    std::vector<std::string> journal;
    Engine engine;
    GameObject::Create("a").AddComponent<Animated>().journal = &journal;
    engine.Frame(0.01);
    EXPECT_EQ(journal, (std::vector<std::string>{"frame", "animate", "after"}));
}

TEST(Loop, ComponentsAreCalledInCreationOrder) {
    std::vector<std::string> journal;  // outlives the engine, whose shutdown still writes to it
    Engine engine;
    MakeRecorded(journal, "first");
    MakeRecorded(journal, "second");
    MakeRecorded(journal, "third");
    journal.clear();
    engine.Frame(0.02);
    EXPECT_EQ(Only(journal, "frame"), (std::vector<std::string>{"first.frame", "second.frame", "third.frame"}));
    EXPECT_EQ(Only(journal, "physics"), (std::vector<std::string>{"first.physics", "second.physics", "third.physics"}));
}

// Steps must equal total time divided by 0.02, however the time is cut into frames: 60 frames of
// 1/60 s make 1 s and 50 steps, and 10 frames of 0.01 s make 0.1 s and 5 steps, one every second
// frame. The 0.3 s case needs 15 steps in a single frame, so a cap on steps per frame below that
// would fail here. Each case gets a new engine, so neither the count nor a leftover fraction
// carries over.
TEST(Loop, PhysicsAccumulatorCountsWholeSteps) {
    struct Case {
        double delta;
        int frames;
        std::uint64_t steps;
    };
    const Case cases[] = {
        {1.0 / 60.0, 60, 50},  // one second at 60 frames a second
        {1.0 / 30.0, 30, 50},
        {0.02, 10, 10},
        {0.01, 10, 5},
        {0.3, 2, 30},
    };
    for (const Case& c : cases) {
        Engine engine;
        for (int i = 0; i < c.frames; ++i) engine.Frame(c.delta);
        EXPECT_EQ(engine.clock().physicsStepCount, c.steps) << "delta " << c.delta;
    }
}

TEST(Loop, DeltaTimeInsidePhysicsStepIsTheFixedStep) {
    struct Probe : Component {
        // Starting at -1 tells a hook that never ran from one that read a delta.
        float physicsDelta = -1, frameDelta = -1;
        void OnPhysicsStep() override { physicsDelta = Time::DeltaTime(); }
        void OnFrame() override { frameDelta = Time::DeltaTime(); }
    };
    Engine engine;
    auto& probe = GameObject::Create("p").AddComponent<Probe>();
    engine.Frame(0.05);
    EXPECT_FLOAT_EQ(probe.physicsDelta, 0.02f);
    EXPECT_FLOAT_EQ(probe.frameDelta, 0.05f);
}

TEST(Loop, TimeScaleZeroStopsPhysicsAndScaledTimersButNotRealTime) {
    struct Timers : Component {
        int physicsSteps = 0;
        int delayedCalls = 0;
        bool scaledWaitDone = false;
        bool realWaitDone = false;
        float lastDelta = -1;
        void OnPhysicsStep() override { ++physicsSteps; }
        void OnFrame() override { lastDelta = Time::DeltaTime(); }
        void Tick() { ++delayedCalls; }
        Routine ScaledWait() {
            co_await Seconds(0.5);
            scaledWaitDone = true;
        }
        Routine RealWait() {
            co_await SecondsRealtime(0.5);
            realWaitDone = true;
        }

    protected:
        // Invoke finds its target by name, so Tick must be wired under the same string the test
        // passes.
        void WireOperations(Wiring& w) override { w.Add("Tick", this, &Timers::Tick); }
    };

    Engine engine;
    auto& t = GameObject::Create("t").AddComponent<Timers>();
    Time::SetTimeScale(0.0f);
    t.Invoke("Tick", 0.25f);
    t.StartRoutine(t.ScaledWait());
    t.StartRoutine(t.RealWait());
    engine.RunFrames(120);  // two real seconds

    EXPECT_EQ(t.physicsSteps, 0);
    EXPECT_EQ(t.lastDelta, 0.0f);
    EXPECT_EQ(t.delayedCalls, 0);
    EXPECT_FALSE(t.scaledWaitDone);
    EXPECT_TRUE(t.realWaitDone);
    // Exactly zero, not merely near it: each frame's delta is multiplied by a scale of 0 before it
    // is added.
    EXPECT_EQ(Time::TimeSinceStart(), 0.0);
    EXPECT_NEAR(Time::RealTimeSinceStart(), 2.0, 1e-9);

    Time::SetTimeScale(1.0f);
    // 31 frames are about 0.517 s, just past the 0.5 s wait, so rounding at the 30th frame cannot
    // decide the result. The 0.25 s call comes due about halfway and must fire once, not repeat.
    engine.RunFrames(31);
    EXPECT_GT(t.physicsSteps, 0);
    EXPECT_EQ(t.delayedCalls, 1);
    EXPECT_TRUE(t.scaledWaitDone);
}

TEST(Loop, HalfTimeScaleHalvesPhysicsSteps) {
    Engine engine;
    Time::SetTimeScale(0.5f);
    engine.RunFrames(60);
    // 60 frames of 1/60 s at half scale give 0.5 s of scaled time, and 0.5 / 0.02 is 25 steps. The
    // step length stays the same; there are just fewer steps.
    EXPECT_EQ(engine.clock().physicsStepCount, 25u);
    EXPECT_NEAR(Time::TimeSinceStart(), 0.5, 1e-9);
}

TEST(Loop, FramePollersRunOncePerFrameBeforeThePhysicsSteps) {
    struct Step : Component {
        std::vector<std::string>* journal = nullptr;
        void OnPhysicsStep() override { journal->push_back("physics"); }
    };
    std::vector<std::string> journal;  // outlives the engine, whose shutdown still writes to it
    Engine engine;
    GameObject::Create("s").AddComponent<Step>().journal = &journal;
    // The id is the only way this test has to take the poller out again, since a lambda can't be
    // compared.
    int id = engine.AddFramePoller([&] { journal.push_back("poll"); });
    engine.Frame(0.02);
    EXPECT_EQ(journal, (std::vector<std::string>{"poll", "physics"}));
    engine.RemoveFramePoller(id);
    journal.clear();
    engine.Frame(0.02);
    EXPECT_EQ(journal, (std::vector<std::string>{"physics"}));
}

TEST(Loop, AThrowingHookIsLoggedAndTheLoopGoesOn) {
    struct Thrower : Component {
        void OnFrame() override { throw std::runtime_error("boom"); }
    };
    struct Counter : Component {
        int frames = 0;
        void OnFrame() override { ++frames; }
    };
    Engine engine;
    LogCapture capture;
    GameObject::Create("t").AddComponent<Thrower>();
    // Created after the thrower and so called after it in each frame. Its count of 3 shows that
    // the exception ends only the hook that threw, and three logged "boom"s show that the thrower
    // is still called in later frames.
    auto& counter = GameObject::Create("c").AddComponent<Counter>();
    engine.RunFrames(3);
    EXPECT_EQ(counter.frames, 3);
    EXPECT_EQ(capture.CountOf("boom"), 3);
}
