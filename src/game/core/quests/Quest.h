#pragma once

#include <string>

#include "core/quests/ObjectType.h"

// One timed quest of a quest list: bring down or collect `RequiredObjetives` objects of one
// kind within `TimeToComplete` seconds for `Reward` points. The record lives in its list and
// is changed in place while its quest runs.
struct Quest {
    std::string Description = "Quest description";
    int TimeToComplete = 30;  // seconds
    int Reward = 2500;        // points
    ::ObjectType ObjectType = ::ObjectType::ElMouse;
    int RequiredObjetives = 5;  // 1..10 in the editor
    // Run-time values.
    int RemainingTime = 30;  // whole seconds
    int CurrentObjetivesReached = 0;

    bool ObjetivesReached() const { return CurrentObjetivesReached >= RequiredObjetives; }
};
