/*
 * Builds the inventory panel from a shared menu frame, its tabs and one card per entry of
 * UpgradeCards. Each card's ShopItemInventory gets references to its own labels and slot and joins
 * the manager's list, through which the manager reaches the cards. The equip button leads back to
 * the manager with its card.
 */
#include "content/ui/InventoryPanel.h"

#include <string>

#include "content/ui/MenuPanelFrame.h"
#include "content/ui/ControlWiring.h"
#include "content/ui/UpgradeCards.h"
#include "content/ui/WidgetBuilders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/InventoryManager.h"
#include "shop/ShopItemInventory.h"

namespace content {

using namespace engine;

namespace {

// A slot of the grid (what the tabs show and hide) holding the card (what the redraw shows
// while units are owned); the card starts hidden.
ShopItemInventory& BuildCard(Transform& parent, const UpgradeCard& card, InventoryManager& inventory) {
    // Two nested objects keep the two conditions apart: a card is seen when its slot and its plate
    // are both on, so changing tabs cannot reveal an upgrade the player does not own.
    GameObject& slot = GameObject::Create((std::string("InventorySlot_") + card.statName).c_str(), &parent);
    Image& plate = Panel(slot.transform(), (std::string("InventoryCard_") + card.statName).c_str(), card.anchor,
                         UpgradeCardSize, UpgradeCardColor);
    plate.gameObject().SetActive(false);
    Transform& root = plate.transform();
    const Vector2 at = card.anchor;
    // Offsets are fractions of the canvas added to the card's anchor, so a card moves as a whole
    // when its anchor changes.
    LocalizedLabel(root, "Caption", card.captionKey, {at.x, at.y + 0.08f}, {340.0f, 50.0f}, 28);
    Text& amount = Label(root, "Amount", {at.x - 0.06f, at.y + 0.01f}, {100.0f, 44.0f}, 32);
    Text& status = Label(root, "Status", {at.x + 0.03f, at.y + 0.01f}, {220.0f, 44.0f}, 24);
    status.text = "Not Equipped";
    Button& equip = CaptionedButton(root, (std::string("InventoryEquip_") + card.statName).c_str(), "EQUIP",
                                    {at.x, at.y - 0.075f}, {200.0f, 64.0f});

    ShopItemInventory& item = plate.gameObject().AddComponent<ShopItemInventory>();
    item.shopItemType = card.category;
    item.itemContainer = Ref<GameObject>(slot);
    item.statName = card.statName;
    item.amountText = Ref<Text>(amount);
    item.statusText = Ref<Text>(status);
    // The equip control passes its own card.
    equip.onClick.AddPersistentListener([manager = Ref<InventoryManager>(inventory), self = Ref<ShopItemInventory>(item)] {
        // Either object may be gone by the time of a click, which then does nothing.
        if (manager && self) manager->EquipItem(*self);
    });
    return item;
}

} // namespace

void BuildInventoryPanel(Transform& canvas, Button& opener) {
    MenuPanelFrame frame = BuildMenuPanelFrame(canvas, "InventoryPanel", "INVENTORY", opener);
    Transform& root = frame.panel.transform();
    InventoryManager& inventory = frame.panel.AddComponent<InventoryManager>();

    // The tab operations are given as strings, so their uneven endings must be kept exactly as the
    // manager spells them.
    ConnectTabs(frame, inventory,
                {"ShowAllShopItemsInventor", "ShowObjectShopItemsInventor", "ShowSkinsShopItemsInventor",
                 "ShowWeaponsShopItemsInventory"});

    // The list keeps the order of UpgradeCards.
    for (const UpgradeCard& card : UpgradeCards) inventory.shopItemsInventory.emplace_back(BuildCard(root, card, inventory));
}

} // namespace content
