/*
 * Connects UI events to named operations on components and to showing or hiding objects; the
 * listeners hold Refs and look their target up at each call.
 */
#include "content/ui/ControlWiring.h"

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace content {

void WireEvent(engine::Event<>& event, engine::Ref<engine::Component> target, std::string operation,
               engine::WireArg arg) {
    // The listener owns copies of the name and argument, since it runs long after this call has
    // returned.
    event.AddPersistentListener([target, operation = std::move(operation), arg = std::move(arg)] {
        engine::Component* component = target.Get();
        // A target that is gone makes the event do nothing, while an operation it does not accept
        // is logged.
        if (!component) return;
        if (!component->CallWired(operation, arg))
            engine::Log::Error("Wiring: " + component->gameObject().name() + " has no operation " + operation +
                               " for this argument");
    });
}

void WireClick(engine::Button& button, engine::Ref<engine::Component> target, std::string operation,
               engine::WireArg arg) {
    WireEvent(button.onClick, std::move(target), std::move(operation), std::move(arg));
}

void WireShown(engine::Button& button, engine::GameObject& object, bool shown) {
    button.onClick.AddPersistentListener([target = engine::Ref<engine::GameObject>(object), shown] {
        if (engine::GameObject* o = target.Get()) o->SetActive(shown);
    });
}

} // namespace content
