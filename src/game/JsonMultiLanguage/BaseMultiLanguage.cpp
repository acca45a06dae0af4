/*
 * Starts localization at the first frame by calling the derived class's UpdateLanguage, without
 * looking up the text widget first.
 */
#include "JsonMultiLanguage/BaseMultiLanguage.h"

#include "engine/core/GameObject.h"

void BaseMultiLanguage::OnFirstFrame() { UpdateLanguage(); }

void BaseMultiLanguage::SetTextComponent() {
    if (!text) text = GetComponent<engine::Text>();
}

void BaseMultiLanguage::WireOperations(engine::Wiring& wiring) {
    wiring.Add("SetTextComponent", this, &BaseMultiLanguage::SetTextComponent);
}
