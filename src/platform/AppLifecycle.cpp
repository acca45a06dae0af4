/*
 * Holds one process-wide shown flag and its numbered listeners, and passes a change of the flag to
 * each non-empty listener in turn.
 */
#include "platform/AppLifecycle.h"

#include <utility>
#include <vector>

namespace platform {

namespace {

struct State {
    bool shown = true;
    int nextId = 1;
    std::vector<std::pair<int, AppLifecycle::Listener>> listeners;
};

// Never destroyed: listeners may leave from other statics' destructors at exit.
State& Current() {
    static State& state = *new State;
    return state;
}

} // namespace

int AppLifecycle::AddListener(Listener listener) {
    State& state = Current();
    const int id = state.nextId++;
    state.listeners.emplace_back(id, std::move(listener));
    return id;
}

void AppLifecycle::RemoveListener(int id) {
    std::erase_if(Current().listeners, [id](const auto& entry) { return entry.first == id; });
}

void AppLifecycle::SetShown(bool shown) {
    State& state = Current();
    if (state.shown == shown) return;
    // Stored before the calls, so a listener that asks IsShown gets the new value.
    state.shown = shown;
    // A listener removed during the round is still called in it; one added waits for the next
    // change.
    auto listeners = state.listeners;  // a listener may add or remove others
    for (auto& [id, listener] : listeners) {
        if (listener) listener(shown);
    }
}

bool AppLifecycle::IsShown() { return Current().shown; }

// nextId carries on, so an id from before the reset cannot remove a later listener.
void AppLifecycle::Reset() {
    State& state = Current();
    state.shown = true;
    state.listeners.clear();
}

} // namespace platform
