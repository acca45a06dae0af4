/*
 * Writes the localized text of each key into the dropdown option at the same index, on the first
 * frame and at each controller refresh.
 */
#include "JsonMultiLanguage/UIDropdownMultiLanguage.h"

#include <algorithm>

#include "JsonMultiLanguage/MultiLanguageController.h"

void UIDropdownMultiLanguage::OnFirstFrame() { UpdateLanguage(); }

void UIDropdownMultiLanguage::UpdateLanguage() {
    engine::Dropdown* widget = dropdown.Get();
    MultiLanguageController* controller = MultiLanguageController::Instance();
    if (!widget || !controller) return;
    // The shorter list sets the bound: 3 options with 5 keys relabel 3.
    const std::size_t keyed = std::min(widget->options.size(), textKeys.size());
    for (std::size_t i = 0; i < keyed; ++i) widget->options[i].text = controller->LocalizeText(textKeys[i]);
    widget->RefreshShownValue();
}
