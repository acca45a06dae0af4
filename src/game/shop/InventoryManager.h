#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "shop/ShopItemInventory.h"
#include "shop/ShopItemTypes.h"

// The main menu's inventory panel: one card per owned upgrade, filtered by the category tabs.
// Equipping a card uses one unit of its counter in the cloud document and sets the matching
// upgrade flag of GlobalVariables for the next run; the game over and a restart clear it.
class InventoryManager : public engine::Component {
public:
    engine::Ref<engine::Image> itemsBackground;
    engine::Color allItemBackgroundColor = engine::Color::White();
    engine::Color skinsItemBackgroundColor = engine::Color::White();
    engine::Color weaponsItemBackgroundColor = engine::Color::White();
    engine::Color objectsItemBackgroundColor = engine::Color::White();
    std::vector<engine::Ref<ShopItemInventory>> shopItemsInventory;  // in display order

    std::vector<engine::Ref<ShopItemInventory>>& ShopItemsInventory() { return shopItemsInventory; }
    void SetShopItemsInventory(std::vector<engine::Ref<ShopItemInventory>> value) { shopItemsInventory = std::move(value); }

    // Registers a document listener that redraws the cards on every delivery.
    void OnEnable() override;
    void OnDisable() override;

    // Tabs: only cards with units are shown; the all tab hides none.
    void ShowAllShopItemsInventor();
    void ShowObjectShopItemsInventor();
    void ShowSkinsShopItemsInventor();
    void ShowWeaponsShopItemsInventory();

    // Wired to each card's equip control, with that card.
    void EquipItem(ShopItemInventory& item);
    // Hides every card's own object.
    void HideItems();

    // The upgrade flag of a counter name; nullptr for a name outside the six.
    static bool* FlagOf(const std::string& statName);

protected:
    void WireOperations(engine::Wiring& wiring) override;

private:
    void Redraw();
    void ShowCategory(ShopItemTypes category, engine::Color background);
    void SetBackground(engine::Color color);
};
