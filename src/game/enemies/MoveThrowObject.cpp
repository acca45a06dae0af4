/*
 * Handles a thrown body from hold to removal. Callers hold or free it through
 * RigidbodyStatusManager and launch it with MoveObject, while OnFrame separately counts its
 * lifetime and reacts to an evolution, and OnCollisionEnter passes a hit on to the player's
 * actions.
 */
#include "enemies/MoveThrowObject.h"

#include "core/GlobalVariables.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "player/PlayerActions.h"
#include "player/PlayerBehaviour.h"

void MoveThrowObject::RigidbodyStatusManager(bool status) {
    engine::Rigidbody* body = rigidbody.Get();
    if (!body) return;
    body->useGravity = status;
    body->isKinematic = !status;
}

void MoveThrowObject::ManageRigidbody(bool status) {
    doOnce = status;
    if (engine::Rigidbody* body = rigidbody.Get()) {
        body->isKinematic = !status;
        body->useGravity = status;
    }
}

void MoveThrowObject::MoveObject() {
    startPoint = transform().position();
    if (PlayerBehaviour* player = PlayerBehaviour::Instance()) endPoint = player->transform().position();
    upForceVector = {0.0f, upForce, 0.0f};
    heading = endPoint - startPoint;
    // The heading is not normalized, so a farther player means a stronger push: 10 units ahead at
    // equal height gives (0, 9.8, 10) * 100 = (0, 980, 1000).
    if (engine::Rigidbody* body = rigidbody.Get()) body->AddForce((heading + upForceVector) * velocity, engine::ForceMode::Force);
}

void MoveThrowObject::DestroyObject() { engine::Destroy(gameObject()); }

void MoveThrowObject::OnFrame() {
    if (GlobalVariables::IsEvolving) {
        // Clearing doOnce limits the removal request to one, and the return below keeps the
        // lifetime from counting during an evolution.
        if (doOnce) {
            doOnce = false;
            engine::Destroy(gameObject());
        }
        return;
    }
    if (!doOnce) ManageRigidbody(true);
    currentTime += engine::Time::DeltaTime();
    if (currentTime > timeToDestroy) engine::Destroy(gameObject());
}

void MoveThrowObject::OnCollisionEnter(const engine::Collision& collision) {
    const engine::Collider* other = collision.collider.Get();
    // A parent means the object is still held, so contact then does not hurt. A hit does not
    // remove the object; its lifetime still does.
    if (!other || !other->gameObject().CompareTag("Player") || transform().parent()) return;
    if (PlayerBehaviour* hub = PlayerBehaviour::Instance())
        if (PlayerActions* actions = hub->PlayerActions()) actions->Hit();
    if (engine::GameObject* effect = hitParticles.Get()) effect->SetActive(true);
}

void MoveThrowObject::WireOperations(engine::Wiring& wiring) {
    wiring.Add("DestroyObject", this, &MoveThrowObject::DestroyObject);
}
