#pragma once

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "player/GorvoEvolutions.h"

// One stage of the evolution ladder, filled in the scene.
struct EvolutionParameters {
    GorvoEvolutions EvolutionName = GorvoEvolutions::Normal;
    engine::Ref<engine::GameObject> Model;   // shown only while the form is current
    engine::Ref<engine::GameObject> Weapon;  // put away while dancing
    std::shared_ptr<const engine::AudioClip> EvolutionClip;  // its length is the evolution's
    engine::Ref<engine::Animator> EvolutionAnimator;         // enabled only while the form is current
    int ScoreFactor = 0;
    int DamageFactor = 0;               // life lost per hit taken
    int ValueToIncreaseEvolution = 0;   // the next form starts here; also the bar's capacity
    int ValueToDecreaseEvolution = 0;   // the form falls back here
    float Pitch = 0.0f;                 // voice pitch, 0.8 to 1.2
};
