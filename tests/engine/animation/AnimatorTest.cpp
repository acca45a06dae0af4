/*
 * Runs small state machines, written as JSON inside each test, through frames of a quarter second
 * and compares the result with hand-traced times. A test builds a model with the fixture, sets
 * parameters, advances the engine and then reads the animator's state, transition and normalized
 * time. Behaviours and clip events append lines to one shared journal, so a single comparison
 * checks both which callbacks ran and in what order. Models made earlier in a test stay in the
 * engine and keep running unless they are disabled or destroyed, which matters when the journal is
 * compared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

using namespace engine;
using Lines = std::vector<std::string>;

namespace {

constexpr double Step = 0.25;  // exact in binary, so normalized times compare exactly

// Global because the tests name behaviours in JSON and never hold the instances. The fixture
// empties it before each test, and tests that loop over cases and compare it empty it again per
// case.
Lines journal;  // what behaviours and clip events saw, in order

// Writes "enter B @A ->B": the state called for, then the machine's current (and next) state.
class Probe : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override { Note("enter", animator, state); }
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override { Note("exit", animator, state); }

private:
    // The animator is asked at the moment of the callback, so the line also shows how far the
    // machine has got. "exit A @B" means B was already current when A's exit ran.
    static void Note(const char* what, Animator& animator, const AnimatorStateInfo& state) {
        std::string line = std::string(what) + " " + state.name + " @" + animator.CurrentStateName();
        // The arrow appears while a transition runs. An entry written at its start has one, and an
        // exit written at its end has none.
        if (animator.IsInTransition()) line += " ->" + animator.NextStateName();
        journal.push_back(line);
    }
};

// Listed ahead of Probe in a state's behaviours, it shows whether a throwing callback keeps the
// later ones from running.
class Thrower : public StateBehaviour {
public:
    void OnStateEnter(Animator&, const AnimatorStateInfo&) override { throw std::runtime_error("enter went wrong"); }
};

// Runs a test's action from inside a state callback.
class Hook : public StateBehaviour {
public:
    // Static, since a test has no instance to set it on. It therefore outlives a test and has to
    // be cleared by the fixture.
    static inline std::function<void(Animator&)> onEnter;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override {
        // Calling an empty std::function would throw std::bad_function_call, so a Hook without an
        // action does nothing.
        if (onEnter) onEnter(animator);
    }
};

// The model's receiver of clip events.
class Receiver : public Component {
public:
    void Start() { journal.push_back("Start"); }
    void Quarter(int value) { journal.push_back("Quarter " + std::to_string(value)); }
    void Late(std::string text) { journal.push_back("Late " + text); }
    // std::to_string gives six decimals, "0.500000" for 0.5, and the first three characters leave
    // "0.5".
    void End(float value) { journal.push_back("End " + std::to_string(value).substr(0, 3)); }
    void Explode() { throw std::runtime_error("event went wrong"); }

protected:
    // The names wired here are the ones the clips use as "operation". Between them the methods
    // take no argument, an int, a string and a float, so the JSON arguments are checked in each of
    // these forms.
    void WireOperations(Wiring& wiring) override {
        wiring.Add("Start", this, &Receiver::Start);
        wiring.Add("Quarter", this, &Receiver::Quarter);
        wiring.Add("Late", this, &Receiver::Late);
        wiring.Add("End", this, &Receiver::End);
        wiring.Add("Explode", this, &Receiver::Explode);
    }
};

// A refused controller fails the test with the loader's message, but EXPECT does not stop it, so
// the caller may get null. Text that is not valid JSON throws from parse before that.
std::shared_ptr<const AnimatorController> Machine(const std::string& text) {
    std::string error;
    auto controller = AnimatorController::FromJson(nlohmann::ordered_json::parse(text), &error);
    EXPECT_TRUE(controller) << error;
    return controller;
}

// Fills placeholders such as DURATION in the JSON text. The match is case-sensitive, and `from`
// must not be empty, because an empty string is found at every position and the loop would not
// end.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    // The next search starts behind the inserted text, so a replacement that contains the
    // placeholder itself is not expanded again.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

class AnimatorTest : public ::testing::Test {
protected:
    // As a fixture member the engine is built anew for each test. It exists before SetUp and is
    // destroyed after TearDown.
    Engine engine;

    void SetUp() override {
        journal.clear();
        Hook::onEnter = nullptr;
        // Registered before any Make call, because a controller names its behaviours by these
        // strings and an unknown name is logged and skipped.
        StateBehaviour::Register<Probe>("Probe");
        StateBehaviour::Register<Thrower>("Thrower");
        StateBehaviour::Register<Hook>("Hook");
    }
    // An action may capture a test's locals by reference. They are gone by now while the engine
    // still lives, so the action must not stay callable.
    void TearDown() override { Hook::onEnter = nullptr; }

    // The receiver sits on the same object as the animator, where the clip events reach it. The
    // machine is bound on return, so a test can set parameters before its first frame.
    Animator& Make(const std::string& json, const std::string& name = "Model") {
        GameObject& model = GameObject::Create(name);
        model.AddComponent<Receiver>();
        auto& animator = model.AddComponent<Animator>();
        animator.SetController(Machine(json));
        return animator;
    }
};

} // namespace

TEST_F(AnimatorTest, ATriggerStaysSetUntilATransitionConsumesIt) {
    Animator& a = Make(R"({"name": "Triggers",
      "parameters": [{"name": "Jump", "type": "trigger"}, {"name": "Roll", "type": "trigger"},
                     {"name": "Hit", "type": "trigger"}],
      "states": [{"name": "Idle", "loop": true}, {"name": "Jump"}, {"name": "Roll"}, {"name": "Hurt"}],
      "transitions": [
        {"from": "Idle", "to": "Jump", "duration": 0.5, "conditions": [{"parameter": "Jump", "mode": "If"}]},
        {"from": "Idle", "to": "Hurt", "conditions": [{"parameter": "Hit", "mode": "If"}]},
        {"from": "Jump", "to": "Roll", "conditions": [{"parameter": "Roll", "mode": "If"}]}]})");
    // The first frame enters Idle and also advances it by one step. No trigger is set yet, so
    // nothing leaves it.
    engine.Frame(Step);

    // Only the jump state leaves on Roll: the trigger waits in Idle, frame after frame.
    a.SetTrigger("Roll");
    engine.Frame(Step);
    engine.Frame(Step);
    EXPECT_TRUE(a.IsInState("Idle"));
    EXPECT_TRUE(a.GetBool("Roll"));

    // A reset trigger starts nothing.
    a.SetTrigger("Hit");
    a.ResetTrigger("Hit");
    engine.Frame(Step);
    EXPECT_TRUE(a.IsInState("Idle"));
    EXPECT_FALSE(a.IsInTransition());

    // Starting Idle -> Jump consumes Jump only; Roll waits through the transition (no
    // interruption) and starts Jump -> Roll in the phase the first transition ends.
    a.SetTrigger("Jump");
    engine.Frame(Step);
    EXPECT_EQ(a.CurrentTransitionName(), "Idle -> Jump");
    EXPECT_FALSE(a.GetBool("Jump"));
    EXPECT_TRUE(a.GetBool("Roll"));
    // The transition has run 0.25 of its 0.5 here, and Roll is still waiting.
    engine.Frame(Step);
    EXPECT_EQ(a.CurrentTransitionName(), "Idle -> Jump");
    // At 0.5 the first transition ends. Jump -> Roll has no duration, so it starts and completes
    // in the same frame, and Jump is never seen as the current state between frames.
    engine.Frame(Step);
    EXPECT_TRUE(a.IsInState("Roll"));
    EXPECT_FALSE(a.GetBool("Roll"));
}

TEST_F(AnimatorTest, FloatBoolAndIntConditionsMustAllHold) {
    const std::string json = R"({"name": "Conditions",
      "parameters": [{"name": "Speed", "type": "float"}, {"name": "Grounded", "type": "bool", "default": true},
                     {"name": "Variant", "type": "int"}, {"name": "Level", "type": "int"}],
      "states": [{"name": "Idle", "loop": true}, {"name": "Run"}, {"name": "Back"}, {"name": "Fall"},
                 {"name": "Special"}, {"name": "Big"}, {"name": "Other"}],
      "transitions": [
        {"from": "Idle", "to": "Run", "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.5},
                                                     {"parameter": "Grounded", "mode": "If"}]},
        {"from": "Idle", "to": "Back", "conditions": [{"parameter": "Speed", "mode": "Less", "threshold": -1}]},
        {"from": "Idle", "to": "Fall", "conditions": [{"parameter": "Grounded", "mode": "IfNot"}]},
        {"from": "Idle", "to": "Special", "conditions": [{"parameter": "Variant", "mode": "Equals", "threshold": 3}]},
        {"from": "Idle", "to": "Big", "conditions": [{"parameter": "Variant", "mode": "Greater", "threshold": 5}]},
        {"from": "Idle", "to": "Other", "conditions": [{"parameter": "Level", "mode": "NotEqual", "threshold": 0}]}]})";
    // Each case changes a fresh model with `set` and names the state expected after one frame.
    struct Case {
        const char* what;
        std::function<void(Animator&)> set;
        const char* state;
    };
    // Greater and Less are strict, so 0.5 and -1 stay in Idle. With 0.6 while airborne, Run lacks
    // its second condition and Fall, listed later, is taken. The defaults case also shows that
    // Level starts at 0, since any other value would satisfy NotEqual 0.
    const Case cases[] = {
        {"defaults", [](Animator&) {}, "Idle"},
        {"speed above", [](Animator& a) { a.SetFloat("Speed", 0.6f); }, "Run"},
        {"speed at the threshold", [](Animator& a) { a.SetFloat("Speed", 0.5f); }, "Idle"},
        {"speed above but airborne", [](Animator& a) { a.SetFloat("Speed", 0.6f); a.SetBool("Grounded", false); }, "Fall"},
        {"speed at the lower threshold", [](Animator& a) { a.SetFloat("Speed", -1.0f); }, "Idle"},
        {"speed below", [](Animator& a) { a.SetFloat("Speed", -1.5f); }, "Back"},
        {"variant equal", [](Animator& a) { a.SetInteger("Variant", 3); }, "Special"},
        {"variant other", [](Animator& a) { a.SetInteger("Variant", 4); }, "Idle"},
        {"variant above", [](Animator& a) { a.SetInteger("Variant", 6); }, "Big"},
        {"level not equal", [](Animator& a) { a.SetInteger("Level", -1); }, "Other"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Animator& a = Make(json);
        c.set(a);
        // One frame is enough: it enters Idle, and a transition without a duration also completes
        // in it.
        engine.Frame(Step);
        EXPECT_EQ(a.CurrentStateName(), c.state);
    }

    Animator& a = Make(json);
    a.SetFloat("Speed", 2.0f);
    a.SetInteger("Variant", 7);
    EXPECT_EQ(a.GetFloat("Speed"), 2.0f);
    EXPECT_EQ(a.GetInteger("Variant"), 7);
    EXPECT_TRUE(a.GetBool("Grounded"));
    EXPECT_TRUE(a.HasParameter("Level"));
    // Asking is not using: the single warning counted below shows that this call did not already
    // spend the one for this name.
    EXPECT_FALSE(a.HasParameter("Nope"));

    // Unknown names and wrong types are warned about once per name and change nothing.
    LogCapture capture;
    // Three calls name "Nope", two setters and a getter, yet they give one warning together. The
    // getter answers 0.
    a.SetFloat("Nope", 1.0f);
    a.SetTrigger("Nope");
    EXPECT_EQ(a.GetFloat("Nope"), 0.0f);
    a.SetBool("Speed", true);
    EXPECT_EQ(capture.CountOf("Parameter 'Nope' does not exist."), 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Parameter 'Speed' is not a bool."));
    EXPECT_EQ(a.GetFloat("Speed"), 2.0f);
}

// Each clip has length 1, so after frame n its normalized time is 0.25 * n, and the expected
// frames follow from that.
TEST_F(AnimatorTest, ExitTimeWaitsForTheNormalizedTimeAndRepeatsPerLoop) {
    struct Case {
        const char* what;
        bool loop;
        float exitTime;
        int goFrame;   // the frame before which the condition comes true
        int expected;  // the frame whose phase starts the transition
    };
    // Without a loop the exit time is a threshold: 1.5 is reached in frame 6, and a condition that
    // comes at 1.25 fires at once for an exit time of 0.5. With a loop an exit time below 1 is a
    // point in every pass, so the same late condition waits until 1.5, frame 6. The phase of frame
    // 4 covers 0.75 to 1.0 and so crosses 0.9 without landing on it.
    const Case cases[] = {
        {"one pass, inside the clip", false, 0.75f, 1, 3},
        {"one pass, holding past its end", false, 1.5f, 1, 6},
        {"one pass, condition late", false, 0.5f, 5, 5},
        {"loop, later pass", true, 1.25f, 1, 5},
        {"loop, condition early in a pass waits for the exit point", true, 0.5f, 5, 6},
        {"loop, a phase that jumps over the exit point", true, 0.9f, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // LOOP and EXIT stand unquoted, so they become a JSON boolean and a number such as
        // 0.750000. The name "Exit" and the key "exitTime" are untouched because of their case.
        // The duration of 5 keeps the transition running, so its start can be observed.
        Animator& a = Make(Replace(Replace(R"({"name": "Exit",
          "parameters": [{"name": "Go", "type": "bool"}],
          "states": [{"name": "Clip", "loop": LOOP}, {"name": "After"}],
          "transitions": [{"from": "Clip", "to": "After", "hasExitTime": true, "exitTime": EXIT, "duration": 5,
                           "conditions": [{"parameter": "Go", "mode": "If"}]}]})",
                                           "LOOP", c.loop ? "true" : "false"),
                                   "EXIT", std::to_string(c.exitTime)));
        // Zero means no transition yet. If none starts within eight frames it stays 0 and the
        // comparison below fails.
        int started = 0;
        for (int frame = 1; frame <= 8 && started == 0; ++frame) {
            if (frame == c.goFrame) a.SetBool("Go", true);
            engine.Frame(Step);
            if (a.IsInTransition()) started = frame;
        }
        EXPECT_EQ(started, c.expected);
        EXPECT_EQ(a.NextStateName(), "After");
        // The source is still current, so its time tells where the transition began: 6 frames give
        // 1.5, not wrapped to 0.5.
        EXPECT_EQ(a.CurrentNormalizedTime(), static_cast<float>(Step * c.expected));
    }
}

TEST_F(AnimatorTest, TransitionEntersTheDestinationAtOnceAndLeavesTheSourceAtItsEnd) {
    struct Case {
        const char* duration;
        int endFrame;
    };
    // Frame 1 enters A and frame 2 starts the transition. With duration 0.5 it runs through frame
    // 3 and ends in frame 4; with 0 it starts and ends in frame 2, and the loop over the frames
    // between has nothing to do.
    for (const Case& c : {Case{"0.5", 4}, Case{"0", 2}}) {
        SCOPED_TRACE(c.duration);
        journal.clear();
        // The first case's model stays in the engine, but it rests in B, which has no transition
        // out and no events, so it adds nothing to the second case's journal.
        Animator& a = Make(Replace(R"({"name": "Order", "parameters": [{"name": "Go", "type": "trigger"}],
          "states": [{"name": "A", "loop": true, "behaviours": ["Probe"]},
                     {"name": "B", "loop": true, "behaviours": ["Probe"]}],
          "transitions": [{"from": "A", "to": "B", "duration": DURATION,
                           "conditions": [{"parameter": "Go", "mode": "If"}]}]})",
                                   "DURATION", c.duration));
        EXPECT_EQ(a.CurrentStateName(), "A");
        EXPECT_TRUE(journal.empty());  // not at construction
        engine.Frame(Step);
        EXPECT_EQ(journal, Lines{"enter A @A"});

        a.SetTrigger("Go");
        for (int frame = 2; frame < c.endFrame; ++frame) {
            engine.Frame(Step);
            // The extra parentheses keep the commas in the braces from splitting the macro's
            // arguments. Lists with a single entry do without them.
            EXPECT_EQ(journal, (Lines{"enter A @A", "enter B @A ->B"}));
            EXPECT_TRUE(a.IsInState("A"));
            EXPECT_TRUE(a.IsInTransition());
            EXPECT_EQ(a.NextStateName(), "B");
            EXPECT_EQ(a.CurrentTransitionName(), "A -> B");
            EXPECT_EQ(a.CurrentNormalizedTime(), static_cast<float>(Step * frame));  // the source goes on
        }
        engine.Frame(Step);
        EXPECT_EQ(journal, (Lines{"enter A @A", "enter B @A ->B", "exit A @B"}));
        EXPECT_TRUE(a.IsInState("B"));
        EXPECT_FALSE(a.IsInTransition());
        EXPECT_EQ(a.NextStateName(), "");
        // For duration 0.5, B is entered in frame 2 and advances in frames 3 and 4, which gives
        // 0.5. For duration 0 it was entered in this very frame and stands at 0.
        EXPECT_EQ(a.CurrentTransitionName(), "");
        // The destination advanced from the phase after its entry.
        EXPECT_EQ(a.CurrentNormalizedTime(), static_cast<float>(Step * (c.endFrame - 2)));
    }
}

TEST_F(AnimatorTest, AnyStateTransitionsComeFirstAndOnlyReenterTheCurrentStateWhenAllowed) {
    Animator& a = Make(R"({"name": "Any",
      "parameters": [{"name": "RollTrigger", "type": "trigger"}, {"name": "HitTrigger", "type": "trigger"}],
      "states": [{"name": "MovementBlendTree", "loop": true}, {"name": "Walk"},
                 {"name": "Roll", "length": 0.5, "behaviours": ["Probe"]}, {"name": "Hurt", "behaviours": ["Probe"]}],
      "transitions": [
        {"from": "MovementBlendTree", "to": "Walk", "conditions": [{"parameter": "RollTrigger", "mode": "If"}]},
        {"from": "AnyState", "to": "Roll", "duration": 0.25, "conditions": [{"parameter": "RollTrigger", "mode": "If"}]},
        {"from": "Roll", "to": "MovementBlendTree", "hasExitTime": true, "exitTime": 1, "duration": 0.25},
        {"from": "AnyState", "to": "Hurt", "canTransitionToSelf": true, "duration": 0.25,
         "conditions": [{"parameter": "HitTrigger", "mode": "If"}]}]})");
    engine.Frame(Step);
    // Both MovementBlendTree -> Walk and AnyState -> Roll now hold. The AnyState one wins although
    // it is listed second.
    a.SetTrigger("RollTrigger");
    engine.Frame(Step);
    EXPECT_EQ(journal, Lines{"enter Roll @MovementBlendTree ->Roll"});
    EXPECT_EQ(a.CurrentTransitionName(), "AnyState -> Roll");

    // In Roll, another roll trigger waits: AnyState -> Roll does not fire toward the current state.
    engine.Frame(Step);
    EXPECT_TRUE(a.IsInState("Roll"));
    a.SetTrigger("RollTrigger");
    // Roll lasts 0.5, so its two frames bring it to normalized time 1.0 and its exit transition
    // starts. That transition has no conditions and leaves the trigger set.
    engine.Frame(Step);
    EXPECT_EQ(a.CurrentTransitionName(), "Roll -> MovementBlendTree");
    EXPECT_TRUE(a.GetBool("RollTrigger"));
    engine.Frame(Step);  // back in MovementBlendTree, where the waiting trigger rolls again
    EXPECT_EQ(a.CurrentTransitionName(), "AnyState -> Roll");
    EXPECT_EQ(a.NextStateName(), "Roll");

    // A self-allowed AnyState transition restarts Hurt from inside Hurt.
    engine.Frame(Step);
    // The next frame also brings Roll to its exit time, so Roll -> MovementBlendTree could start
    // as well. AnyState -> Hurt comes first.
    a.SetTrigger("HitTrigger");
    engine.Frame(Step);
    engine.Frame(Step);
    // An ASSERT, because the restart below means nothing unless the machine is already in Hurt.
    ASSERT_TRUE(a.IsInState("Hurt"));
    journal.clear();
    a.SetTrigger("HitTrigger");
    engine.Frame(Step);
    EXPECT_EQ(a.CurrentTransitionName(), "AnyState -> Hurt");
    EXPECT_EQ(a.NextStateName(), "Hurt");
    // Entry of the same state is announced again. Its exit is not in the journal yet, since the
    // transition has just begun.
    EXPECT_EQ(journal, Lines{"enter Hurt @Hurt ->Hurt"});
}

TEST_F(AnimatorTest, ClipEventsFireOncePerPassAlsoAcrossALoopBoundaryInOnePhase) {
    // Times 0 and 1 are the two edges of a pass. The event at 0 belongs to the entry or to a wrap,
    // the one at 1 to the end of the pass.
    const std::string events = R"([{"time": 0, "operation": "Start"}, {"time": 0.25, "operation": "Quarter", "argument": 7},
                                   {"time": 0.75, "operation": "Late", "argument": "x"},
                                   {"time": 1, "operation": "End", "argument": 0.5}])";
    Animator& looped = Make(Replace(R"({"name": "Loop", "states": [{"name": "Cycle", "loop": true, "events": EVENTS}]})",
                                    "EVENTS", events));
    engine.Frame(Step);  // entry at 0, then (0, 0.25]
    EXPECT_EQ(journal, (Lines{"Start", "Quarter 7"}));
    // This phase covers (0.25, 0.5]. The event at 0.25 has already fired and must not fire again.
    engine.Frame(Step);
    EXPECT_EQ(journal.size(), 2u);

    journal.clear();
    looped.speed = 5.0f;  // one phase covers (0.5, 1.75]: the end of the first pass and most of the next
    engine.Frame(Step);
    // 0.25 s at speed 5 is 1.25 passes. At the boundary the old pass's End precedes the new pass's
    // Start, and events at 0.25 and 0.75 fire again at 1.25 and 1.75.
    EXPECT_EQ(journal, (Lines{"Late x", "End 0.5", "Start", "Quarter 7", "Late x"}));
    EXPECT_EQ(looped.CurrentNormalizedTime(), 1.75f);

    // A one-pass clip fires each event once and nothing while it holds at its end.
    journal.clear();
    // Both models write to the same journal, so the looping one is silenced first.
    looped.SetEnabled(false);
    Animator& once = Make(Replace(R"({"name": "Once", "states": [{"name": "Shot", "events": EVENTS}]})", "EVENTS", events),
                          "Other");
    once.speed = 5.0f;
    // The first frame goes from 0 to 1.25 and so passes all four events. The next two reach 2.5
    // and 3.75: the time keeps counting past the end although no event is left.
    engine.Frame(Step);
    engine.Frame(Step);
    engine.Frame(Step);
    EXPECT_EQ(journal, (Lines{"Start", "Quarter 7", "Late x", "End 0.5"}));
    EXPECT_EQ(once.CurrentNormalizedTime(), 3.75f);
}

// Runaway speeds and tiny clips end each phase after a bounded number of passes; an infinite
// speed holds the clip.
TEST_F(AnimatorTest, RunawaySpeedsAndTinyClipsStillEndEveryPhase) {
    // At speed 1e30 a frame of 0.25 s would cover 2.5e29 passes of a clip of length 1, and a clip
    // of length 1e-30 gives the same number at speed 1. The limit allows the entry's event plus 64
    // per phase, 193 in all. An infinite speed leaves just the entry's event.
    const struct {
        const char* name;
        float speed;
        const char* length;
        std::size_t mostEvents;  // over three phases, the entry's included
    } cases[] = {
        {"infinite speed", std::numeric_limits<float>::infinity(), "1.0", 1},
        {"huge speed", 1e30f, "1.0", 1 + 3 * 64},
        {"tiny clip", 1.0f, "1e-30", 1 + 3 * 64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        Animator& a = Make(Replace(R"({"name": "Fast", "states": [{"name": "Spin", "loop": true, "length": LENGTH,
                                     "events": [{"time": 0, "operation": "Start"}]}]})",
                                   "LENGTH", c.length));
        a.speed = c.speed;
        engine.Frame(Step);
        engine.Frame(Step);
        engine.Frame(Step);
        EXPECT_GE(journal.size(), 1u);
        EXPECT_LE(journal.size(), c.mostEvents);
        // The clip loops, so a model left enabled would add its events to the next case's journal.
        a.SetEnabled(false);
    }
}

TEST_F(AnimatorTest, BothStatesFireTheirEventsDuringATransition) {
    // Duration 2 outlasts the five frames that follow the trigger, so source and destination
    // advance side by side to the end of the test.
    Animator& a = Make(R"({"name": "Cross", "parameters": [{"name": "Go", "type": "trigger"}],
      "states": [{"name": "A", "loop": true, "events": [{"time": 0.5, "operation": "Late", "argument": "a"}]},
                 {"name": "B", "loop": true, "events": [{"time": 0, "operation": "Start"},
                                                        {"time": 0.25, "operation": "Late", "argument": "b"}]}],
      "transitions": [{"from": "A", "to": "B", "duration": 2, "conditions": [{"parameter": "Go", "mode": "If"}]}]})");
    engine.Frame(Step);
    a.SetTrigger("Go");
    engine.Frame(Step);  // A reaches 0.5, then B is entered
    engine.Frame(Step);
    EXPECT_EQ(journal, (Lines{"Late a", "Start", "Late b"}));
    engine.Frame(Step);
    engine.Frame(Step);
    engine.Frame(Step);  // A wraps to 1.5 and B to 1.0 while the transition still runs
    // Within a frame the source's events come before the destination's. B stands exactly at 1.0
    // here, and reaching the boundary is enough to fire the event at time 0 of its next pass.
    EXPECT_EQ(journal, (Lines{"Late a", "Start", "Late b", "Late a", "Start"}));
    EXPECT_TRUE(a.IsInTransition());
}

TEST_F(AnimatorTest, AFrozenMachineKeepsItsTimeAndFiresNothing) {
    struct Case {
        const char* what;
        std::function<void(Animator&, bool)> freeze;  // true: freeze, false: resume
        bool keepsParameters;                         // a merely paused machine still takes them
    };
    // The first two cases switch the machine off: values set meanwhile are dropped without a word.
    // The last two leave it on with no time passing, so values are kept and take effect on
    // resuming. Time scale is shared by the whole process, so resuming also has to put it back to
    // 1.
    const Case cases[] = {
        {"component disabled", [](Animator& a, bool on) { a.SetEnabled(!on); }, false},
        {"object switched off", [](Animator& a, bool on) { a.gameObject().SetActive(!on); }, false},
        {"time scale 0", [](Animator&, bool on) { Time::SetTimeScale(on ? 0.0f : 1.0f); }, true},
        {"speed 0", [](Animator& a, bool on) { a.speed = on ? 0.0f : 1.0f; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        Animator& a = Make(R"({"name": "Freeze",
          "parameters": [{"name": "Go", "type": "trigger"}, {"name": "Level", "type": "int"}],
          "states": [{"name": "A", "loop": true, "behaviours": ["Probe"],
                      "events": [{"time": 0.5, "operation": "Start"}]}, {"name": "B", "behaviours": ["Probe"]}],
          "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "Go", "mode": "If"}]}]})");
        engine.Frame(Step);
        ASSERT_EQ(journal, Lines{"enter A @A"});

        c.freeze(a, true);
        LogCapture capture;
        a.SetTrigger("Go");
        a.SetInteger("Level", 4);
        // Switched off, even an unknown name must log nothing. The paused cases skip this call,
        // because there the name would be looked up and warned about.
        if (!c.keepsParameters) a.SetTrigger("Nope");
        // Four running frames would take A from 0.25 to 1.25, past its event at 0.5 and with the
        // trigger set, so any leak would show in the journal.
        for (int i = 0; i < 4; ++i) engine.Frame(Step);
        EXPECT_EQ(journal, Lines{"enter A @A"});
        EXPECT_TRUE(a.IsInState("A"));
        EXPECT_EQ(a.CurrentNormalizedTime(), 0.25f);
        EXPECT_TRUE(capture.Lines().empty());

        c.freeze(a, false);
        engine.Frame(Step);
        // In the switched-off cases Go was dropped along with Level, so A just moves on to 0.5. In
        // the paused ones the kept trigger takes the machine to B in this one frame.
        EXPECT_EQ(a.GetInteger("Level"), c.keepsParameters ? 4 : 0);
        if (c.keepsParameters) {
            EXPECT_EQ(journal, (Lines{"enter A @A", "Start", "enter B @A ->B", "exit A @B"}));
            EXPECT_TRUE(a.IsInState("B"));
        } else {
            EXPECT_EQ(journal, (Lines{"enter A @A", "Start"}));
            EXPECT_TRUE(a.IsInState("A"));
            EXPECT_EQ(a.CurrentNormalizedTime(), 0.5f);
        }
        Destroy(a.gameObject());  // out of the next case's journal
    }
}

TEST_F(AnimatorTest, ThrowingCallbacksAndUnknownBehavioursAreLoggedAndTheMachineGoesOn) {
    const std::string json = R"({"name": "Faulty", "parameters": [{"name": "Go", "type": "trigger"}],
      "states": [{"name": "A", "behaviours": ["Thrower", "NoSuchBehaviour", "Probe"],
                  "events": [{"time": 0.25, "operation": "Explode"}, {"time": 0.25, "operation": "Start"}]},
                 {"name": "B", "behaviours": ["Probe"]}],
      "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "Go", "mode": "If"}]}]})";
    // Capturing starts before the models are made, since the unknown behaviour is reported while
    // they are being set up.
    LogCapture capture;
    Animator& first = Make(json);
    // The second model uses the same JSON, yet the unknown behaviour is reported once for both. It
    // is disabled so that its callbacks stay out of the journal.
    Make(json, "Second").SetEnabled(false);
    EXPECT_EQ(capture.CountOf("State behaviour 'NoSuchBehaviour' (state 'A' of animator controller 'Faulty') is not registered"), 1);

    // A reaches 0.25 in this frame, where two events share the same time. They run in the order
    // listed, with the throwing one first.
    engine.Frame(Step);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "enter went wrong"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "event went wrong"));
    EXPECT_EQ(journal, (Lines{"enter A @A", "Start"}));  // the callbacks after the throwing ones still ran

    first.SetTrigger("Go");
    engine.Frame(Step);
    EXPECT_TRUE(first.IsInState("B"));
    EXPECT_EQ(journal, (Lines{"enter A @A", "Start", "enter B @A ->B", "exit A @B"}));
}

TEST_F(AnimatorTest, AssigningAControllerResetsTheMachineEvenFromInsideACallback) {
    // In B, Hook stands before Probe, so a controller swapped by Hook takes effect before B's own
    // Probe would have written its line.
    auto machine = Machine(R"({"name": "Reset", "parameters": [{"name": "Go", "type": "trigger"},
                                                               {"name": "Speed", "type": "float", "default": 1}],
      "states": [{"name": "A", "loop": true, "behaviours": ["Probe"]}, {"name": "B", "behaviours": ["Hook", "Probe"]}],
      "transitions": [{"from": "A", "to": "B", "duration": 1, "conditions": [{"parameter": "Go", "mode": "If"}]}]})");
    auto other = Machine(R"({"name": "Other", "states": [{"name": "Solo", "behaviours": ["Probe"]}]})");
    Animator& a = Make(R"({"name": "Empty", "states": [{"name": "Nothing"}]})");

    a.controller = machine;  // a direct assignment binds at the next use
    EXPECT_EQ(a.CurrentStateName(), "A");
    a.SetFloat("Speed", 3.0f);
    engine.Frame(Step);
    // A now stands at 0.5 with Speed at 3. Both must be gone after the reset below.
    engine.Frame(Step);
    a.SetController(machine);  // the same one again still resets
    EXPECT_EQ(a.GetFloat("Speed"), 1.0f);
    EXPECT_EQ(a.CurrentNormalizedTime(), 0.0f);
    engine.Frame(Step);
    // No "exit A" stands between the two entries: a reset abandons the old state without calling
    // its exit.
    EXPECT_EQ(journal, (Lines{"enter A @A", "enter A @A"}));  // entered again on the next phase

    // Entering B swaps the machine: the rest of that phase is dropped, Other starts fresh.
    journal.clear();
    Hook::onEnter = [&](Animator& animator) { animator.SetController(other); };
    a.SetTrigger("Go");
    engine.Frame(Step);
    // Neither B's Probe nor A's exit ran, and Solo is current but not yet entered. Its entry
    // belongs to the next phase, as after any assignment.
    EXPECT_EQ(journal, Lines{});
    EXPECT_EQ(a.CurrentStateName(), "Solo");
    EXPECT_FALSE(a.IsInTransition());
    engine.Frame(Step);
    EXPECT_EQ(journal, Lines{"enter Solo @Solo"});

    // Without a controller the animator can still be stepped and asked: the state name is empty
    // and no parameter exists.
    a.SetController(nullptr);
    engine.Frame(Step);
    EXPECT_EQ(a.CurrentStateName(), "");
    EXPECT_FALSE(a.HasParameter("Go"));
}
