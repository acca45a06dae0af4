#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Wiring.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
class Routine;
class RoutineHandle;
struct RoutineState;

// Which hooks a component class overrides; the loop only calls those.
enum HookBits : unsigned {
    HookFrame = 1u << 0,
    HookPhysicsStep = 1u << 1,
    HookAfterFrame = 1u << 2,
    HookAnimate = 1u << 3,
    HookTriggerEnter = 1u << 4,
    HookTriggerStay = 1u << 5,
    HookTriggerExit = 1u << 6,
    HookCollisionEnter = 1u << 7,
    HookCollisionExit = 1u << 8,
};

// Base of every behaviour. Hooks, in the order an object meets them:
//   OnCreate (once, when the object is first active), OnEnable, OnFirstFrame (once, before any
//   frame, physics-step or after-frame hook of its own), then every loop iteration OnPhysicsStep,
//   OnFrame and OnAfterFrame; contacts; OnDisable; OnDestroy (only after OnCreate ran).
// A disabled component, or one on a switched-off object, gets no frame, physics or contact hooks.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *owner; }
    Transform& transform() const { return *ownTransform; }
    const std::string& name() const;

    bool enabled() const { return isEnabled; }
    void SetEnabled(bool value);
    // Enabled, on an object that is active in its hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const { return enableNotified && !destroyRequested; }
    // Destroyed, on its own or with its object, and not yet freed (at the end of the frame).
    bool IsDestroyRequested() const { return destroyRequested; }
    // Whether this component's class overrides one of the given hooks (HookBits).
    bool Overrides(unsigned hookBits) const { return (hooks & hookBits) != 0; }

    template <class T>
    T* GetComponent() const;

    // Routines owned by this component; they stop when it is destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Delayed call of a wired operation by name, on scaled game time. It fires even while the
    // object is switched off; only destroying the component cancels it.
    void Invoke(const std::string& operation, float delaySeconds);
    void CancelInvoke(const std::string& operation);
    void CancelInvoke();
    bool IsInvoking(const std::string& operation) const;

    // Calls a wired operation of this component; false when it has none of that name
    // or the argument does not fit.
    bool CallWired(std::string_view operation, const WireArg& arg = {});

    // Hooks.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnAfterFrame() {}
    // The loop's animation phase (between the frame and after-frame hooks); state machines use it.
    virtual void OnAnimate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

protected:
    Component() = default;
    // Lists the operations reachable by name. Overrides call their base class's first.
    virtual void WireOperations(Wiring& /*wiring*/) {}

private:
    friend class GameObject;
    friend class Engine;
    friend class RoutineScheduler;
    friend class ComponentIndex;

    GameObject* owner = nullptr;
    Transform* ownTransform = nullptr;  // the owner's, kept here so hot loops skip the object
    bool isEnabled = true;
    bool created = false;        // OnCreate ran
    bool started = false;        // OnFirstFrame ran
    bool enableNotified = false; // OnEnable ran without a matching OnDisable
    bool destroyRequested = false;
    unsigned hooks = 0;
    std::uint64_t serial = 0;    // creation order
    ComponentType::Id typeId = 0;  // the class it was made as
    bool indexGone = false;      // about to be freed: out of the engine's component index
    std::unique_ptr<Wiring> wiring;
    std::vector<std::shared_ptr<RoutineState>> routines;
};

namespace detail {
template <class T>
constexpr unsigned HookMaskOf() {
    unsigned mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>) mask |= HookFrame;
    if constexpr (!std::is_same_v<decltype(&T::OnPhysicsStep), void (Component::*)()>) mask |= HookPhysicsStep;
    if constexpr (!std::is_same_v<decltype(&T::OnAfterFrame), void (Component::*)()>) mask |= HookAfterFrame;
    if constexpr (!std::is_same_v<decltype(&T::OnAnimate), void (Component::*)()>) mask |= HookAnimate;
    using OnCollider = void (Component::*)(Collider&);
    using OnCollision = void (Component::*)(const Collision&);
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), OnCollider>) mask |= HookTriggerEnter;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay), OnCollider>) mask |= HookTriggerStay;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerExit), OnCollider>) mask |= HookTriggerExit;
    if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter), OnCollision>) mask |= HookCollisionEnter;
    if constexpr (!std::is_same_v<decltype(&T::OnCollisionExit), OnCollision>) mask |= HookCollisionExit;
    return mask;
}
} // namespace detail

} // namespace engine
