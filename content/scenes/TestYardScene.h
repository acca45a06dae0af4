#pragma once

namespace content {

// A flat yard with a wall of scenery, the player, the camera rig and the HUD's joysticks:
// the place where the player is driven and tried out.
void BuildTestYardScene();

} // namespace content
