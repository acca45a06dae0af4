#pragma once

#include <string>
#include <utility>

#include "engine/core/Component.h"

// A mini-game's entrance in the city: a trigger, switched off until the quest giver gives it as
// a mini-game quest. The player's first entry loads the mini-game's scene through the HUD's
// loader; it does not look at the quest's state.
class MiniGame : public engine::Component {
public:
    std::string name_ES = "Nombre del Minijuego";
    std::string name_EN = "MiniGame Name";
    int timeToComplete = 180;  // seconds to reach it once given
    int sceneToLoad = 0;       // build index
    int playerLayer = 11;
    int RemainingTime = 30;    // whole seconds, written by the quest giver
    bool doOnce = true;        // the scene is loaded once

    const std::string& Name_ES() const { return name_ES; }
    void SetName_ES(std::string value) { name_ES = std::move(value); }
    const std::string& Name_EN() const { return name_EN; }
    void SetName_EN(std::string value) { name_EN = std::move(value); }
    int TimeToComplete() const { return timeToComplete; }
    void SetTimeToComplete(int value) { timeToComplete = value; }
    int SceneToLoad() const { return sceneToLoad; }
    void SetSceneToLoad(int value) { sceneToLoad = value; }

    void OnTriggerEnter(engine::Collider& other) override;
};
