#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/ShopItem.h"
#include "shop/ShopItemTypes.h"

// The main menu's shop panel: the player's name and coins, the card grid filtered by the
// category tabs, and the six upgrades sold for coins. Coins and counters live only in the
// cloud document; the shop reads them through the document manager and changes them only
// through its operations. A purchase is confirmed in the message panel first.
class ShopManager : public engine::Component {
public:
    static constexpr int UpgradePrice = 5000;

    engine::Ref<engine::Text> username;
    engine::Ref<engine::Text> currentMoney;
    int moneyEarned = 0;  // what the developer action IncreaseMyMoney adds
    engine::Ref<engine::Image> itemsBackground;
    engine::Color allItemBackgroundColor = engine::Color::White();
    engine::Color skinsItemBackgroundColor = engine::Color::White();
    engine::Color weaponsItemBackgroundColor = engine::Color::White();
    engine::Color objectsItemBackgroundColor = engine::Color::White();
    std::vector<engine::Ref<ShopItem>> shopItems;  // in grid order

    void OnEnable() override;

    // Tabs.
    void ShowAllShopItems();
    void ShowObjectShopItems();
    void ShowSkinsShopItems();
    void ShowWeaponsShopItems();

    // The six purchase buttons, each asking for confirmation first.
    void PurchaseMoreHPPoints();
    void PurchaseMoreCoins();
    void PurchaseMoreDamage();
    void PurchaseMoreLife();
    void PurchaseSecondLife();
    void PurchaseComboCooldown();

    // Asks in the message panel; a yes runs PurchaseItem with the same price and counter.
    void TryToPurchase(int price, const std::string& statName);
    // Buys one unit when the document's coins are at least the price; otherwise logs only.
    void PurchaseItem(int price, const std::string& statName);
    // Registers a document listener that keeps the coins text up to date.
    void UpdateMyMoney();

    // Developer actions.
    void TestPurchase();
    void IncreaseMyMoney();

protected:
    void WireOperations(engine::Wiring& wiring) override;

private:
    void ShowCategory(ShopItemTypes category, engine::Color background);
    void SetBackground(engine::Color color);
};
