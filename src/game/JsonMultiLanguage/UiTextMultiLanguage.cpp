/*
 * Pulls the text for its key from the registered controller, whose refresh calls this through the
 * BaseMultiLanguage interface.
 */
#include "JsonMultiLanguage/UiTextMultiLanguage.h"

#include "JsonMultiLanguage/MultiLanguageController.h"

void UiTextMultiLanguage::UpdateLanguage() {
    engine::Text* widget = text.Get();
    MultiLanguageController* controller = MultiLanguageController::Instance();
    if (!widget || textKey.empty() || !controller) return;
    widget->text = controller->LocalizeText(textKey);
}
