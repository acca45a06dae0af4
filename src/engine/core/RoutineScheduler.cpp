/*
 * Runs coroutines on behalf of components and parks them between resumes. Start ties a routine's
 * state to its owner and resumes it at once; Suspend files a waiting routine in one of three
 * lists, which the loop-point methods drain through ResumeList. Finish marks a routine ended and
 * wakes the routines waiting on it, but the coroutine frame stays in the graveyard until Collect
 * destroys it.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"

namespace engine {

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    auto state = routine.Release();
    // The state is on the owner's list before its first resume, so a StopAllOf called from inside
    // the body finds it too.
    Adopt(owner, state);
    // A component that is going has had its routines stopped: a new one never runs.
    if (owner.destroyRequested)
        Finish(state);
    else
        Resume(state);
    return RoutineHandle(state);
}

void RoutineScheduler::Adopt(Component& owner, const std::shared_ptr<RoutineState>& state) {
    state->owner = &owner;
    state->ownerSlot = owner.routines.size();
    owner.routines.push_back(state);
}

// Removes the state without a search, by moving the last entry into its slot. With four routines
// and slot 1 leaving, the one at slot 3 moves to 1 and has its ownerSlot rewritten to 1. The order
// of an owner's list is therefore not kept.
void RoutineScheduler::Detach(RoutineState& state) {
    Component* owner = state.owner;
    if (!owner) return;
    auto& list = owner->routines;
    std::size_t slot = state.ownerSlot;
    if (slot < list.size() && list[slot].get() == &state) {
        if (slot + 1 != list.size()) {
            list[slot] = std::move(list.back());
            list[slot]->ownerSlot = slot;
        }
        list.pop_back();
    }
    state.owner = nullptr;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
    if (state->finished || !state->handle || state->handle.done()) return;
    // The body may change the container that the argument refers into, so a reference of its own
    // keeps the state alive until the resume returns.
    std::shared_ptr<RoutineState> keep = state;
    // The old wait is cleared before the body runs, because the body may call Suspend; clearing
    // afterwards would wipe out the new wait.
    keep->wait = RoutineWait::None;
    keep->condition = nullptr;
    keep->running = true;
    keep->handle.resume();
    keep->running = false;
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& state) {
    if (state->finished) return;
    // Set before anything else, so a nested Finish on the same state returns at once.
    state->finished = true;
    state->wait = RoutineWait::None;
    Detach(*state);
    // The frame cannot be destroyed here, since a routine may be finishing from inside its own
    // body.
    graveyard.push_back(state);
    auto waiters = std::move(state->waiters);
    state->waiters.clear();
    for (auto& waiter : waiters)
        if (!waiter->finished && waiter->wait == RoutineWait::OtherRoutine) Resume(waiter);
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) { Finish(state); }

void RoutineScheduler::StopAllOf(Component& owner) {
    // A copy is walked because Finish calls Detach, which reorders and shrinks the owner's list.
    auto all = owner.routines;
    for (auto& state : all) Finish(state);
}

void RoutineScheduler::Suspend(const std::shared_ptr<RoutineState>& state, RoutineWait kind, double seconds,
                               std::function<bool()> condition) {
    if (state->finished) return;  // stopped from inside itself: never resumed again
    const Clock& clock = Engine::Current().clock();
    state->wait = kind;
    state->waitFrame = clock.frameCount;
    // With clock.time at 10.0 and a wait of 0.5, wakeAt is 10.5. It is filled in for every kind,
    // but IsReady reads it just for the two timed ones.
    state->wakeAt = (kind == RoutineWait::SecondsRealtime ? clock.realTime : clock.time) + seconds;
    state->condition = std::move(condition);
    switch (kind) {
    case RoutineWait::EndOfFrame: endOfFrameWaiters.push_back(state); break;
    case RoutineWait::NextPhysicsStep: physicsWaiters.push_back(state); break;
    default: frameWaiters.push_back(state); break;
    }
}

bool RoutineScheduler::IsReady(const RoutineState& state) const {
    const Clock& clock = Engine::Current().clock();
    switch (state.wait) {
    // Strictly greater: a routine that suspends in frame 7 is ready from frame 8, even if the list
    // is run again during frame 7.
    case RoutineWait::NextFrame: return clock.frameCount > state.waitFrame;
    // The small tolerance absorbs rounding in the summed clock: for a wakeAt of 10.5, a time of
    // 10.4999999995 already counts.
    case RoutineWait::Seconds: return clock.time >= state.wakeAt - 1e-9;
    case RoutineWait::SecondsRealtime: return clock.realTime >= state.wakeAt - 1e-9;
    case RoutineWait::Until: {
        bool ready = false;
        // An empty condition counts as met, and ready stays false unless the call gets as far as
        // assigning it.
        GuardedCall("routine condition", [&] { ready = !state.condition || state.condition(); });
        return ready;
    }
    default: return true;
    }
}

void RoutineScheduler::ResumeList(std::vector<std::shared_ptr<RoutineState>>& list, bool checkReady) {
    // Routines that wait again while this list runs are handled at the next pass.
    scratch.clear();
    // Swapping empties the live list while both vectors keep their storage for reuse, and Suspend
    // can append to the list without disturbing this loop.
    scratch.swap(list);
    for (std::size_t i = 0; i < scratch.size(); ++i) {
        std::shared_ptr<RoutineState>& state = scratch[i];
        if (state->finished) continue;
        // A routine of a component being destroyed never runs again; the destroy stops it.
        if (state->owner && state->owner->destroyRequested) {
            list.push_back(std::move(state));
            continue;
        }
        if (!checkReady || IsReady(*state))
            Resume(state);
        else
            list.push_back(std::move(state));
    }
    scratch.clear();
}

void RoutineScheduler::ResumeAfterPhysicsStep() { ResumeList(physicsWaiters, false); }
void RoutineScheduler::ResumeAfterFrame() { ResumeList(frameWaiters, true); }
void RoutineScheduler::ResumeEndOfFrame() { ResumeList(endOfFrameWaiters, false); }

void RoutineScheduler::Collect() {
    auto dead = std::move(graveyard);
    graveyard.clear();
    for (auto& state : dead) {
        if (state->running) {
            // Its frame is still on the call stack, so it is put back and tried again at the next
            // Collect.
            graveyard.push_back(state);
            continue;
        }
        if (state->handle) {
            state->handle.destroy();
            state->handle = {};
        }
    }
    // Finish leaves ended routines in the waiter lists; until they are dropped here, ResumeList
    // skips them but WaitingCount still counts them.
    auto stale = [](const std::shared_ptr<RoutineState>& s) { return s->finished; };
    std::erase_if(frameWaiters, stale);
    std::erase_if(endOfFrameWaiters, stale);
    std::erase_if(physicsWaiters, stale);
}

} // namespace engine
