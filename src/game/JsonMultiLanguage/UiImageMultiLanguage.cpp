/*
 * Holds the key and widget that the controller's sprite refresh reads; the lookup and the
 * assignment happen there, not here.
 */
#include "JsonMultiLanguage/UiImageMultiLanguage.h"

#include "JsonMultiLanguage/MultiLanguageController.h"
#include "engine/core/GameObject.h"

void UiImageMultiLanguage::OnFirstFrame() { SetTextComponent(); }

void UiImageMultiLanguage::UpdateLanguage() {
    if (MultiLanguageController* controller = MultiLanguageController::Instance())
        controller->UpdateAllLanguageComponents();
}

void UiImageMultiLanguage::SetTextComponent() {
    // A widget set in the scene wins. Until one is set, the controller's sprite refresh skips this
    // component.
    if (!image) image = GetComponent<engine::Image>();
}

void UiImageMultiLanguage::WireOperations(engine::Wiring& wiring) {
    wiring.Add("UpdateLanguage", this, &UiImageMultiLanguage::UpdateLanguage);
    wiring.Add("SetTextComponent", this, &UiImageMultiLanguage::SetTextComponent);
}
