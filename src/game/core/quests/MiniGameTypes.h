#pragma once

// The mini-game kinds; declared for the scenes, used nowhere.
enum class MiniGameTypes {
    BossPig = 0,
    CatchBribery = 1,
    DefendBribery = 2,
    ProtestSmash = 3,
};
