/*
 * Fills the shared menu frame with the shop's contents. The ShopManager is added to the panel
 * first, because the tabs and the buy buttons are bound to it by operation name. The cards are
 * then built from the UpgradeCards table, and each one's ShopItem is listed with the manager.
 */
#include "content/ui/ShopPanel.h"

#include <string>

#include "content/ui/ControlWiring.h"
#include "content/ui/MenuPanelFrame.h"
#include "content/ui/UpgradeCards.h"
#include "content/ui/WidgetBuilders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/ShopItem.h"
#include "shop/ShopManager.h"

namespace content {

using namespace engine;

namespace {

// Turns one table row into a plate with caption, price and buy button. The ShopItem sits on the
// plate and its itemContainer refers to that same object, so it stands for the whole card.
ShopItem& BuildCard(Transform& parent, const UpgradeCard& card, const Ref<Component>& shop) {
    const std::string name = std::string("ShopCard_") + card.statName;
    Image& plate = Panel(parent, name.c_str(), card.anchor, UpgradeCardSize, UpgradeCardColor);
    Transform& root = plate.transform();
    const Vector2 at = card.anchor;
    // Offsets are fractions of the screen's height: a card at y 0.58 has its caption at 0.65 and
    // its buy button at 0.505, inside a plate of 240 / 1080, about 0.22.
    LocalizedLabel(root, "Caption", card.captionKey, {at.x, at.y + 0.07f}, {340.0f, 50.0f}, 28);
    Label(root, "Price", {at.x, at.y}, {340.0f, 44.0f}, 30).text = std::to_string(ShopManager::UpgradePrice);
    Button& buy = CaptionedButton(root, (std::string("ShopBuy_") + card.statName).c_str(), "BUY",
                                  {at.x, at.y - 0.075f}, {200.0f, 64.0f});
    WireClick(buy, shop, card.purchaseOperation);

    ShopItem& item = plate.gameObject().AddComponent<ShopItem>();
    item.shopItemType = card.category;
    item.itemContainer = Ref<GameObject>(plate.gameObject());
    item.statName = card.statName;
    // Uses the same constant as the price label, so the shown and the stored price agree.
    item.price = ShopManager::UpgradePrice;
    return item;
}

} // namespace

void BuildShopPanel(Transform& canvas, Button& opener) {
    MenuPanelFrame frame = BuildMenuPanelFrame(canvas, "ShopPanel", "SHOP", opener);
    Transform& root = frame.panel.transform();
    ShopManager& shop = frame.panel.AddComponent<ShopManager>();
    const Ref<Component> target(static_cast<Component&>(shop));

    shop.username = Ref<Text>(Label(root, "ShopUsername", {0.12f, 0.92f}, {420.0f, 50.0f}, 30, Text::Alignment::Left));
    LocalizedLabel(root, "ShopCoinsCaption", "COINS", {0.66f, 0.92f}, {200.0f, 50.0f}, 30, Text::Alignment::Right);
    shop.currentMoney = Ref<Text>(Label(root, "ShopCoins", {0.77f, 0.92f}, {200.0f, 50.0f}, 34, Text::Alignment::Left));

    // The order must be all, objects, skins, weapons, since ConnectTabs pairs names and tabs by
    // index.
    ConnectTabs(frame, shop, {"ShowAllShopItems", "ShowObjectShopItems", "ShowSkinsShopItems", "ShowWeaponsShopItems"});

    for (const UpgradeCard& card : UpgradeCards) shop.shopItems.emplace_back(BuildCard(root, card, target));
}

} // namespace content
