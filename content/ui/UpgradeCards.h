#pragma once

#include <array>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "shop/ShopItemTypes.h"

namespace content {

// The six upgrades as the shop and the inventory show them, in grid order: caption key,
// counter of the cloud document, category, the shop's purchase operation, and the card's
// place in the grid of three by two.
struct UpgradeCard {
    const char* captionKey;
    const char* statName;
    ShopItemTypes category;
    const char* purchaseOperation;
    engine::Vector2 anchor;
};

inline constexpr std::array<UpgradeCard, 6> UpgradeCards = {{
    {"UPGRADE_MORE_HP_POINTS", "Inv_MoreHPPoints", ShopItemTypes::Object, "PurchaseMoreHPPoints", {0.3f, 0.58f}},
    {"UPGRADE_MORE_COINS", "Inv_MoreCoins", ShopItemTypes::Object, "PurchaseMoreCoins", {0.5f, 0.58f}},
    {"UPGRADE_MORE_DAMAGE", "Inv_MoreDamage", ShopItemTypes::Weapon, "PurchaseMoreDamage", {0.7f, 0.58f}},
    {"UPGRADE_MORE_LIFE", "Inv_MoreLife", ShopItemTypes::Skin, "PurchaseMoreLife", {0.3f, 0.3f}},
    {"UPGRADE_SECOND_LIFE", "Inv_SecondLife", ShopItemTypes::Skin, "PurchaseSecondLife", {0.5f, 0.3f}},
    {"UPGRADE_COMBO_COOLDOWN", "Inv_ComboCooldown", ShopItemTypes::Weapon, "PurchaseComboCooldown", {0.7f, 0.3f}},
}};

inline constexpr engine::Vector2 UpgradeCardSize = {360.0f, 240.0f};
inline constexpr engine::Color UpgradeCardColor = {0.12f, 0.13f, 0.18f, 1.0f};

// The panels' tab bar and the grid's background colour per tab.
struct CategoryTab {
    const char* captionKey;
    engine::Vector2 anchor;
    engine::Color background;
};
inline constexpr CategoryTab AllTab = {"TAB_ALL", {0.29f, 0.78f}, {0.20f, 0.22f, 0.30f, 0.95f}};
inline constexpr CategoryTab ObjectsTab = {"TAB_OBJECTS", {0.43f, 0.78f}, {0.16f, 0.30f, 0.22f, 0.95f}};
inline constexpr CategoryTab SkinsTab = {"TAB_SKINS", {0.57f, 0.78f}, {0.30f, 0.18f, 0.30f, 0.95f}};
inline constexpr CategoryTab WeaponsTab = {"TAB_WEAPONS", {0.71f, 0.78f}, {0.32f, 0.22f, 0.14f, 0.95f}};
inline constexpr engine::Vector2 TabSize = {240.0f, 70.0f};

} // namespace content
