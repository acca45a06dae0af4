#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"

// A dropdown whose option captions are localized: one key per option, in option order.
// Options beyond the keys keep their captions.
class UIDropdownMultiLanguage : public engine::Component {
public:
    std::vector<std::string> textKeys;
    engine::Ref<engine::Dropdown> dropdown;

    void OnFirstFrame() override;
    // Relabels the keyed options, then refreshes the shown caption. Without a controller it
    // leaves the dropdown as it is.
    void UpdateLanguage();
};
