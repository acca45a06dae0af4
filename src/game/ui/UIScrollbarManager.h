#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Scrollbar.h"

class ConfigurationPanelManager;

// Hands the resolution list's scrollbar (the one on its own object) to the options panel.
class UIScrollbarManager : public engine::Component {
public:
    engine::Ref<ConfigurationPanelManager> configurationPanelManager;
    engine::Ref<engine::Scrollbar> scrollbar;

    void OnCreate() override;
};
