#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

// The images over a crowd enemy.
struct AIUI {
    engine::Ref<engine::Image> DialogImage;  // shown while the voice plays
    engine::Ref<engine::Image> LifeImage;    // filled by the smoothed life
    engine::Ref<engine::GameObject> QuestIndicator;  // shown while the enemy is a quest target
    float LifeValue = 0.0f;                  // the smoothed life the bar shows
};
