#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "shop/ShopItemTypes.h"

// One card of the shop's grid. The tabs read its category and show or hide its container;
// the counter name and price are authored for the reader of the scene, the purchase buttons
// carry their own.
class ShopItem : public engine::Component {
public:
    ShopItemTypes shopItemType = ShopItemTypes::Object;
    engine::Ref<engine::GameObject> itemContainer;
    std::string statName;
    int price = 0;

    ShopItemTypes ShopItemType() const { return shopItemType; }
    void SetShopItemType(ShopItemTypes value) { shopItemType = value; }
    engine::GameObject* ItemContainer() const { return itemContainer.Get(); }
    void SetItemContainer(engine::Ref<engine::GameObject> value) { itemContainer = std::move(value); }
    const std::string& StatName() const { return statName; }
    void SetStatName(std::string value) { statName = std::move(value); }
    int Price() const { return price; }
    void SetPrice(int value) { price = value; }
};
