#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/CharacterController.h"

// On a trigger volume around the player: while the player attacks next to an enemy (an
// "Enemy"-tagged collider that is a direct child of the enemy's object), it turns the player
// toward it and slides the player up to it, at most once every coolDown seconds. The player's
// body is off during the slide, so the slide passes through colliders.
class NearEnemyDetector : public engine::Component {
public:
    engine::Ref<engine::CharacterController> character;  // the player's body
    float distanceToStop = 0.5f;  // units
    float coolDown = 2.0f;        // seconds from the end of one approach to the start of the next
    bool isDoingLerp = false;     // an approach runs
    float currentTime = 0.0f;     // since the last approach ended
    bool endCoroutine = false;    // the running approach has lost its target

    void OnPhysicsStep() override;
    void OnTriggerStay(engine::Collider& other) override;

private:
    engine::Routine Approach();

    engine::Ref<engine::GameObject> target;
    float currentDistance = 0.0f;
};
