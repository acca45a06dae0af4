#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// One entry of the HUD's game-over list: an object and the active state it takes when the run
// ends (a restart gives it the opposite state).
struct GameOverObject {
    engine::Ref<engine::GameObject> ObjectToManage;
    bool status = false;
};
