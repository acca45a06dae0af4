/*
 * Holds posted callbacks in one process-wide queue and runs them in batches, so a callback never
 * runs inside the call that posted it.
 */
#include "platform/CompletionQueue.h"

#include <deque>
#include <exception>
#include <utility>

namespace platform {

namespace {

std::deque<std::function<void()>>& Queue() {
    static std::deque<std::function<void()>> queue;
    return queue;
}

} // namespace

void CompletionQueue::Post(std::function<void()> completion) {
    if (completion) Queue().push_back(std::move(completion));
}

std::size_t CompletionQueue::DeliverPending() {
    std::deque<std::function<void()>> due;
    // Swapping empties the shared queue before anything runs, so a completion may call Post or
    // Clear without disturbing this loop.
    due.swap(Queue());
    std::exception_ptr first;
    std::size_t ran = 0;
    for (auto& completion : due) {
        ++ran;
        try {
            completion();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
    return ran;
}

void CompletionQueue::Clear() { Queue().clear(); }

std::size_t CompletionQueue::Waiting() { return Queue().size(); }

} // namespace platform
