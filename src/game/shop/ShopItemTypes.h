#pragma once

// The category of a shop or inventory card, read by the panels' tabs.
enum class ShopItemTypes { Object = 0, Skin = 1, Weapon = 2 };
