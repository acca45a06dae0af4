/*
 * Connects the in-game screen with the rules and the player in both directions. Each physics step
 * copies score and life from GlobalVariables into the texts and the life bar, while quest,
 * mini-game and evolution values are pushed in through setters. Button operations go the other
 * way, to the player's components through PlayerBehaviour, and are mostly refused during an
 * evolution. Pausing, restarting and leaving share the time scale and GameIsPlaying, so a path
 * that stops time must be matched by one that restores it.
 */
#include "ui/GameUIManager.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "core/GameController.h"
#include "core/GlobalVariables.h"
#include "core/LoadingScreenBarSystem.h"
#include "core/SceneSingleton.h"
#include "engine/Cursor.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/SelectionService.h"
#include "player/PlayerActions.h"
#include "player/PlayerBehaviour.h"
#include "player/PlayerEvolutions.h"

namespace {

// Replaces both the maximum and the current life when UseMoreLife is set.
constexpr int MoreLife = 150;
constexpr int MainMenuScene = 0;

// Scene references may be empty; SetText and SetShown pass over them, so a scene can leave out
// parts of the interface.
void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

std::string PercentText(int value) { return std::to_string(value) + "%"; }

// Looked up at every press rather than kept, and null while there is no player or it has no
// actions component.
PlayerActions* Actions() {
    PlayerBehaviour* hub = PlayerBehaviour::Instance();
    return hub ? hub->PlayerActions() : nullptr;
}

} // namespace

void GameUIManager::OnCreate() {
    RegisterSceneSingleton(instance, *this);
    SetShown(mobileInputs, true);
    SetShown(pcIndicators, false);
}

void GameUIManager::OnFirstFrame() {
    SetShown(evolutionButton, false);
    SetShown(questContainer, false);
    if (evolutionBar) evolutionBar->SetFillAmount(0.0f);
    if (GlobalVariables::UseMoreLife) {
        GlobalVariables::MaxLife = MoreLife;
        GlobalVariables::Life = MoreLife;
        SetText(lifeText, PercentText(MoreLife));
    }
}

// Runs only while GameIsPlaying is false, as it is in the pause menu, so that the menu keeps a
// selected control; during play the selection is left alone.
void GameUIManager::OnFrame() {
    if (GlobalVariables::GameIsPlaying) return;
    if (engine::SelectionService* selection = engine::SelectionService::Current())
        selection->KeepSelected(lastSelectedObject);
}

void GameUIManager::OnPhysicsStep() {
    const int life = GlobalVariables::Life;
    SetText(scoreText, std::to_string(GlobalVariables::Score));
    SetText(lifeText, PercentText(life));
    if (lifeBar) {
        // A fixed divisor: extra life above 100 keeps the bar full rather than rescaling it.
        const float target = static_cast<float>(life) / 100.0f;
        // Moves the bar by a share of the remaining gap: a step of 0.02 gives t = 0.1, so a bar at
        // 1.0 with target 0.5 goes to 0.95. The clamp stops a long step from overshooting the
        // target.
        const float t = std::clamp(engine::Time::DeltaTime() * 5.0f, 0.0f, 1.0f);
        const float fill = lifeBar->fillAmount();
        lifeBar->SetFillAmount(fill + (target - fill) * t);
        // Chosen from the life itself, not from the gliding fill, so the picture changes at once:
        // 70 still has the normal bar, 69 the middle one and 39 the low one.
        lifeBar->sprite = life >= 100 ? fullBarTexture
                        : life >= 70  ? normalBarTexture
                        : life >= 40  ? middleBarTexture
                                      : lowBarTexture;
    }
    // Must come after the life text above, which would otherwise overwrite the 0%.
    if (GlobalVariables::GameOver) SetText(lifeText, PercentText(0));
}

