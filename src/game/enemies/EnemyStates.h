#pragma once

#include <cstdint>

// The eight states of a crowd enemy; each change fires the entry trigger named beside it.
enum class EnemyStates : std::int32_t {
    RangeAttack = 0,  // "Attack"
    MeleeAttack = 1,  // "Attack"
    Idle = 2,         // "Move"
    FollowEnemy = 3,  // "Move"
    Escape = 4,       // "Move"
    FollowPath = 5,   // "Move"
    Hit = 6,          // "Hit"
    Dead = 7,         // "Die"
};
