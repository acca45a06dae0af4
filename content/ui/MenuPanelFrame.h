#pragma once

#include <array>
#include <cstddef>

#include "content/ui/ControlWiring.h"
#include "content/ui/UpgradeCards.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace engine {
class Button;
class GameObject;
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

// Hands a panel's manager its grid background and the tabs' colours, and wires the tabs (all,
// objects, skins, weapons) to its operations of those names.
template <class Manager>
void ConnectTabs(const MenuPanelFrame& frame, Manager& manager, const std::array<const char*, 4>& operations) {
    manager.itemsBackground = engine::Ref<engine::Image>(frame.itemsBackground);
    manager.allItemBackgroundColor = AllTab.background;
    manager.objectsItemBackgroundColor = ObjectsTab.background;
    manager.skinsItemBackgroundColor = SkinsTab.background;
    manager.weaponsItemBackgroundColor = WeaponsTab.background;
    const engine::Ref<engine::Component> target(static_cast<engine::Component&>(manager));
    for (std::size_t i = 0; i < operations.size(); ++i) WireClick(*frame.tabs[i], target, operations[i]);
}

} // namespace content
