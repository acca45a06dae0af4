#pragma once

namespace content {

// Scene 0: the main menu.
void BuildMainMenuScene();

} // namespace content
