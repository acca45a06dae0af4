#pragma once

class GameUIManager;

namespace engine {
class Text;
}

namespace content {

// The heads-up display of a game scene, every element a scene object held by its GameUIManager:
// the on-screen controls (joysticks and action buttons, wired to the HUD's operations by name),
// the desktop hints, score, life and evolution bars, the quest and mini-game panels, the pause
// menu, the game-over panel and the loading screen.
GameUIManager& BuildGameHud();

// The HUD's subtitle line for voiced lines (empty while nobody speaks), or null.
engine::Text* HudSubtitleText(const GameUIManager& hud);

} // namespace content
