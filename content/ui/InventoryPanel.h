#pragma once

namespace engine {
class Button;
class Transform;
}

namespace content {

// The main menu's inventory: the category tabs and one card per upgrade, shown while the
// player owns units of it, with the count, the equipped state and the equip button.
// Switched off until `opener` is pressed.
void BuildInventoryPanel(engine::Transform& canvas, engine::Button& opener);

} // namespace content
