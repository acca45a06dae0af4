#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

// What a crowd enemy throws: created in the hand and held there without physics, released and
// pushed once toward the player, it hurts the player on contact once released, and it vanishes
// after its lifetime (counted from creation, the time in the hand included) or on the first
// frame of an evolution.
class MoveThrowObject : public engine::Component {
public:
    // Scene or template data.
    engine::Ref<engine::Rigidbody> rigidbody;      // needed for the launch
    engine::Ref<engine::GameObject> hitParticles;  // normally off, switched on at a hit
    float velocity = 100.0f;                       // multiplier of the launch force
    float upForce = 9.8f;                          // added upward before the multiplier
    float timeToDestroy = 5.0f;                    // seconds

    // false: held (kinematic, no gravity); true: free flight. Without a body nothing happens.
    void RigidbodyStatusManager(bool status);
    // One push, in the ordinary force mode, toward the player's position raised by upForce.
    void MoveObject();
    void DestroyObject();

    float CurrentTime() const { return currentTime; }

    void OnFrame() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

protected:
    void WireOperations(engine::Wiring& wiring) override;

private:
    void ManageRigidbody(bool status);

    engine::Vector3 startPoint = engine::Vector3::Zero();
    engine::Vector3 endPoint = engine::Vector3::Zero();
    engine::Vector3 heading = engine::Vector3::Zero();
    engine::Vector3 upForceVector = engine::Vector3::Zero();
    float currentTime = 0.0f;
    // While set, the first frame of an evolution removes the object; while clear, the next
    // frame outside one switches physics on and sets it again.
    bool doOnce = true;
};
