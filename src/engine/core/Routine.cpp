#include "engine/core/Routine.h"

#include "engine/Log.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
RoutineScheduler& Scheduler() { return Engine::Current().routines(); }
} // namespace

// The frame is freed by the scheduler (or by the Routine that never started), never here:
// the frame's promise itself holds the state.
RoutineState::~RoutineState() = default;

void Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    // Keep the state alive through the waiters' resumption; the frame is freed later, not here.
    std::shared_ptr<RoutineState> state = h.promise().state;
    Scheduler().Finish(state);
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error(std::string("Exception in routine: ") + error.what());
    } catch (...) {
        Log::Error("Exception in routine: unknown exception");
    }
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

std::shared_ptr<RoutineState> Routine::Release() {
    auto state = handle.promise().state;
    state->handle = std::exchange(handle, {});
    return state;
}

bool Routine::await_suspend(std::coroutine_handle<promise_type> awaiting) {
    auto parent = awaiting.promise().state;
    // Stopped from inside itself: the child never starts, and the parent stays suspended
    // until it is freed.
    if (parent->finished || !parent->owner) return true;
    auto child = Release();
    RoutineScheduler& scheduler = Scheduler();
    scheduler.Adopt(*parent->owner, child);
    scheduler.Resume(child);
    if (parent->finished) return true;  // stopped meanwhile: stays suspended until freed
    if (child->finished) return false;
    parent->wait = RoutineWait::OtherRoutine;
    child->waiters.push_back(parent);
    return true;
}

void RoutineHandle::await_suspend(std::coroutine_handle<Routine::promise_type> awaiting) const {
    auto waiter = awaiting.promise().state;
    waiter->wait = RoutineWait::OtherRoutine;
    state->waiters.push_back(waiter);
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> awaiting) {
    Scheduler().Suspend(awaiting.promise().state, kind, seconds, std::move(condition));
}

} // namespace engine
