/*
 * Hangs the backdrop, title, tabs, grid background and close button on one panel object, so
 * switching that object shows or hides them together. The close button and the opener are wired
 * here to opposite states of the panel. The tabs come back without click handlers: the caller adds
 * its manager to the returned panel and then calls ConnectTabs.
 */
#include "content/ui/MenuPanelFrame.h"

#include <string>

#include "content/ui/ControlWiring.h"
#include "content/ui/ScreenLayout.h"
#include "content/ui/UpgradeCards.h"
#include "content/ui/WidgetBuilders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace content {

using namespace engine;

MenuPanelFrame BuildMenuPanelFrame(Transform& canvas, const char* name, const char* titleKey, Button& opener) {
    GameObject& panel = GameObject::Create(name, &canvas);
    panel.SetActive(false);
    Transform& root = panel.transform();
    const std::string prefix = name;

    Image& backdrop = Panel(root, (prefix + "Backdrop").c_str(), {0.5f, 0.5f}, {1920.0f, 1080.0f},
                            {0.05f, 0.05f, 0.08f, 0.92f});
    CoverScreen(backdrop);
    LocalizedLabel(root, (prefix + "Title").c_str(), titleKey, {0.5f, 0.92f}, {600.0f, 70.0f}, 44);

    std::array<Button*, 4> tabs{};
    // Both arrays and the operations given to ConnectTabs are paired by index, so their order must
    // agree. For the name "ShopPanel", i = 1 creates "ShopPanelObjectsTab" with ObjectsTab's
    // caption and anchor.
    const std::array<const CategoryTab*, 4> tabData = {&AllTab, &ObjectsTab, &SkinsTab, &WeaponsTab};
    const std::array<const char*, 4> tabNames = {"AllTab", "ObjectsTab", "SkinsTab", "WeaponsTab"};
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        tabs[i] = &CaptionedButton(root, (prefix + tabNames[i]).c_str(), tabData[i]->captionKey, tabData[i]->anchor,
                                   TabSize);
    }
    Image& background = Panel(root, (prefix + "ItemsBackground").c_str(), {0.5f, 0.44f}, {1280.0f, 560.0f},
                              AllTab.background);

    Button& close = CaptionedButton(root, (prefix + "CloseButton").c_str(), "CLOSE", {0.92f, 0.92f}, {220.0f, 70.0f});
    WireShown(close, panel, false);
    WireShown(opener, panel, true);
    return {panel, background, tabs};
}

} // namespace content
