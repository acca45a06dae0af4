#pragma once

namespace content {

// Registers every scene builder and template of the game. Call once before loading scene 0.
void RegisterContent();

// Build indices.
constexpr int MainMenuScene = 0;
constexpr int CityScene = 1;       // the main game scene
// The mini-games, as the city's entrances name them.
constexpr int RaceScene = 2;
constexpr int CoinDefenceScene = 3;
constexpr int ProtestScene = 4;
constexpr int InterrogationScene = 5;
constexpr int TestYardScene = 90;  // a yard to try the player out in

} // namespace content
