#pragma once

#include <vector>

#include "core/quests/MiniGame.h"
#include "engine/core/Ref.h"

// A settings asset listing mini-game entrances; nothing reads it.
struct MiniGameList {
    std::vector<engine::Ref<MiniGame>> List;
};
