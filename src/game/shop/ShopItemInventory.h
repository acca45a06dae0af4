#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "shop/ShopItemTypes.h"

// One card of the inventory: an owned upgrade, its count as last read from the cloud document
// and whether it has been equipped for the next run (never cleared while the card lives).
class ShopItemInventory : public engine::Component {
public:
    ShopItemTypes shopItemType = ShopItemTypes::Object;
    engine::Ref<engine::GameObject> itemContainer;
    std::string statName;  // one of the document's six Inv_ counters
    int amount = 0;
    bool isEquiped = false;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Text> statusText;

    ShopItemTypes ShopItemType() const { return shopItemType; }
    void SetShopItemType(ShopItemTypes value) { shopItemType = value; }
    engine::GameObject* ItemContainer() const { return itemContainer.Get(); }
    void SetItemContainer(engine::Ref<engine::GameObject> value) { itemContainer = std::move(value); }
    const std::string& StatName() const { return statName; }
    void SetStatName(std::string value) { statName = std::move(value); }
    int Amount() const { return amount; }
    void SetAmount(int value) { amount = value; }
    bool IsEquiped() const { return isEquiped; }
    void SetIsEquiped(bool value) { isEquiped = value; }
    engine::Text* AmountText() const { return amountText.Get(); }
    void SetAmountText(engine::Ref<engine::Text> value) { amountText = std::move(value); }
    engine::Text* StatusText() const { return statusText.Get(); }
    void SetStatusText(engine::Ref<engine::Text> value) { statusText = std::move(value); }
};
