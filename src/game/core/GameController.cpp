#include "core/GameController.h"

#include <algorithm>

#include "core/GlobalVariables.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "core/SceneSingleton.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "online/FirebaseCloudFirestoreManager.h"
#include "player/PlayerBehaviour.h"
#include "player/PlayerEvolutions.h"
#include "ui/GameUIManager.h"

namespace {
constexpr const char* DeviceBestKey = "HPPoints";
constexpr int CloudBestThreshold = 50000;
} // namespace

void GameController::OnCreate() {
    RegisterSceneSingleton(instance, *this);
}

void GameController::OnPhysicsStep() {
    const float t = std::clamp(engine::Time::DeltaTime() * 5.0f, 0.0f, 1.0f);
    evolutionLerpValue += (evolutionBarValue - evolutionLerpValue) * t;
    if (GameUIManager* hud = GameUIManager::Instance()) hud->SetEvolutionBarValue(evolutionLerpValue);
}

void GameController::ManagePoints(int points) { GlobalVariables::Score += points; }

void GameController::ManageLife(int life) { GlobalVariables::Life += life; }

void GameController::ManageEvolutionBar(int value) {
    GlobalVariables::EvolutionPointsCounter += value;
    // The evolution ladder sets the capacity before any point can change; until then the bar stays empty.
    const int capacity = GlobalVariables::EvolutionBarCapacity;
    evolutionBarValue = capacity > 0 ? static_cast<float>(GlobalVariables::EvolutionPointsCounter) / static_cast<float>(capacity)
                                     : 0.0f;
}

void GameController::SetGameOver() {
    const int score = GlobalVariables::Score;
    const int deviceBest = engine::Prefs::GetInt(DeviceBestKey, 0);
    engine::Log::Info("GAME OVER-> Old Score: " + std::to_string(deviceBest) + " Current Score: " + std::to_string(score));
    GlobalVariables::GameOver = true;

    FirebaseCloudFirestoreManager* cloud = FirebaseCloudFirestoreManager::Instance();
    if (score < CloudBestThreshold) {
        SaveCoins();
    } else {
        // The answer of this read comes later; the comparison uses the copy as it stands now.
        int cloudBest = 0;
        if (cloud) {
            cloud->GetUserData();
            cloudBest = cloud->CurrentUserData().HPPoints;
        }
        SaveCoins();
        if (cloud && cloudBest < score) cloud->SetHPPoints();
    }
    // The device best never goes down, and any run that beats it becomes it, whatever the
    // cloud rule above decided.
    if (engine::Prefs::GetInt(DeviceBestKey, 0) < score) {
        engine::Prefs::SetInt(DeviceBestKey, score);
        engine::Prefs::Save();
    }

    if (GameUIManager* hud = GameUIManager::Instance()) hud->SetGameOverObjects();
    GlobalVariables::RestarVariables();
}

void GameController::SaveCoins() const {
    if (FirebaseCloudFirestoreManager* cloud = FirebaseCloudFirestoreManager::Instance())
        cloud->SetMoney(GlobalVariables::Score / 100);
}

void GameController::TestGameOver() {
    GlobalVariables::Score = 1000;
    SetGameOver();
}

void GameController::IncreaseEvolutionPoints() {
    // The threshold is the player's current form's; without a ladder there is none to stay below.
    PlayerBehaviour* hub = PlayerBehaviour::Instance();
    const PlayerEvolutions* ladder = hub ? hub->PlayerEvolutions() : nullptr;
    if (!ladder || GlobalVariables::EvolutionPointsCounter >= ladder->CurrentEvolution().ValueToIncreaseEvolution) return;
    ManageEvolutionBar(1);
}

void GameController::DecreaseEvolutionPoints() {
    if (GlobalVariables::EvolutionPointsCounter <= 0) return;
    ManageEvolutionBar(-1);
}

void GameController::WireOperations(engine::Wiring& wiring) {
    wiring.Add("TestGameOver", this, &GameController::TestGameOver);
    wiring.Add("IncreaseEvolutionPoints", this, &GameController::IncreaseEvolutionPoints);
    wiring.Add("DecreaseEvolutionPoints", this, &GameController::DecreaseEvolutionPoints);
}
