#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/core/Component.h"

namespace engine {

// Plays an AnimatorController on its object, once per frame in the loop's animation phase.
//
// Each phase, with step = Time::DeltaTime() x `speed`:
//   1. A step of 0 (time scale 0, speed 0; a negative speed counts as 0) does nothing at all:
//      times, transitions and callbacks wait, and so do pending triggers.
//   2. On the first phase after binding a controller, the default state is entered: its
//      behaviours' OnStateEnter run, then its clip events at time 0.
//   3. The current state advances by step x state speed (x its speed parameter, a negative
//      product counting as 0); during a transition the destination advances too, after it.
//      Advancing from t0 to t1 fires, in time order, every clip event with t0 < time <= t1
//      through gameObject().SendMessage. A looping state fires its events again on every pass,
//      also when one phase spans a loop boundary (at most 64 passes a phase; only a runaway
//      speed reaches that, and an infinite one holds the clip). A non-looping state holds at its end: its normalized time keeps
//      growing past 1, which counts for exit times, but no event fires past the end.
//   4. A running transition advances by the step; once its duration has passed, the destination
//      becomes current and then the source's OnStateExit run. Transitions are never interrupted.
//   5. When no transition is running (also when one just ended), the transitions are tried,
//      AnyState ones first, then the current state's, each group in data order; the first whose
//      conditions all hold, and whose exit time has passed when it has one, starts. Its trigger
//      conditions consume their triggers; other triggers stay set until a transition consumes
//      them or ResetTrigger. An AnyState transition never starts toward the current state
//      unless it can transition to self. Starting enters the destination at time 0 (OnStateEnter,
//      then its time-0 events); CurrentStateName stays the source, NextStateName is the
//      destination. A duration of 0 ends the transition in the same phase (see 4). At most one
//      transition starts per phase.
// Exit time e (normalized): a non-looping state passes it when its normalized time reaches e;
// a looping one from e on, within each later pass from its fraction of e to the pass's end
// (a phase that jumps over that point counts too).
// A disabled Animator, or one on a switched-off object, is frozen: it gets no phase, and
// parameters set meanwhile (valid or not) are ignored without a log line. A callback or event
// that throws is logged and the phase goes on; one that disables the Animator, switches its
// object off or changes its controller ends the phase there.
// Assigning `controller` directly takes effect at the next call on the Animator, like
// SetController.
class Animator : public Component {
public:
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1.0f;  // playback speed of the whole machine

    // Binds a controller (or none) and resets: default state at time 0, not yet entered,
    // parameters at their defaults, new behaviour instances.
    void SetController(std::shared_ptr<const AnimatorController> value);

    // Parameters. An unknown name (or one of another type) is warned about once per name and
    // ignored; the getters then answer false / 0. GetBool also reads a trigger: still pending?
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // State queries (empty names and 0 without a controller).
    std::string CurrentStateName() const;
    bool IsInState(std::string_view stateName) const;
    bool IsInTransition() const;
    std::string CurrentTransitionName() const;  // empty when none
    float CurrentNormalizedTime() const;        // of the current state; see AnimatorStateInfo
    std::string NextStateName() const;          // empty when not in a transition

    void OnCreate() override;
    void OnAnimate() override;

private:
    using Type = AnimatorController::ParameterType;

    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct Playback {
        int state = -1;
        double normalized = 0.0;  // unbounded: whole part counts completed passes
        double previous = 0.0;    // before this phase's advance
    };

    // Rebinds when `controller` was assigned directly. The machine is never a const object, so
    // the const queries may do it too.
    void Sync() const;
    void Bind();
    bool Accepts() const;
    int Parameter(std::string_view name, Type type, bool anyTrigger = false) const;
    void Warn(std::string_view name, std::string_view text) const;

    double StateRate(const AnimatorController::State& state) const;
    void Advance(Playback& playback, double step);  // fires the clip events passed
    bool FireEvents(const AnimatorController::State& state, double from, double to);
    bool ExitTimePassed(const AnimatorController::Transition& transition) const;
    bool ConditionsHold(const AnimatorController::Transition& transition) const;
    bool TryStartTransition();
    bool Enter(Playback& playback);  // callbacks, then time-0 events
    bool FinishTransition();
    bool CallBehaviours(int state, const Playback& playback, bool enter);
    AnimatorStateInfo Info(const Playback& playback) const;
    bool StillRunning(std::uint64_t binding) const;

    std::shared_ptr<const AnimatorController> bound;
    std::vector<Value> values;
    std::vector<std::vector<std::shared_ptr<StateBehaviour>>> behaviours;  // per state
    Playback current;
    Playback next;
    int transition = -1;  // running transition, or -1
    double transitionElapsed = 0.0;
    bool entered = false;
    std::uint64_t binding = 0;  // counts binds, so a callback that rebinds ends the phase
    mutable std::set<std::string, std::less<>> warned;
};

} // namespace engine
