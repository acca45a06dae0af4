/*
 * Sells upgrades for coins and filters the shop's cards by category. A purchase button goes
 * through TryToPurchase, which hangs the actual purchase on the message panel's yes button;
 * PurchaseItem then compares the coins with the price and leaves the change to the cloud manager.
 * The coins text follows from the listener that UpdateMyMoney registers, so no purchase step works
 * out a new balance here.
 */
#include "shop/ShopManager.h"

#include "core/GlobalVariables.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "online/FirebaseCloudFirestoreManager.h"
#include "ui/UIMessageType.h"
#include "ui/UIMessagesManager.h"

namespace {

// The message list's purchase confirmation.
constexpr int PurchaseAdviceMessage = 4;

void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

} // namespace

void ShopManager::OnEnable() {
    Write(username, GlobalVariables::Username);
    // The name is written at once from the global value, while the coins text is written when a
    // record is delivered.
    UpdateMyMoney();
}

// Unlike the inventory's tabs, these look only at the category, so a card shows whether or not the
// player owns the upgrade.
void ShopManager::ShowAllShopItems() {
    for (const engine::Ref<ShopItem>& item : shopItems) {
        if (item && item->itemContainer) item->itemContainer->SetActive(true);
    }
    SetBackground(allItemBackgroundColor);
}

void ShopManager::ShowObjectShopItems() { ShowCategory(ShopItemTypes::Object, objectsItemBackgroundColor); }

void ShopManager::ShowSkinsShopItems() { ShowCategory(ShopItemTypes::Skin, skinsItemBackgroundColor); }

void ShopManager::ShowWeaponsShopItems() { ShowCategory(ShopItemTypes::Weapon, weaponsItemBackgroundColor); }

void ShopManager::ShowCategory(ShopItemTypes category, engine::Color background) {
    for (const engine::Ref<ShopItem>& item : shopItems) {
        if (item && item->itemContainer) item->itemContainer->SetActive(item->shopItemType == category);
    }
    SetBackground(background);
}

void ShopManager::SetBackground(engine::Color color) {
    if (itemsBackground) itemsBackground->color = color;
}

// These names must match the inventory's upgrade table, or a bought unit could not raise its flag
// when equipped.
void ShopManager::PurchaseMoreHPPoints() { TryToPurchase(UpgradePrice, "Inv_MoreHPPoints"); }
void ShopManager::PurchaseMoreCoins() { TryToPurchase(UpgradePrice, "Inv_MoreCoins"); }
void ShopManager::PurchaseMoreDamage() { TryToPurchase(UpgradePrice, "Inv_MoreDamage"); }
void ShopManager::PurchaseMoreLife() { TryToPurchase(UpgradePrice, "Inv_MoreLife"); }
void ShopManager::PurchaseSecondLife() { TryToPurchase(UpgradePrice, "Inv_SecondLife"); }
void ShopManager::PurchaseComboCooldown() { TryToPurchase(UpgradePrice, "Inv_ComboCooldown"); }

void ShopManager::TryToPurchase(int price, const std::string& statName) {
    UIMessagesManager* messages = UIMessagesManager::Instance();
    // Without the message panel nothing can be confirmed, so nothing is bought.
    if (!messages) return;
    messages->SetMessage(PurchaseAdviceMessage, UIMessageType::Choice);
    // The panel drops this action when it closes, whichever button closed it.
    if (engine::Button* yes = messages->YesChoiceButton()) {
        // The name is captured by value because the parameter refers to a temporary string made
        // from the button's literal, which is gone by the time the player answers. The shop is
        // captured as a Ref and checked, as it may no longer exist then.
        yes->onClick.AddListener([shop = engine::Ref<ShopManager>(*this), price, statName] {
            if (ShopManager* self = shop.Get()) self->PurchaseItem(price, statName);
        });
    }
}

void ShopManager::PurchaseItem(int price, const std::string& statName) {
    engine::Log::Info("Purchase Item: " + statName);
    UpdateMyMoney();
    FirebaseCloudFirestoreManager* cloud = FirebaseCloudFirestoreManager::Instance();
    if (!cloud) return;
    // Compares with the record the manager holds now, without waiting for the listener registered
    // above. At a price of 5000, a balance of 5000 buys and 4999 only logs.
    if (cloud->CurrentUserData().Money < price) {
        engine::Log::Info("Not Enough Money!");
        return;
    }
    // Price and counter go to the manager in a single call, and the coins are asked for again once
    // it calls back.
    cloud->SetIntStatShopPurchase(statName, price, [shop = engine::Ref<ShopManager>(*this)] {
        if (ShopManager* self = shop.Get()) self->UpdateMyMoney();
    });
}

void ShopManager::UpdateMyMoney() {
    FirebaseCloudFirestoreManager* cloud = FirebaseCloudFirestoreManager::Instance();
    if (!cloud) return;
    cloud->GetUserData(engine::Ref<engine::Component>(*this), [this](FirestoreUserData record) {
        engine::Log::Info("Updating Mobile Values");
        Write(currentMoney, std::to_string(record.Money));
    });
}

// Goes straight to PurchaseItem, so it asks for no confirmation, and it pays 500 instead of
// UpgradePrice.
void ShopManager::TestPurchase() { PurchaseItem(500, "Inv_MoreHPPoints"); }

void ShopManager::IncreaseMyMoney() {
    if (FirebaseCloudFirestoreManager* cloud = FirebaseCloudFirestoreManager::Instance()) cloud->SetMoney(moneyEarned);
    // Written from the global value rather than a delivered record, and also when there is no
    // cloud manager.
    Write(currentMoney, std::to_string(GlobalVariables::StatMoney));
}

// The buttons reach the purchase through the six wrappers without parameters; TryToPurchase and
// PurchaseItem, which need a price and a name, are not registered here.
void ShopManager::WireOperations(engine::Wiring& wiring) {
    wiring.Add("ShowAllShopItems", this, &ShopManager::ShowAllShopItems);
    wiring.Add("ShowObjectShopItems", this, &ShopManager::ShowObjectShopItems);
    wiring.Add("ShowSkinsShopItems", this, &ShopManager::ShowSkinsShopItems);
    wiring.Add("ShowWeaponsShopItems", this, &ShopManager::ShowWeaponsShopItems);
    wiring.Add("PurchaseMoreHPPoints", this, &ShopManager::PurchaseMoreHPPoints);
    wiring.Add("PurchaseMoreCoins", this, &ShopManager::PurchaseMoreCoins);
    wiring.Add("PurchaseMoreDamage", this, &ShopManager::PurchaseMoreDamage);
    wiring.Add("PurchaseMoreLife", this, &ShopManager::PurchaseMoreLife);
    wiring.Add("PurchaseSecondLife", this, &ShopManager::PurchaseSecondLife);
    wiring.Add("PurchaseComboCooldown", this, &ShopManager::PurchaseComboCooldown);
    wiring.Add("TestPurchase", this, &ShopManager::TestPurchase);
    wiring.Add("IncreaseMyMoney", this, &ShopManager::IncreaseMyMoney);
}
