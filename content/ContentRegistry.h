#pragma once

namespace content {

// Registers every scene builder and template of the game. Call once before loading scene 0.
void RegisterContent();

// Build indices.
constexpr int MainMenuScene = 0;
constexpr int CityScene = 1;       // the main game scene
constexpr int TestYardScene = 90;  // a yard to try the player out in

} // namespace content
