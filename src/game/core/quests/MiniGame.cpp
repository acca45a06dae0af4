/*
 * Turns the first trigger entry by an object on playerLayer into a scene load through the HUD's
 * loader.
 */
#include "core/quests/MiniGame.h"

#include "core/LoadingScreenBarSystem.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "ui/GameUIManager.h"

void MiniGame::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().layer() != playerLayer || !doOnce) return;
    // Cleared before the load is requested, so a further entry returns at the check above.
    doOnce = false;
    GameUIManager* hud = GameUIManager::Instance();
    if (LoadingScreenBarSystem* loader = hud ? hud->LoadingManager() : nullptr) loader->loadingScreen(sceneToLoad);
}
