#pragma once

namespace content {

// Registers every scene builder and template of the game. Call once before loading scene 0.
void RegisterContent();

// Build indices.
constexpr int MainMenuScene = 0;

} // namespace content
