#pragma once

#include <functional>

namespace platform {

// Whether the application is in sight: the window hides it when minimised and shows it when
// restored; headless runs and tests call SetShown themselves. Listeners hear each change once,
// on the main loop, in the order they were added.
class AppLifecycle {
public:
    using Listener = std::function<void(bool shown)>;

    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    // No call to the listeners when the state stays as it was.
    static void SetShown(bool shown);
    static bool IsShown();
    // Shown again, with no listeners (a test's or a run's end).
    static void Reset();
};

} // namespace platform
