#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Component;

enum class RoutineWait {
    None,
    NextFrame,
    EndOfFrame,
    NextPhysicsStep,
    Seconds,          // scaled game time
    SecondsRealtime,  // real time, goes on at time scale 0
    Until,
    OtherRoutine,
};

// The scheduler's record of one running routine.
struct RoutineState {
    std::coroutine_handle<> handle;
    Component* owner = nullptr;
    bool started = false;
    bool finished = false;  // ran to its end, threw, or was stopped
    bool running = false;   // inside a resume right now
    RoutineWait wait = RoutineWait::None;
    double wakeAt = 0.0;
    std::uint64_t waitFrame = 0;  // frame in which it started waiting
    std::size_t ownerSlot = 0;    // index in the owner's list
    std::function<bool()> condition;
    std::vector<std::shared_ptr<RoutineState>> waiters;  // routines awaiting this one

    ~RoutineState();
};

// A routine: a coroutine owned by a component. Write it as a member function returning
// Routine and start it with Component::StartRoutine; starting runs it at once up to its
// first wait. Waits: co_await Seconds(s), SecondsRealtime(s), NextFrame(), EndOfFrame(),
// NextPhysicsStep(), Until(predicate), another Routine (runs it as a child and resumes when it
// ends) or a RoutineHandle (resumes when that routine ends, however it ends).
class Routine {
public:
    struct promise_type {
        std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            void await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    // Awaiting a routine runs it as a child of the awaiting one, with the same owner.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<promise_type> awaiting);
    void await_resume() const noexcept {}

private:
    friend class RoutineScheduler;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle(h) {}
    // Hands the coroutine to the scheduler; the Routine object no longer owns it.
    std::shared_ptr<RoutineState> Release();

    std::coroutine_handle<promise_type> handle;
};

// Refers to a started routine: stop it, ask whether it still runs, or await its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state(std::move(s)) {}
    bool IsRunning() const { return state && !state->finished; }

    bool await_ready() const noexcept { return !IsRunning(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> awaiting) const;
    void await_resume() const noexcept {}

private:
    friend class Component;
    friend class RoutineScheduler;
    std::shared_ptr<RoutineState> state;
};

// Wait objects.
struct WaitAwaiter {
    RoutineWait kind;
    double seconds = 0.0;
    std::function<bool()> condition;

    bool await_ready() const { return kind == RoutineWait::Until && condition && condition(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> awaiting);
    void await_resume() const noexcept {}
};

inline WaitAwaiter Seconds(double s) { return {RoutineWait::Seconds, s, {}}; }
inline WaitAwaiter SecondsRealtime(double s) { return {RoutineWait::SecondsRealtime, s, {}}; }
inline WaitAwaiter NextFrame() { return {RoutineWait::NextFrame, 0.0, {}}; }
inline WaitAwaiter EndOfFrame() { return {RoutineWait::EndOfFrame, 0.0, {}}; }
inline WaitAwaiter NextPhysicsStep() { return {RoutineWait::NextPhysicsStep, 0.0, {}}; }
// Resumes once `predicate` holds; checked every frame after the frame hooks. Already true: no wait.
inline WaitAwaiter Until(std::function<bool()> predicate) { return {RoutineWait::Until, 0.0, std::move(predicate)}; }

} // namespace engine
