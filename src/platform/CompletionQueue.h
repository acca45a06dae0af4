#pragma once

#include <cstddef>
#include <functional>

namespace platform {

// Hands the completions of the account service and the identity providers to the main loop:
// a service posts the step that handles a completion, and the loop's frame poller runs the
// posted steps in order. Single-threaded, like the loop.
class CompletionQueue {
public:
    static void Post(std::function<void()> completion);
    // Runs the completions posted before this call, in order; those they post wait for the
    // next call. A completion that throws does not stop the others: the first exception is
    // rethrown once they all ran. Returns how many ran.
    static std::size_t DeliverPending();
    // Drops every waiting completion (a test's or a run's end).
    static void Clear();
    static std::size_t Waiting();
};

} // namespace platform
