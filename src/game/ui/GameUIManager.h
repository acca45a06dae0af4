#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/GameOverObject.h"
#include "engine/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"

class LoadingScreenBarSystem;

// The heads-up display of a game scene: shows the run, turns the on-screen controls into player
// actions, pauses and resumes, applies the game-over objects, leaves for the menu or restarts,
// and keeps a control selected while the game is not running. Every element is a scene object.
class GameUIManager : public engine::Component {
public:
    static GameUIManager* Instance() { return instance.Get(); }

    engine::Ref<engine::GameObject> mobileInputs;  // switched on at creation
    engine::Ref<engine::GameObject> pcIndicators;  // switched off at creation
    engine::Ref<engine::Joystick> moveJoystick;
    engine::Ref<engine::Joystick> rotateJoystick;
    engine::Ref<LoadingScreenBarSystem> loadingManager;
    engine::Ref<engine::Button> rollButton;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Text> lifeText;
    engine::Ref<engine::Image> lifeBar;
    std::shared_ptr<const engine::Sprite> fullBarTexture;
    std::shared_ptr<const engine::Sprite> normalBarTexture;
    std::shared_ptr<const engine::Sprite> middleBarTexture;
    std::shared_ptr<const engine::Sprite> lowBarTexture;
    std::vector<engine::Ref<engine::Image>> comboCooldownImages;
    std::vector<engine::Ref<engine::Image>> sprintCooldownImage;
    engine::Ref<engine::GameObject> evolutionButton;
    engine::Ref<engine::Image> evolutionBar;
    engine::Ref<engine::GameObject> questContainer;
    engine::Ref<engine::Text> questRemainingTimeText;
    engine::Ref<engine::Text> currentObjetivesReachedText;
    engine::Ref<engine::Text> requiredObjetivesText;
    engine::Ref<engine::Text> questDescriptionText;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::GameObject> miniGameContainer;
    engine::Ref<engine::Text> miniGameRemainingTimeText;
    engine::Ref<engine::Text> miniGameNameText;
    engine::Ref<engine::GameObject> pauseMenu;
    engine::Ref<engine::GameObject> resumeButtonSelectable;  // focused when the game pauses
    std::vector<GameOverObject> gameOverObjects;
    std::chrono::seconds timeSpan{0};                        // the last remaining time written
    engine::Ref<engine::GameObject> lastSelectedObject;      // remembered while the game is not running

    engine::Joystick* MoveJoystick() const { return moveJoystick.Get(); }
    void SetMoveJoystick(engine::Ref<engine::Joystick> value) { moveJoystick = value; }
    engine::Joystick* RotateJoystick() const { return rotateJoystick.Get(); }
    void SetRotateJoystick(engine::Ref<engine::Joystick> value) { rotateJoystick = value; }
    LoadingScreenBarSystem* LoadingManager() const { return loadingManager.Get(); }
    void SetLoadingManager(engine::Ref<LoadingScreenBarSystem> value) { loadingManager = value; }
    engine::Text* ScoreText() const { return scoreText.Get(); }
    void SetScoreText(engine::Ref<engine::Text> value) { scoreText = value; }
    engine::Text* LifeText() const { return lifeText.Get(); }
    void SetLifeText(engine::Ref<engine::Text> value) { lifeText = value; }
    engine::Button* RollButton() const { return rollButton.Get(); }
    void SetRollButton(engine::Ref<engine::Button> value) { rollButton = value; }
    const std::vector<engine::Ref<engine::Image>>& SprintCooldownImages() const { return sprintCooldownImage; }
    void SetSprintCooldownImages(std::vector<engine::Ref<engine::Image>> value) { sprintCooldownImage = std::move(value); }
    const std::vector<engine::Ref<engine::Image>>& ComboCooldownImages() const { return comboCooldownImages; }
    void SetComboCooldownImages(std::vector<engine::Ref<engine::Image>> value) { comboCooldownImages = std::move(value); }

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    // Shows the quest panel (hiding the mini-game panel) with its five values.
    void SetQuestUIValues(int remainingTime, int currentObjetives, int totalObjetives, const std::string& description,
                          int reward);
    // Updates the objectives reached.
    void SetQuestUIValues(int currentObjetives);
    // Writes the remaining time as minutes:seconds (below an hour) into the quest and mini-game texts.
    void SetQuestUIRemainingTime(int remainingTime);
    // Shows the mini-game panel (hiding the quest panel) with its name and remaining time.
    void SetMiniGameUIValues(int remainingTime, const std::string& name);
    void SetQuestContainerStatus(bool status);
    void SetMiniGameContainerStatus(bool status);
    // Sets the evolution bar's fill when 0 <= value <= 1; any other value leaves it unchanged.
    void SetEvolutionBarValue(float value);
    void SetEvolutionButtonStatus(bool status);
    // Frees the cursor, then sets each game-over object, in order, to its state.
    void SetGameOverObjects();

    // The HUD's controls. The action buttons do nothing while the player evolves; sprint always applies.
    void Attack();
    void Roll();
    void Jump();
    void Combo();
    void Dance();
    void Evolution();
    void Sprint(bool status);
    void PauseManager();
    void LoadMainMenu();
    void RestartLevel();
    void CloseGame();

    // The standard duration text (hh:mm:ss, "d." ahead from a day on) without its first three characters.
    static std::string RemainingTimeText(std::chrono::seconds duration);

protected:
    void WireOperations(engine::Wiring& wiring) override;

private:
    static inline engine::Ref<GameUIManager> instance;
};
