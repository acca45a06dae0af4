#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "enemies/EnemyStates.h"

namespace engine {
class Animator;
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine
class AIPathToFollow;
class PlayerBehaviour;

// One crowd enemy's tuning (scene or template data) and its run-time state. The enemy owns it;
// its weapon, the near-enemy detector, the spawner and the mini-games read and write it.
struct AIAttributes {
    float WalkSpeed = 1.0f;     // agent speed on patrol; half of it in melee
    float RunSpeed = 1.5f;      // chasing and fleeing
    float CurrentSpeed = 0.0f;  // the speed a state action last gave the agent
    std::int32_t Life = 100;    // may go below 0
    std::int32_t InitialLifeValue = 0;  // Life at the first frame: the life bar's full value
    float AttackMode = 0.5f;    // blend sent to the "AttackMode" parameter
    bool IsBeingHitted = false;
    bool IsHitting = false;     // the melee swing is armed
    bool IsDead = false;
    bool CanFollowPath = true;
    bool CanEscape = false;
    bool CanAttack = true;
    bool UseGlobalAttackStatus = true;  // attacks only once the crowd has turned aggressive
    bool CanFollowPlayer = true;        // kept for the scene data; nothing reads it
    bool DestroyWithDistance = true;    // dies unpaid beyond 120 units from the player
    engine::Ref<engine::Animator> AIAnimator;
    engine::Ref<engine::Rigidbody> AIRigidbody;  // kept for the scene data; nothing reads it
    engine::Ref<engine::Collider> AICollider;
    EnemyStates CurrentState = EnemyStates::Idle;
    EnemyStates LastState = EnemyStates::RangeAttack;
    engine::Template ThrowObject;
    engine::Template HitParticlesObject;
    engine::Ref<engine::Transform> HandTransform;
    engine::Ref<AIPathToFollow> PathToFollow;
    engine::Ref<PlayerBehaviour> Target;
    float MaxDistanceToMeleeAttack = 0.7f;
    float MaxDistanceToRangeAttack = 5.0f;
    float DistanceToStartFollow = 10.0f;
    float DistanceToStopFollow = 15.0f;
    float TimeToFollowPath = 3.0f;  // seconds of idling before the patrol starts
    float CurrentTimeInIdle = 0.0f;
    float DistanceToPlayer = 0.0f;
    std::int32_t LifeToStartEscape = 10;
    std::int32_t DamageFactor = 50;  // life lost per hit taken
    bool EscapeEnded = false;
    bool Attacktatus = false;  // may attack this frame
    engine::Ref<engine::Transform> currentPath;  // the route point walked to
    std::int32_t currentIndex = 0;

    engine::Transform* CurrentPath() const { return currentPath.Get(); }
    void SetCurrentPath(engine::Ref<engine::Transform> value) { currentPath = value; }
    std::int32_t CurrentIndex() const { return currentIndex; }
    void SetCurrentIndex(std::int32_t value) { currentIndex = value; }
};
