#pragma once

#include <string>

#include "JsonMultiLanguage/BaseMultiLanguage.h"

// A text widget that shows the localized text of `textKey`.
class UiTextMultiLanguage : public BaseMultiLanguage {
public:
    std::string textKey;

    // Without a widget, a key or a controller it leaves the widget as it is.
    void UpdateLanguage() override;
};
