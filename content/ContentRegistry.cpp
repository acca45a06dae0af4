#include "content/ContentRegistry.h"

#include "content/scenes/CityScene.h"
#include "content/scenes/CoinDefenceScene.h"
#include "content/scenes/InterrogationScene.h"
#include "content/scenes/MainMenuScene.h"
#include "content/scenes/ProtestScene.h"
#include "content/scenes/RaceScene.h"
#include "content/scenes/TestYardScene.h"
#include "content/templates/CarTemplates.h"
#include "content/templates/CrowdTemplates.h"
#include "content/templates/PickupTemplates.h"
#include "content/templates/PlayerTemplates.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/core/SceneRegistry.h"
#include "ui/UIPanelAnimatorBehaviour.h"

namespace content {

void RegisterContent() {
    RegisterPlayerTemplates();
    RegisterCrowdTemplates();
    RegisterCarTemplates();
    RegisterPickupTemplates();
    engine::StateBehaviour::Register<UIPanelAnimatorBehaviour>("UIPanelAnimatorBehaviour");
    engine::SceneRegistry::Register(MainMenuScene, "MainMenu", BuildMainMenuScene);
    engine::SceneRegistry::Register(CityScene, "City", BuildCityScene);
    engine::SceneRegistry::Register(RaceScene, "Race", BuildRaceScene);
    engine::SceneRegistry::Register(CoinDefenceScene, "CoinDefence", BuildCoinDefenceScene);
    engine::SceneRegistry::Register(ProtestScene, "Protest", BuildProtestScene);
    engine::SceneRegistry::Register(InterrogationScene, "Interrogation", BuildInterrogationScene);
    engine::SceneRegistry::Register(TestYardScene, "TestYard", BuildTestYardScene);
}

} // namespace content
