#pragma once

#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

// Owns the waiting routines and resumes them at their points of the loop.
class RoutineScheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(const std::shared_ptr<RoutineState>& state);
    void StopAllOf(Component& owner);

    // Loop points.
    void ResumeAfterPhysicsStep();
    void ResumeAfterFrame();   // next frame, seconds, real-time seconds, conditions
    void ResumeEndOfFrame();
    // Frees the coroutine frames of routines that have ended.
    void Collect();

    std::size_t WaitingCount() const { return frameWaiters.size() + endOfFrameWaiters.size() + physicsWaiters.size(); }

    // Used by the wait objects and the coroutine promise.
    void Suspend(const std::shared_ptr<RoutineState>& state, RoutineWait kind, double seconds,
                 std::function<bool()> condition);
    void Adopt(Component& owner, const std::shared_ptr<RoutineState>& state);
    void Resume(const std::shared_ptr<RoutineState>& state);
    void Finish(const std::shared_ptr<RoutineState>& state);

private:
    bool IsReady(const RoutineState& state) const;
    void ResumeList(std::vector<std::shared_ptr<RoutineState>>& list, bool checkReady);
    void Detach(RoutineState& state);

    std::vector<std::shared_ptr<RoutineState>> frameWaiters;
    std::vector<std::shared_ptr<RoutineState>> endOfFrameWaiters;
    std::vector<std::shared_ptr<RoutineState>> physicsWaiters;
    std::vector<std::shared_ptr<RoutineState>> graveyard;
    std::vector<std::shared_ptr<RoutineState>> scratch;
};

} // namespace engine