// Quest and mini-game panels exclude each other: this shows one and hides the other, and
// SetMiniGameUIValues does the reverse. The time appears as a plain number of seconds until
// SetQuestUIRemainingTime rewrites it as a clock.
void GameUIManager::SetQuestUIValues(int remainingTime, int currentObjetives, int totalObjetives,
                                     const std::string& description, int reward) {
    SetShown(questContainer, true);
    SetShown(miniGameContainer, false);
    SetText(questRemainingTimeText, std::to_string(remainingTime));
    SetText(currentObjetivesReachedText, std::to_string(currentObjetives));
    SetText(requiredObjetivesText, std::to_string(totalObjetives));
    SetText(questDescriptionText, description);
    SetText(rewardText, std::to_string(reward));
}

// Updates the reached count alone, without showing or hiding a panel.
void GameUIManager::SetQuestUIValues(int currentObjetives) {
    engine::Log::Info("currentObjetives " + std::to_string(currentObjetives));
    SetText(currentObjetivesReachedText, std::to_string(currentObjetives));
}

// Builds a full clock text first and then cuts it: 125 seconds become "00:02:05" and the result is
// "02:05".
std::string GameUIManager::RemainingTimeText(std::chrono::seconds duration) {
    const std::int64_t total = duration.count();
    // Negated as an unsigned number, because negating the smallest signed value would overflow.
    const std::uint64_t magnitude = total < 0 ? 0 - static_cast<std::uint64_t>(total) : static_cast<std::uint64_t>(total);
    const std::uint64_t days = magnitude / 86400;
    const unsigned hours = static_cast<unsigned>(magnitude / 3600 % 24);
    const unsigned minutes = static_cast<unsigned>(magnitude / 60 % 60);
    const unsigned seconds = static_cast<unsigned>(magnitude % 60);

    std::string text = total < 0 ? "-" : "";
    if (days > 0) text += std::to_string(days) + ".";
    // Hours stay below 24, minutes and seconds below 60, so the text needs eight characters and
    // its terminator.
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02u:%02u:%02u", hours, minutes, seconds);
    text += clock;
    // Dropping the leading "hh:" leaves minutes:seconds below an hour.
    return text.substr(3);
}

// Writes to both panels' time texts, so the caller need not know which one is showing.
void GameUIManager::SetQuestUIRemainingTime(int remainingTime) {
    timeSpan = std::chrono::seconds(remainingTime);
    const std::string text = RemainingTimeText(timeSpan);
    SetText(questRemainingTimeText, text);
    SetText(miniGameRemainingTimeText, text);
}

void GameUIManager::SetMiniGameUIValues(int remainingTime, const std::string& name) {
    SetShown(questContainer, false);
    SetShown(miniGameContainer, true);
    SetText(miniGameNameText, name);
    SetText(miniGameRemainingTimeText, std::to_string(remainingTime));
}

void GameUIManager::SetQuestContainerStatus(bool status) { SetShown(questContainer, status); }

void GameUIManager::SetMiniGameContainerStatus(bool status) { SetShown(miniGameContainer, status); }

void GameUIManager::SetEvolutionBarValue(float value) {
    // Written so that not-a-number fails both tests.
    if (!(value >= 0.0f && value <= 1.0f)) return;
    if (evolutionBar) evolutionBar->SetFillAmount(value);
}

void GameUIManager::SetEvolutionButtonStatus(bool status) { SetShown(evolutionButton, status); }

// The cursor is freed so that the panel can be used with the mouse. Each entry carries its own
// wanted state, so one list can both show and hide objects; RestartLevel applies the opposite
// states.
void GameUIManager::SetGameOverObjects() {
    engine::Cursor::SetVisible(true);
    engine::Cursor::SetLockState(engine::CursorLockMode::None);
    for (const GameOverObject& entry : gameOverObjects) SetShown(entry.ObjectToManage, entry.status);
}

// Like the other action buttons below, does nothing while an evolution runs or when there is no
// player to act.
void GameUIManager::Attack() {
    if (GlobalVariables::IsEvolving) return;
    if (PlayerActions* actions = Actions()) actions->Attack();
}

void GameUIManager::Roll() {
    if (GlobalVariables::IsEvolving) return;
    if (PlayerActions* actions = Actions()) actions->Roll();
}

void GameUIManager::Jump() {
    if (GlobalVariables::IsEvolving) return;
    if (PlayerActions* actions = Actions()) actions->Jump();
}

