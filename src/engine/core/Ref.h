#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// A weak handle to a game object or component. It reads as empty once its target has been
// destroyed (from the end of the frame of the Destroy call) or its scene unloaded.
// Anything held across objects is held through one of these, never as a raw pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    Ref(T& target) { Reset(&target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : life(other.life), ptr(other.ptr) {}

    T* Get() const { return life && life->target ? ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    void Reset(T* target = nullptr) {
        ptr = target;
        life = target ? static_cast<const Object*>(target)->LifeToken() : nullptr;
    }

    // Two handles are equal when they name the same live target, or are both empty.
    template <class U>
    bool operator==(const Ref<U>& other) const { return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get()); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    template <class U>
    friend class Ref;
    std::shared_ptr<detail::Life> life;
    T* ptr = nullptr;
};

// Handle to a derived type when the target is one, else empty.
template <class To, class From>
Ref<To> RefCast(const Ref<From>& from) {
    return Ref<To>(dynamic_cast<To*>(from.Get()));
}

} // namespace engine
