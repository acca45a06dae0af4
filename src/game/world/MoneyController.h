#pragma once

#include <cstdint>
#include <memory>

#include "core/quests/ObjectType.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/MeshRenderer.h"

// A coin or a food item lying in the city. The player's touch plays its sound, counts it for the
// current quest, applies its effect (heal or score; beer and weed intoxicate, weed also switches
// on the high look; a book hurts) and retires it. Left untaken for `secondsToWarning` seconds it
// blinks, and `secondsToDestroy` seconds later it is retired. A retired pickup is invisible and
// untouchable and goes 2 s later. Its timers and animation stand during an evolution.
class MoneyController : public engine::Component {
public:
    static constexpr float SecondsToRemove = 2.0f;  // from retirement to removal
    static constexpr float BlinkPeriod = 0.25f;

    ::ObjectType objectType = ::ObjectType::ElMouse;  // one of the pickup kinds
    std::int32_t value = 10;                          // heal amount and score base
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Collider> collider;
    std::shared_ptr<const engine::AudioClip> audioClip;
    std::int32_t secondsToDestroy = 5;
    std::int32_t secondsToWarning = 10;
    engine::Ref<engine::GameObject> questIndicator;  // optional
    float currentSecondsToWarning = 0.0f;
    float currentSecondsToAnimation = 0.0f;
    float currentSecondsToDestroy = 0.0f;
    float distanceToPlayer = 0.0f;
    bool wasTaked = false;
    bool retired = false;  // retirement runs once

    ::ObjectType ObjectType() const { return objectType; }
    void SetObjectType(::ObjectType type) { objectType = type; }
    bool WasTaked() const { return wasTaked; }
    void SetWasTaked(bool taken) { wasTaked = taken; }

    // The creation step: hides the quest marker.
    void OnCreate() override;
    // The frame step: freeze, blink and expiry, distance, quest marker.
    void OnFrame() override;
    // The trigger handler: only a collider tagged "Player" takes the pickup.
    void OnTriggerEnter(engine::Collider& other) override;
    // Retires the pickup, once: the spawner's count, collider and body off, the arrow released,
    // removal by name in 2 s.
    virtual void DestroyCoin();
    // Removes the whole object at once.
    virtual void DestroyGameObject();

protected:
    void WireOperations(engine::Wiring& wiring) override;

private:
    void Blink(float delta);
    void ShowQuestIndicator(bool shown);
};
