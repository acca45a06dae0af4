/*
 * Ends the protest from the physics step: the countdown moves first, the label then shows the
 * count that AiBase::Dead has lowered, and Finish is reached when either runs out.
 */
#include "core/quests/StopTheProtestManager.h"

#include <string>

#include "core/SceneSingleton.h"
#include "enemies/AiBase.h"
#include "engine/core/Engine.h"

void StopTheProtestManager::OnCreate() { RegisterSceneSingleton(instance, *this); }

void StopTheProtestManager::OnPhysicsStep() {
    CountDown();
    if (engine::Text* text = enemiesLeftText.Get()) text->text = std::to_string(enemiesLeft);
    // Several deaths in one step can take the count below 0, hence the test for 0 or less.
    if ((minigameDuration <= 0.0f || enemiesLeft <= 0) && doOnce) Finish(nullptr, nullptr, DelayToReturn);
}

void StopTheProtestManager::CalculateEnemies() {
    totalEnemies = static_cast<int>(engine::Engine::Current().FindAll<AiBase>(true).size());
    enemiesLeft = totalEnemies;
}

void StopTheProtestManager::WireOperations(engine::Wiring& wiring) {
    MiniGameManager::WireOperations(wiring);
    wiring.Add("CalculateEnemies", this, &StopTheProtestManager::CalculateEnemies);
}
