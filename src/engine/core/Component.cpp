/*
 * Forwards a component's enabling changes, routines and delayed calls to the current Engine. Wired
 * operations are handled here: CallWired finds the name in the component's own table and runs the
 * entry through GuardedCall, returning false for an unknown name or an unfitting argument.
 */
#include "engine/core/Component.h"

#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace engine {

Component::~Component() = default;

const std::string& Component::name() const { return owner->name(); }

void Component::SetEnabled(bool value) {
    if (isEnabled == value) return;
    isEnabled = value;
    // Before creation, or once destruction is requested, only the flag changes and no notification
    // goes out.
    if (!created || destroyRequested) return;
    if (value && owner->activeInHierarchy())
        Engine::Current().NotifyEnabled(*this);
    else if (!value)
        Engine::Current().NotifyDisabled(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Engine::Current().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    // An empty handle, or one for another component's routine, is ignored.
    if (handle.state && handle.state->owner == this) Engine::Current().routines().Stop(handle.state);
}

void Component::StopAllRoutines() { Engine::Current().routines().StopAllOf(*this); }

void Component::Invoke(const std::string& operation, float delaySeconds) {
    Engine::Current().ScheduleInvoke(*this, operation, delaySeconds);
}

void Component::CancelInvoke(const std::string& operation) { Engine::Current().CancelInvokes(*this, &operation); }
void Component::CancelInvoke() { Engine::Current().CancelInvokes(*this, nullptr); }
bool Component::IsInvoking(const std::string& operation) const {
    return Engine::Current().IsInvoking(*this, operation);
}

bool Component::CallWired(std::string_view operation, const WireArg& arg) {
    // The table is built on the first call and kept for later ones.
    if (!wiring) {
        wiring = std::make_unique<Wiring>();
        WireOperations(*wiring);
    }
    const Wiring::Operation* op = wiring->Find(operation);
    if (!op) return false;
    // Only the operation's own result can turn this false, so a call that ends without one is not
    // reported as a mismatch.
    bool fitted = true;
    GuardedCall("wired operation", [&] { fitted = (*op)(arg); });
    if (!fitted) Log::Error("Wired operation " + std::string(operation) + " on '" + name() + "' got an argument of the wrong kind");
    return fitted;
}

} // namespace engine
