#include "content/ContentRegistry.h"

#include "content/scenes/MainMenuScene.h"
#include "engine/core/SceneRegistry.h"

namespace content {

void RegisterContent() {
    engine::SceneRegistry::Register(MainMenuScene, "MainMenu", BuildMainMenuScene);
}

} // namespace content
