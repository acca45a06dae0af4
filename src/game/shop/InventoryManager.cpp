/*
 * Fills the inventory cards from the cloud counters and turns a unit of an upgrade into a flag for
 * the next run. Enabling the panel registers a listener whose deliveries run Redraw, which stores
 * each count in its card; the tabs then filter on those stored counts without asking the cloud
 * again. Equipping lowers the card's count, hands the change to the cloud manager and finishes in
 * its callback.
 */
#include "shop/InventoryManager.h"

#include <array>
#include <string_view>
#include <utility>

#include "JsonMultiLanguage/MultiLanguageController.h"
#include "core/GlobalVariables.h"
#include "engine/Log.h"
#include "online/FirebaseCloudFirestoreManager.h"

namespace {

struct Upgrade {
    std::string_view statName;
    bool* flag;
};

// Ties each counter name to the global flag it raises. A new upgrade needs an entry here, or
// equipping it would use a unit without setting a flag.
const std::array<Upgrade, 6> Upgrades = {{
    {"Inv_MoreHPPoints", &GlobalVariables::UseMoreHPPoints},
    {"Inv_MoreCoins", &GlobalVariables::UseMoreCoins},
    {"Inv_MoreDamage", &GlobalVariables::UseMoreDamage},
    {"Inv_MoreLife", &GlobalVariables::UseMoreLife},
    {"Inv_SecondLife", &GlobalVariables::UseSecondLife},
    {"Inv_ComboCooldown", &GlobalVariables::UseComboCooldown},
}};

// The equipped state in the current language; the text stays as it is without one.
void WriteStatus(ShopItemInventory& item) {
    MultiLanguageController* language = MultiLanguageController::Instance();
    if (!language || !item.statusText) return;
    switch (language->CurrentLanguage()) {
    case Languages::ES: item.statusText->text = item.isEquiped ? "Equipado" : "No Equipado"; break;
    case Languages::EN: item.statusText->text = item.isEquiped ? "Equipped" : "Not Equipped"; break;
    case Languages::NONE: break;
    }
}

void WriteAmount(ShopItemInventory& item) {
    if (item.amountText) item.amountText->text = std::to_string(item.amount);
}

} // namespace

bool* InventoryManager::FlagOf(const std::string& statName) {
    for (const Upgrade& upgrade : Upgrades) {
        if (upgrade.statName == statName) return upgrade.flag;
    }
    return nullptr;
}

void InventoryManager::OnEnable() {
    FirebaseCloudFirestoreManager* cloud = FirebaseCloudFirestoreManager::Instance();
    if (!cloud) return;
    // The delivered record is ignored, as Redraw asks the manager for each counter by name.
    cloud->GetUserData(engine::Ref<engine::Component>(*this), [this](FirestoreUserData) { Redraw(); });
}

// The next opening therefore starts with hidden cards, and Redraw brings back those that have
// units.
void InventoryManager::OnDisable() { HideItems(); }

void InventoryManager::Redraw() {
    const FirebaseCloudFirestoreManager* cloud = FirebaseCloudFirestoreManager::Instance();
    if (!cloud) return;
    for (const engine::Ref<ShopItemInventory>& card : shopItemsInventory) {
        ShopItemInventory* item = card.Get();
        if (!item) continue;
        item->amount = cloud->GetCurrenIntStat(item->statName);
        // This switches the card's own object while the tabs switch its container, so changing
        // tabs cannot bring back a card without units.
        if (item->amount <= 0) {
            item->gameObject().SetActive(false);
            continue;
        }
        WriteAmount(*item);
        WriteStatus(*item);
        item->gameObject().SetActive(true);
    }
}

void InventoryManager::HideItems() {
    for (const engine::Ref<ShopItemInventory>& card : shopItemsInventory) {
        if (card) card->gameObject().SetActive(false);
    }
}

void InventoryManager::ShowAllShopItemsInventor() {
    for (const engine::Ref<ShopItemInventory>& card : shopItemsInventory) {
        if (card && card->itemContainer && card->amount > 0) card->itemContainer->SetActive(true);
    }
    SetBackground(allItemBackgroundColor);
}

void InventoryManager::ShowObjectShopItemsInventor() {
    ShowCategory(ShopItemTypes::Object, objectsItemBackgroundColor);
}

void InventoryManager::ShowSkinsShopItemsInventor() { ShowCategory(ShopItemTypes::Skin, skinsItemBackgroundColor); }

void InventoryManager::ShowWeaponsShopItemsInventory() {
    ShowCategory(ShopItemTypes::Weapon, weaponsItemBackgroundColor);
}

// Sets each container both ways, so leaving a tab needs no clean-up. A Skin card with 2 units
// shows under the skins tab and hides under weapons; with 0 units it hides under both.
void InventoryManager::ShowCategory(ShopItemTypes category, engine::Color background) {
    for (const engine::Ref<ShopItemInventory>& card : shopItemsInventory) {
        if (card && card->itemContainer)
            card->itemContainer->SetActive(card->shopItemType == category && card->amount > 0);
    }
    SetBackground(background);
}

void InventoryManager::SetBackground(engine::Color color) {
    if (itemsBackground) itemsBackground->color = color;
}

void InventoryManager::EquipItem(ShopItemInventory& item) {
    // A card that is already equipped stops here, so pressing it again uses no further unit.
    if (item.isEquiped) {
        engine::Log::Info("Item Ya Equipado");
        return;
    }
    FirebaseCloudFirestoreManager* cloud = FirebaseCloudFirestoreManager::Instance();
    if (!cloud) return;
    // Read again from the manager, since the card's own count dates from the last redraw.
    item.amount = cloud->GetCurrenIntStat(item.statName);
    if (item.amount <= 0) return;
    item.amount -= 1;
    // The stored count drops at once, but the texts, the equipped mark and the flag wait for this
    // callback. With 3 units, `amount` is 2 straight away and the card shows it only here. The
    // card is held as a Ref and looked up again because it may be gone by then.
    cloud->SetIntStatInventory(item.statName, [card = engine::Ref<ShopItemInventory>(item)] {
        ShopItemInventory* equipped = card.Get();
        if (!equipped) return;
        equipped->isEquiped = true;
        WriteAmount(*equipped);
        WriteStatus(*equipped);
        if (bool* flag = FlagOf(equipped->statName)) *flag = true;
    });
}

void InventoryManager::WireOperations(engine::Wiring& wiring) {
    wiring.Add("ShowAllShopItemsInventor", this, &InventoryManager::ShowAllShopItemsInventor);
    wiring.Add("ShowObjectShopItemsInventor", this, &InventoryManager::ShowObjectShopItemsInventor);
    wiring.Add("ShowSkinsShopItemsInventor", this, &InventoryManager::ShowSkinsShopItemsInventor);
    wiring.Add("ShowWeaponsShopItemsInventory", this, &InventoryManager::ShowWeaponsShopItemsInventory);
    wiring.Add("HideItems", this, &InventoryManager::HideItems);
}
