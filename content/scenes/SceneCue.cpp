/*
 * Runs the wait as a coroutine; a zero or negative delay skips it.
 */
#include "content/scenes/SceneCue.h"

namespace content {

void SceneCue::OnFirstFrame() { StartRoutine(RaiseAfterDelay()); }

engine::Routine SceneCue::RaiseAfterDelay() {
    if (delay > 0.0f) co_await engine::Seconds(delay);
    onCue.Invoke();
}

} // namespace content
