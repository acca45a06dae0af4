/*
 * Hands the engine the game's templates and three scene builders. The builders are passed as
 * functions and not run here, so the templates, which the city's builder looks up by path, are in
 * place before a scene loads.
 */
#include "content/ContentRegistry.h"

#include "content/scenes/CityScene.h"
#include "content/scenes/MainMenuScene.h"
#include "content/scenes/TestYardScene.h"
#include "content/templates/CarTemplates.h"
#include "content/templates/CrowdTemplates.h"
#include "content/templates/PickupTemplates.h"
#include "content/templates/PlayerTemplates.h"
#include "engine/core/SceneRegistry.h"

namespace content {

void RegisterContent() {
    RegisterPlayerTemplates();
    RegisterCrowdTemplates();
    RegisterCarTemplates();
    RegisterPickupTemplates();
    engine::SceneRegistry::Register(MainMenuScene, "MainMenu", BuildMainMenuScene);
    engine::SceneRegistry::Register(CityScene, "City", BuildCityScene);
    engine::SceneRegistry::Register(TestYardScene, "TestYard", BuildTestYardScene);
}

} // namespace content
