/*
 * Runs an animation state machine: it keeps the parameter values, moves playback time, fires clip
 * events and switches between states. OnAnimate drives a phase and leans on helpers that return
 * false when the phase must end. The parameter and query methods go through Sync before they read
 * the bound data, so a directly assigned controller is picked up first. Events and behaviours may
 * call back into the Animator, so the bind counter is noted before a callback and compared after
 * it; once it differs, the states and indexes in hand belong to an earlier binding and must not be
 * used.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

constexpr int MaxPassesPerPhase = 64;

const char* TypeName(AnimatorController::ParameterType type) {
    switch (type) {
    case AnimatorController::ParameterType::Trigger: return "trigger";
    case AnimatorController::ParameterType::Float: return "float";
    case AnimatorController::ParameterType::Bool: return "bool";
    case AnimatorController::ParameterType::Int: return "int";
    }
    return "?";
}

// Once per process and controller: every Animator playing it binds the same names.
void ReportUnknownBehaviour(const AnimatorController& controller, const std::string& state, const std::string& className) {
    // The key leaves out the state, so a class missing from two states of one controller is logged
    // with the first of them only.
    static std::set<std::string, std::less<>> reported;
    if (!reported.insert(controller.name + '\n' + className).second) return;
    Log::Error("State behaviour '" + className + "' (state '" + state + "' of animator controller '" + controller.name +
               "') is not registered; it is skipped");
}

} // namespace

// ---- binding ----

void Animator::SetController(std::shared_ptr<const AnimatorController> value) {
    controller = std::move(value);
    Bind();
}

void Animator::Sync() const {
    // Compares pointers, not contents: another controller object with the same data still resets
    // the machine.
    if (controller != bound) const_cast<Animator*>(this)->Bind();
}

void Animator::Bind() {
    bound = controller;
    // Raised even when the same controller is set again, so a phase that is under way notices the
    // reset.
    ++binding;
    values.clear();
    behaviours.clear();
    current = {};
    next = {};
    transition = -1;
    transitionElapsed = 0.0;
    entered = false;
    // Without a controller the state index stays -1 and the value list empty, which is why users
    // of either test bound or an index first.
    if (!bound) return;

    // One value per parameter in the controller's order, so an index from FindParameter fits both
    // lists. The behaviours are laid out the same way, by state index.
    for (const auto& p : bound->parameters) values.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    current.state = bound->defaultState;
    behaviours.resize(bound->states.size());
    for (std::size_t s = 0; s < bound->states.size(); ++s) {
        const auto& state = bound->states[s];
        for (const std::string& className : state.behaviours) {
            if (auto made = StateBehaviour::Create(className))
                behaviours[s].push_back(std::move(made));
            else
                ReportUnknownBehaviour(*bound, state.name, className);
        }
    }
}

void Animator::OnCreate() { Sync(); }

// ---- parameters ----

bool Animator::Accepts() const { return enabled() && gameObject().activeInHierarchy(); }

void Animator::Warn(std::string_view name, std::string_view text) const {
    // The key is the name alone, so a missing parameter and a later use of that name with the
    // wrong type share one warning. Bind does not clear the set.
    if (warned.insert(std::string(name)).second) Log::Warning(text);
}

// Syncs before the lookup, so the index belongs to the controller that values was built from. It
// holds only until the next bind.
int Animator::Parameter(std::string_view name, Type type, bool anyTrigger) const {
    Sync();
    const int index = bound ? bound->FindParameter(name) : -1;
    if (index < 0) {
        Warn(name, "Parameter '" + std::string(name) + "' does not exist.");
        return -1;
    }
    const Type actual = bound->parameters[index].type;
    if (actual != type && !(anyTrigger && actual == Type::Trigger)) {
        Warn(name, "Parameter '" + std::string(name) + "' is not a " + TypeName(type) + ".");
        return -1;
    }
    return index;
}

void Animator::SetTrigger(std::string_view name) {
    if (!Accepts()) return;
    if (int p = Parameter(name, Type::Trigger); p >= 0) values[p].b = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (!Accepts()) return;
    if (int p = Parameter(name, Type::Trigger); p >= 0) values[p].b = false;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (!Accepts()) return;
    if (int p = Parameter(name, Type::Bool); p >= 0) values[p].b = value;
}

bool Animator::GetBool(std::string_view name) const {
    // A trigger reads as a bool too: whether it is still pending.
    const int p = Parameter(name, Type::Bool, true);
    return p >= 0 && values[p].b;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (!Accepts()) return;
    if (int p = Parameter(name, Type::Float); p >= 0) values[p].f = value;
}

float Animator::GetFloat(std::string_view name) const {
    const int p = Parameter(name, Type::Float);
    return p >= 0 ? values[p].f : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (!Accepts()) return;
    if (int p = Parameter(name, Type::Int); p >= 0) values[p].i = value;
}

int Animator::GetInteger(std::string_view name) const {
    const int p = Parameter(name, Type::Int);
    return p >= 0 ? values[p].i : 0;
}

bool Animator::HasParameter(std::string_view name) const {
    Sync();
    return bound && bound->FindParameter(name) >= 0;
}

// ---- queries ----

std::string Animator::CurrentStateName() const {
    Sync();
    return bound ? bound->states[current.state].name : std::string();
}

bool Animator::IsInState(std::string_view stateName) const {
    Sync();
    return bound && bound->states[current.state].name == stateName;
}

bool Animator::IsInTransition() const {
    Sync();
    return transition >= 0;
}

std::string Animator::CurrentTransitionName() const {
    Sync();
    // A running transition implies a bound controller, because Bind resets the index to -1; no
    // separate null test is needed.
    return transition >= 0 ? bound->transitions[transition].name : std::string();
}

float Animator::CurrentNormalizedTime() const {
    Sync();
    return static_cast<float>(current.normalized);
}

std::string Animator::NextStateName() const {
    Sync();
    return transition >= 0 ? bound->states[next.state].name : std::string();
}

AnimatorStateInfo Animator::Info(const Playback& playback) const {
    const auto& state = bound->states[playback.state];
    return {state.name, static_cast<float>(playback.normalized), state.length, state.loop};
}

// ---- the phase ----

bool Animator::StillRunning(std::uint64_t at) const { return at == binding && IsActiveAndEnabled(); }

void Animator::OnAnimate() {
    Sync();
    if (!bound) return;
    const double step = static_cast<double>(Time::DeltaTime()) * static_cast<double>(speed);
    // Written as a negated comparison so that a NaN step stops here as well.
    if (!(step > 0.0)) return;
    // Callbacks may rebind; the data they were called from stays alive until the phase ends.
    const auto playing = bound;

    if (!entered) {
        // Set before Enter. If a callback rebinds, Bind clears the flag and the new default state
        // is entered in the next phase; if a callback disables the Animator, the state is not
        // entered a second time later.
        entered = true;
        if (!Enter(current)) return;
    }
    const std::uint64_t at = binding;
    Advance(current, step);
    if (!StillRunning(at)) return;
    if (transition >= 0) {
        Advance(next, step);
        if (!StillRunning(at)) return;
        // Counts scaled seconds, not normalized time. With a duration of 0.25 and steps of 0.1,
        // the transition ends in its third phase, at 0.3.
        transitionElapsed += step;
        if (transitionElapsed >= playing->transitions[transition].duration && !FinishTransition()) return;
    }
    if (transition < 0) TryStartTransition();
}

double Animator::StateRate(const AnimatorController::State& state) const {
    double rate = state.speed;
    if (state.speedParameter >= 0) rate *= values[state.speedParameter].f;
    return rate > 0.0 ? rate : 0.0;  // also a NaN parameter
}

void Animator::Advance(Playback& playback, double step) {
    const auto& state = bound->states[playback.state];
    // Updated before the early return below, so a clip that is held has equal previous and current
    // times and ExitTimePassed sees no jump.
    playback.previous = playback.normalized;
    // Seconds become passes of the clip: a step of 0.1 at rate 2 over a length of 0.5 advances by
    // 0.4. FromJson refuses lengths that are not positive, which keeps the division valid.
    const double advance = step * StateRate(state) / state.length;
    if (!std::isfinite(advance)) return;  // an infinite speed: the clip holds where it is
    playback.normalized += advance;
    FireEvents(state, playback.previous, playback.normalized);
}

bool Animator::FireEvents(const AnimatorController::State& state, double from, double to) {
    if (state.events.empty() || !(to > from)) return true;
    const std::uint64_t at = binding;
    const double length = state.length;
    auto fireBetween = [&](double passStart) {
        for (const auto& event : state.events) {
            // The event's place on the unbounded time line. In a clip of length 2, an event at 0.5
            // s lies at 0.25, and at 3.25 in the pass that starts at 3. Leaving out `from` and
            // including `to` makes an event on the border of two phases fire once, in the phase
            // that reaches it.
            const double when = passStart + event.time / length;
            if (!(when > from && when <= to)) continue;
            GuardedCall("clip event", [&] { gameObject().SendMessage(event.operation, event.argument); });
            if (!StillRunning(at)) return false;
        }
        return true;
    };
    // A clip that does not loop has a single pass. An event exactly at its end still fires in the
    // phase that reaches 1.0, and nothing fires afterwards.
    if (!state.loop) return from < 1.0 ? fireBetween(0.0) : true;
    // Counted passes: far out, adding 1 to a double no longer changes it.
    const double last = std::floor(to);
    // From 0.8 to 2.1 the passes are 0, 1 and 2. From 0 to 1000 the first is 1000 - 63 = 937, so a
    // runaway step keeps the latest 64 passes and drops the earlier ones.
    const double first = std::max(std::floor(from), last - (MaxPassesPerPhase - 1));
    for (int k = 0; k < MaxPassesPerPhase && first + k <= last; ++k)
        if (!fireBetween(first + k)) return false;
    return true;
}

bool Animator::Enter(Playback& playback) {
    playback.normalized = 0.0;
    playback.previous = 0.0;
    const std::uint64_t at = binding;
    if (!CallBehaviours(playback.state, playback, true)) return false;
    // Events at time 0 need this loop: FireEvents leaves out its starting point, so on entry it
    // would pass them over.
    for (const auto& event : bound->states[playback.state].events) {
        if (event.time > 0.0f) break;  // sorted by time
        GuardedCall("clip event", [&] { gameObject().SendMessage(event.operation, event.argument); });
        if (!StillRunning(at)) return false;
    }
    return true;
}

bool Animator::CallBehaviours(int state, const Playback& playback, bool enter) {
    const auto list = behaviours[state];  // a copy: a callback may rebind
    // Taken once before the calls, so each behaviour in the list is told the same time.
    const AnimatorStateInfo info = Info(playback);
    const std::uint64_t at = binding;
    for (const auto& behaviour : list) {
        GuardedCall("state behaviour", [&] {
            if (enter)
                behaviour->OnStateEnter(*this, info);
            else
                behaviour->OnStateExit(*this, info);
        });
        if (!StillRunning(at)) return false;
    }
    return true;
}

bool Animator::ExitTimePassed(const AnimatorController::Transition& t) const {
    const double exit = t.exitTime;
    const double now = current.normalized;
    if (now < exit) return false;
    if (!bound->states[current.state].loop) return true;
    if (now - std::floor(now) >= exit - std::floor(exit)) return true;
    // Jumped over this pass's exit point (points exit, exit + 1, ...) during this phase.
    auto points = [&](double n) { return n < exit ? -1.0 : std::floor(n - exit); };
    // With an exit time of 0.75, going from 1.7 to 2.1 skips the point 1.75: the fraction 0.1
    // fails the test above, but the count rises from floor(0.95) = 0 to floor(1.35) = 1. From 1.9
    // to 2.1 both counts are 1, so the answer is no.
    return points(now) > points(current.previous);
}

// All conditions must hold. An empty list holds too, which lets a transition with only an exit
// time start.
bool Animator::ConditionsHold(const AnimatorController::Transition& t) const {
    for (const auto& c : t.conditions) {
        const Value& v = values[c.parameter];
        // A double represents every int exactly, so large integers are not rounded before the
        // comparison. If and IfNot ignore this number.
        const double number = bound->parameters[c.parameter].type == Type::Int ? v.i : v.f;
        bool holds = false;
        switch (c.mode) {
        case AnimatorController::ConditionMode::If: holds = v.b; break;
        case AnimatorController::ConditionMode::IfNot: holds = !v.b; break;
        case AnimatorController::ConditionMode::Greater: holds = number > c.threshold; break;
        case AnimatorController::ConditionMode::Less: holds = number < c.threshold; break;
        case AnimatorController::ConditionMode::Equals: holds = number == c.threshold; break;
        case AnimatorController::ConditionMode::NotEqual: holds = number != c.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

bool Animator::TryStartTransition() {
    const auto& transitions = bound->transitions;
    int chosen = -1;
    for (int group : {AnimatorController::AnyState, current.state}) {
        for (std::size_t i = 0; i < transitions.size() && chosen < 0; ++i) {
            const auto& t = transitions[i];
            if (t.from != group) continue;
            if (group == AnimatorController::AnyState && t.to == current.state && !t.canTransitionToSelf) continue;
            if (t.hasExitTime && !ExitTimePassed(t)) continue;
            if (ConditionsHold(t)) chosen = static_cast<int>(i);
        }
        if (chosen >= 0) break;
    }
    if (chosen < 0) return true;

    const auto& t = transitions[chosen];
    // Consumed before the destination is entered, so a trigger that an OnStateEnter callback sets
    // again stays pending.
    for (const auto& c : t.conditions)
        if (bound->parameters[c.parameter].type == Type::Trigger) values[c.parameter].b = false;
    // The transition and its destination are recorded before Enter, so callbacks that query the
    // Animator already see them.
    transition = chosen;
    transitionElapsed = 0.0;
    next = {t.to, 0.0, 0.0};
    if (!Enter(next)) return false;
    return transitionElapsed >= t.duration ? FinishTransition() : true;
}

// Copies the source first, since its slot is overwritten while the exit callbacks still need its
// state and time. The destination keeps the time it gathered during the transition instead of
// restarting.
bool Animator::FinishTransition() {
    const Playback source = current;
    current = next;
    next = {};
    transition = -1;
    transitionElapsed = 0.0;
    return CallBehaviours(source.state, source, false);
}

} // namespace engine
