#pragma once

#include <vector>

#include "core/GameOverObject.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"

class LoadingScreenBarSystem;

// The heads-up display of a game scene.
class GameUIManager : public engine::Component {
public:
    static GameUIManager* Instance() { return instance.Get(); }

    engine::Ref<engine::Joystick> moveJoystick;
    engine::Ref<engine::Joystick> rotateJoystick;
    engine::Ref<LoadingScreenBarSystem> loadingManager;
    std::vector<engine::Ref<engine::Image>> comboCooldownImages;
    std::vector<engine::Ref<engine::Image>> sprintCooldownImage;
    engine::Ref<engine::Image> evolutionBar;
    std::vector<GameOverObject> gameOverObjects;

    engine::Joystick* MoveJoystick() const { return moveJoystick.Get(); }
    engine::Joystick* RotateJoystick() const { return rotateJoystick.Get(); }
    LoadingScreenBarSystem* LoadingManager() const { return loadingManager.Get(); }
    const std::vector<engine::Ref<engine::Image>>& ComboCooldownImages() const { return comboCooldownImages; }
    const std::vector<engine::Ref<engine::Image>>& SprintCooldownImages() const { return sprintCooldownImage; }

    void OnCreate() override;

    // Sets the evolution bar's fill when 0 <= value <= 1; any other value leaves it unchanged.
    void SetEvolutionBarValue(float value);
    // Frees the cursor, then sets each game-over object, in order, to its state.
    void SetGameOverObjects();

private:
    static inline engine::Ref<GameUIManager> instance;
};
