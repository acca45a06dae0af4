#pragma once

namespace engine {
class Button;
class Transform;
}

namespace content {

// The main menu's shop: the player's name and coins, the category tabs and the six upgrade
// cards, each with its buy button. Switched off until `opener` is pressed.
void BuildShopPanel(engine::Transform& canvas, engine::Button& opener);

} // namespace content
