#pragma once

namespace engine {
class Button;
class GameObject;
class Transform;
}

namespace content {

// The main menu apart from its panels: the menu object (the best score, the shop and
// inventory buttons, the three social links with their reward badges, the character
// variants, all switched off until one is drawn) and the IntroUIManager that runs it.
struct MainMenu {
    engine::GameObject& menu;
    engine::Button& shopButton;
    engine::Button& inventoryButton;
};

MainMenu BuildMainMenu(engine::Transform& canvas);

} // namespace content
