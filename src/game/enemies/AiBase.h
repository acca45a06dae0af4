#pragma once

#include "core/quests/ObjectType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/navigation/NavAgent.h"
#include "enemies/AIAttributes.h"
#include "enemies/AISounds.h"
#include "enemies/AIUI.h"

class MoveThrowObject;

// A crowd enemy that walks on the ground: once per frame it picks one of eight states from its
// distance to the player, its life and the crowd's mood, and acts on it. It idles, walks its
// patrol route, chases, throws from a distance, swings up close, flees when nearly dead, reacts
// to hits and dies. The crowd is peaceful until the player lands a hit on any enemy; every
// enemy stands still while the player evolves, a cinematic plays or the game is over.
//
// Its object carries the agent, the state machine (triggers "Attack", "Move", "Hit", "Die";
// floats "Speed", "AttackMode", "HitMode"), the voice, the collider that receives the player's
// weapon and a weapon of its own. The clips call OnFinishHit, OnPlayerHit, OnSpawnThrowObject
// and OnThrowStartsMove by name on the object that holds the state machine.
class AiBase : public engine::Component {
public:
    ::ObjectType objectType = ::ObjectType::ElMouse;
    AIAttributes attributes;
    AISounds sounds;
    AIUI ui;
    engine::Ref<engine::NavAgent> navAgent;
    engine::Ref<engine::GameObject> throwObject;  // the object last created in the hand
    engine::Ref<::MoveThrowObject> moveThrowObject;
    bool doOnce = true;  // the enemy is frozen (or has not run yet)

    static constexpr float MaxDistanceToPlayer = 120.0f;  // farther, it dies unpaid
    static constexpr float TimeToDestroy = 3.0f;          // seconds a body stays

    ::ObjectType ObjectType() const { return objectType; }
    void SetObjectType(::ObjectType value) { objectType = value; }
    AIAttributes& Attributes() { return attributes; }
    const AIAttributes& Attributes() const { return attributes; }
    void SetAttributes(const AIAttributes& value) { attributes = value; }

    // The editor's reset: takes the agent of its own object.
    virtual void Reset();
    void OnFirstFrame() override;
    void OnFrame() override;
    // The player's weapon ("AttackObject") during a valid attack.
    void OnTriggerEnter(engine::Collider& other) override;

    // Clip events.
    virtual void OnFinishHit();
    // The state actions.
    virtual void RangeAttack();
    virtual void MeleeAttack();
    virtual void Idle();
    virtual void FollowEnemy();
    virtual void Escape();
    virtual void FollowPath();
    virtual void Hit();
    // Once: pays (when asked), releases the path and the spawner's bookkeeping, removes the
    // body 3 s later. Later calls do nothing.
    virtual void Dead(bool givePoints);
    virtual void DefineCurrentState();
    virtual void DefineAnimatorState();
    // Clip events: arms the swing; releases and creates the thrown object.
    virtual void OnPlayerHit();
    virtual void OnThrowStartsMove();
    virtual void OnSpawnThrowObject();

    // Developer action: a kill with points.
    void KillEnemy();
    void LookAtPlayer();
    void ChangeAnimatorState();
    void PauseInEvolution();
    void IndicatorManager();
    void DialogManager();

protected:
    void WireOperations(engine::Wiring& wiring) override;
    // The crowd's freeze test: an evolution, a cinematic or the game over.
    static bool CrowdFrozen();
    // The per-frame step with the freeze test's answer: while frozen the agent and the animation
    // stand still, else the state machine runs.
    void FrameStep(bool frozen);
    engine::Routine WaitToDestroy();
    // The patrol route of the path, or null when there is no path or its route is empty.
    const std::vector<engine::Ref<engine::Transform>>* Route() const;
    void SetAnimatorSpeed(float value);
};
