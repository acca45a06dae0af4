#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AiBase;

// On the trigger of an enemy's weapon: an armed melee swing that reaches a "Player" collider
// while the player is not attacking costs the player one hit, and uses up the swing.
class PlayerHitDetector : public engine::Component {
public:
    engine::Ref<AiBase> aiBase;  // the enemy that owns the weapon

    void OnTriggerEnter(engine::Collider& other) override;
};
