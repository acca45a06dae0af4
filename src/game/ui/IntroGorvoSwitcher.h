#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// A decoration of the main menu: switches on one of the character variants, drawn at random
// from all but the last (the draw's upper bound is the last index, excluded); a list of one
// shows its only variant, an empty list none. The others stay as the scene has them.
class IntroGorvoSwitcher : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> gorvoList;
    int randomInt = 0;

    void OnFirstFrame() override;
};
