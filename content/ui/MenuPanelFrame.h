#pragma once

#include <array>

namespace engine {
class Button;
class GameObject;
class Image;
class Transform;
}

namespace content {

// The frame the menu's shop and inventory panels share: a full-screen backdrop that keeps
// fingers off the menu, a title, the tab bar (all, objects, skins, weapons), the grid's
// background and a close button. The panel starts switched off; `opener` shows it and its
// close button hides it again. Objects are named after the panel: "<name>AllTab", ...,
// "<name>CloseButton".
struct MenuPanelFrame {
    engine::GameObject& panel;
    engine::Image& itemsBackground;
    std::array<engine::Button*, 4> tabs;  // all, objects, skins, weapons
};

MenuPanelFrame BuildMenuPanelFrame(engine::Transform& canvas, const char* name, const char* titleKey,
                                   engine::Button& opener);

} // namespace content
