#pragma once

namespace content {

// The heads-up display of a game scene: the move and rotate joysticks and the cool-down
// images, held by the scene's GameUIManager.
void BuildGameHud();

} // namespace content
