#include "ui/GameUIManager.h"

#include "engine/Cursor.h"
#include "core/SceneSingleton.h"
#include "engine/core/Engine.h"

void GameUIManager::OnCreate() {
    RegisterSceneSingleton(instance, *this);
}

void GameUIManager::SetEvolutionBarValue(float value) {
    // Written so that not-a-number fails both tests.
    if (!(value >= 0.0f && value <= 1.0f)) return;
    if (evolutionBar) evolutionBar->SetFillAmount(value);
}

void GameUIManager::SetGameOverObjects() {
    engine::Cursor::SetVisible(true);
    engine::Cursor::SetLockState(engine::CursorLockMode::None);
    for (const GameOverObject& entry : gameOverObjects)
        if (entry.ObjectToManage) entry.ObjectToManage->SetActive(entry.status);
}
