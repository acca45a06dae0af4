#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The controls-help panel. The game is played on touch controls, so showing the panel shows
// their help.
class InputInstructionsManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> standaloneInstructions;  // keyboard and gamepad help, left as the scene has it
    engine::Ref<engine::GameObject> mobileInstructions;
    engine::Ref<engine::GameObject> instructions;            // the help chosen

    void OnEnable() override;
};
