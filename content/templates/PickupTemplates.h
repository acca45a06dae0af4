#pragma once

#include <array>

#include "core/quests/ObjectType.h"

namespace content {

// Template paths of the pickups, named after their kinds: "Pickups/MoneyCoin" to
// "Pickups/WeedCoin", in the order of their ObjectType (8..19).
inline constexpr std::array<const char*, 12> PickupTemplates = {
    "Pickups/MoneyCoin",  "Pickups/BigMoneyCoin",  "Pickups/BeerCoin",      "Pickups/BurgerCoin",
    "Pickups/DonutCoin",  "Pickups/HotDogCoin",    "Pickups/IceCreamCoin",  "Pickups/PineappleCoin",
    "Pickups/BananaCoin", "Pickups/SweetPepperCoin", "Pickups/BookCoin",    "Pickups/WeedCoin",
};
// The coin of the coin defence: a money coin that credits the player or the rats first.
inline constexpr const char* DefendBriberyCoinTemplate = "DefendBribery/MoneyCoin";
inline constexpr int FirstPickupKind = static_cast<int>(::ObjectType::MoneyCoin);

// Registers the pickup templates and the coin defence's coin.
void RegisterPickupTemplates();

} // namespace content
