#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

namespace detail {
void ReportCallbackException(const char* where, const std::exception* error);
}

// Runs `fn`, logging an exception as an error instead of letting it end the loop.
template <class Fn>
void GuardedCall(const char* where, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& error) {
        detail::ReportCallbackException(where, &error);
    } catch (...) {
        detail::ReportCallbackException(where, nullptr);
    }
}

// An ordered list of callbacks, raised in the order they were added. Scenes wire designer
// events as persistent listeners; code adds runtime listeners, and RemoveAllListeners removes
// only those. A listener bound to a component is skipped once that component no longer exists.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    int AddListener(Callback callback) { return Add(std::move(callback), false); }

    // Calls `member` on `target` while it exists.
    template <class T>
    int AddListener(Ref<T> target, void (T::*member)(Args...)) {
        return Add(Bind(target, member), false);
    }

    // The scene's wiring.
    int AddPersistentListener(Callback callback) { return Add(std::move(callback), true); }
    template <class T>
    int AddPersistentListener(Ref<T> target, void (T::*member)(Args...)) {
        return Add(Bind(target, member), true);
    }

    void RemoveListener(int id) {
        std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
    }
    // Removes the listeners that code added; the scene's wiring stays.
    void RemoveAllListeners() {
        std::erase_if(entries, [](const Entry& e) { return !e.persistent; });
    }
    std::size_t ListenerCount() const { return entries.size(); }

    // Listeners added or removed while raising take effect from the next raise.
    void Invoke(Args... args) const {
        auto snapshot = entries;
        for (const Entry& entry : snapshot) {
            GuardedCall("event listener", [&] { entry.callback(args...); });
        }
    }

private:
    struct Entry {
        int id;
        Callback callback;
        bool persistent;
    };

    int Add(Callback callback, bool persistent) {
        int id = nextId++;
        entries.push_back({id, std::move(callback), persistent});
        return id;
    }

    template <class T>
    static Callback Bind(Ref<T> target, void (T::*member)(Args...)) {
        return [target, member](Args... args) {
            if (T* t = target.Get()) (t->*member)(args...);
        };
    }

    std::vector<Entry> entries;
    int nextId = 1;
};

} // namespace engine
