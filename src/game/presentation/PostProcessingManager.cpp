/*
 * Swaps two look objects so that turning one on turns the other off, and registers itself as the
 * scene's instance on creation.
 */
#include "presentation/PostProcessingManager.h"

#include "core/GlobalVariables.h"
#include "core/SceneSingleton.h"

void PostProcessingManager::OnCreate() { RegisterSceneSingleton(instance, *this); }

void PostProcessingManager::OnFirstFrame() {
    // The setting is read only here.
    if (!GlobalVariables::PostProcessingStatus) gameObject().SetActive(false);
}

void PostProcessingManager::SetHighStatus(bool status) {
    if (normalPP) normalPP->SetActive(!status);
    if (highPP) highPP->SetActive(status);
}
