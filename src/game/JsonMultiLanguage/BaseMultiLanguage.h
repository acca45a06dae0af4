#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// Base of the localized texts: localizes its text widget at its first frame and at every
// refresh of the localization controller.
class BaseMultiLanguage : public engine::Component {
public:
    engine::Ref<engine::Text> text;

    void OnFirstFrame() override;
    virtual void UpdateLanguage() = 0;

    // Takes the text widget of its own object when none is set.
    void SetTextComponent();

protected:
    void WireOperations(engine::Wiring& wiring) override;
};
