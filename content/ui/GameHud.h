#pragma once

class GameUIManager;

namespace content {

// The heads-up display of a game scene, every element a scene object held by its GameUIManager:
// the on-screen controls (joysticks and action buttons, wired to the HUD's operations by name),
// the desktop hints, score, life and evolution bars, the quest and mini-game panels, the pause
// menu, the game-over panel and the loading screen.
GameUIManager& BuildGameHud();

} // namespace content
