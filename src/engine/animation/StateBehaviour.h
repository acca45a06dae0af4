#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimatorStateInfo.h"

namespace engine {

class Animator;

// A callback attached to a state of an animator controller by class name. Every Animator makes
// its own instances, one per class name listed on each state, so instances may keep state.
// Callbacks run inside the animation phase; an exception is logged and the machine goes on.
class StateBehaviour {
public:
    using Factory = std::function<std::unique_ptr<StateBehaviour>()>;

    virtual ~StateBehaviour() = default;

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}

    // Content code registers its classes by the names the controllers use. Registering a name
    // again replaces the earlier factory; machines bound before keep their instances.
    static void Register(std::string className, Factory factory);
    template <class T>
    static void Register(std::string className) {
        Register(std::move(className), [] { return std::unique_ptr<StateBehaviour>(new T()); });
    }
    static bool IsRegistered(std::string_view className);
    // A new instance, or nullptr when the name is not registered.
    static std::unique_ptr<StateBehaviour> Create(std::string_view className);
};

} // namespace engine
