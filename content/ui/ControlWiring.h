#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Wiring.h"

namespace engine {
class Button;
class GameObject;
}

namespace content {

// The scene's wiring of a control to an operation by name, as the scene data names it: the
// listener calls `target`'s wired operation `operation` with `arg` while the target exists.
// A name or argument the target does not take is logged as an error when the event is raised.
void WireEvent(engine::Event<>& event, engine::Ref<engine::Component> target, std::string operation,
               engine::WireArg arg = {});
// The same, on a button's click.
void WireClick(engine::Button& button, engine::Ref<engine::Component> target, std::string operation,
               engine::WireArg arg = {});
// A button that switches an object on or off (a panel's open and close buttons).
void WireShown(engine::Button& button, engine::GameObject& object, bool shown);

} // namespace content
