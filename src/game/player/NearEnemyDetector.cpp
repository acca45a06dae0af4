/*
 * Pulls an attacking player up to an enemy inside the trigger. OnTriggerStay picks the target and
 * starts Approach, which turns the player once and then moves him a little closer each frame.
 * isDoingLerp admits one approach at a time and keeps OnPhysicsStep from switching the body back
 * on during the slide.
 */
#include "player/NearEnemyDetector.h"

#include <optional>

#include "enemies/AiBase.h"
#include "engine/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "player/PlayerBehaviour.h"

void NearEnemyDetector::OnPhysicsStep() {
    currentTime += engine::Time::DeltaTime();
    // Outside an approach the body is switched on again at each physics step, so other code cannot
    // keep it off for long.
    if (!isDoingLerp)
        if (engine::CharacterController* body = character.Get()) body->SetEnabled(true);
}

void NearEnemyDetector::OnTriggerStay(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Enemy")) return;
    PlayerBehaviour* hub = PlayerBehaviour::Instance();
    if (!hub || !hub->isAttacking || isDoingLerp || currentTime < coolDown) return;
    target = other.gameObject();
    StartRoutine(Approach());
}

engine::Routine NearEnemyDetector::Approach() {
    isDoingLerp = true;
    if (engine::GameObject* aim = target.Get()) engine::Log::Info(aim->name());

    engine::GameObject* aim = target.Get();
    engine::Transform* owner = aim ? aim->transform().parent() : nullptr;
    AiBase* enemy = owner ? owner->gameObject().GetComponent<AiBase>() : nullptr;
    PlayerBehaviour* hub = PlayerBehaviour::Instance();
    if (!enemy || enemy->Attributes().IsDead || !hub) {
        // A refused target still holds isDoingLerp for this second and then restarts the
        // cool-down: with coolDown at 2, the next try comes about 3 seconds later.
        co_await engine::Seconds(1.0);
    } else {
        engine::Transform& player = hub->transform();
        const engine::Vector3 from = player.position();
        const engine::Vector3 to = aim->transform().position();
        currentDistance = engine::Vector3::Distance(from, to);
        // The height difference is dropped so the player turns without tilting; if no rotation
        // results, he keeps his facing.
        if (const std::optional<engine::Quaternion> facing =
                engine::Quaternion::TryLookRotation({to.x - from.x, 0.0f, to.z - from.z}, engine::Vector3::Up()))
            player.SetRotation(*facing);

        while (currentDistance >= distanceToStop && !endCoroutine) {
            engine::GameObject* live = target.Get();
            PlayerBehaviour* still = PlayerBehaviour::Instance();
            if (live && still) {
                if (engine::CharacterController* body = character.Get()) body->SetEnabled(false);
                engine::Transform& moved = still->transform();
                const engine::Vector3 goal = live->transform().position();
                // The step is a share of the remaining distance: a 0.02 s frame covers a fifth of
                // it, and a frame of 0.1 s or more lands on the goal.
                const float t = engine::Mathf::Clamp01(engine::Time::DeltaTime() * 10.0f);
                moved.SetPosition(engine::Vector3::Lerp(moved.position(), goal, t));
                currentDistance = engine::Vector3::Distance(moved.position(), goal);
            } else {
                endCoroutine = true;
            }
            co_await engine::EndOfFrame();
        }
    }

    if (engine::CharacterController* body = character.Get()) body->SetEnabled(true);
    currentTime = 0.0f;
    isDoingLerp = false;
    endCoroutine = false;
}