void GameUIManager::Combo() {
    if (GlobalVariables::IsEvolving) return;
    if (PlayerActions* actions = Actions()) actions->Combo();
}

void GameUIManager::Dance() {
    if (GlobalVariables::IsEvolving) return;
    if (PlayerActions* actions = Actions()) actions->Dance();
}

// Goes to the player's PlayerEvolutions component, not to PlayerActions; the guard keeps a second
// press from starting another evolution during the first.
void GameUIManager::Evolution() {
    if (GlobalVariables::IsEvolving) return;
    PlayerBehaviour* hub = PlayerBehaviour::Instance();
    if (PlayerEvolutions* ladder = hub ? hub->PlayerEvolutions() : nullptr) ladder->Evolution();
}

void GameUIManager::Sprint(bool status) {
    // Sprint is held across an evolution, so it is not refused.
    if (PlayerBehaviour* hub = PlayerBehaviour::Instance()) hub->SetDoSprint(status);
}

void GameUIManager::PauseManager() {
    engine::Log::Info(std::string("Pause Pause ") + (GlobalVariables::GameOver ? "True" : "False"));
    // The game-over panel owns the screen; and without a pause menu there is no state to toggle.
    if (GlobalVariables::GameOver || !pauseMenu) return;
    // The menu's own active state is the pause state, so one operation serves both the pause and
    // the resume button.
    if (!pauseMenu->activeSelf()) {
        engine::Cursor::SetVisible(true);
        engine::Cursor::SetLockState(engine::CursorLockMode::None);
        pauseMenu->SetActive(true);
        if (engine::SelectionService* selection = engine::SelectionService::Current())
            selection->SetSelectedGameObject(resumeButtonSelectable.Get());
        engine::Time::SetTimeScale(0.0f);
        // Also lets OnFrame begin to keep the menu's selection.
        GlobalVariables::GameIsPlaying = false;
    } else {
        pauseMenu->SetActive(false);
        engine::Time::SetTimeScale(1.0f);
        GlobalVariables::GameIsPlaying = true;
    }
}

void GameUIManager::LoadMainMenu() {
    // The game over saves the run's coins and best score before the scene goes.
    if (GameController* rules = GameController::Instance()) rules->SetGameOver();
    // The pause menu leaves the time scale at 0, and without this reset it would still be 0 when
    // the next scene starts.
    engine::Time::SetTimeScale(1.0f);
    if (LoadingScreenBarSystem* loader = loadingManager.Get()) loader->loadingScreen(MainMenuScene);
}

// Resets the run's globals, puts the game-over objects back and loads the active scene again by
// its own index, so it works in whichever scene it is called. Unlike LoadMainMenu it does not go
// through SetGameOver.
void GameUIManager::RestartLevel() {
    GlobalVariables::RestarVariables();
    for (const GameOverObject& entry : gameOverObjects) SetShown(entry.ObjectToManage, !entry.status);
    engine::Time::SetTimeScale(1.0f);
    if (LoadingScreenBarSystem* loader = loadingManager.Get())
        loader->loadingScreen(engine::Engine::Current().ActiveScene().buildIndex());
}

void GameUIManager::CloseGame() { engine::Engine::Current().RequestQuit(); }

// Only the button operations get names; the panel setters are left out and need a direct call.
void GameUIManager::WireOperations(engine::Wiring& wiring) {
    wiring.Add("Attack", this, &GameUIManager::Attack);
    wiring.Add("Roll", this, &GameUIManager::Roll);
    wiring.Add("Jump", this, &GameUIManager::Jump);
    wiring.Add("Combo", this, &GameUIManager::Combo);
    wiring.Add("Dance", this, &GameUIManager::Dance);
    wiring.Add("Evolution", this, &GameUIManager::Evolution);
    wiring.Add("Sprint", this, &GameUIManager::Sprint);
    wiring.Add("PauseManager", this, &GameUIManager::PauseManager);
    wiring.Add("LoadMainMenu", this, &GameUIManager::LoadMainMenu);
    wiring.Add("RestartLevel", this, &GameUIManager::RestartLevel);
    wiring.Add("CloseGame", this, &GameUIManager::CloseGame);
}
