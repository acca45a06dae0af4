/*
 * Forwards each static call to the physics world of the current engine, which holds the state and
 * does the work.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// Looked up anew on each call, so the functions below follow whichever engine is current and keep
// no reference.
PhysicsWorld& World() { return Engine::Current().physics(); }
} // namespace

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      bool hitTriggers) {
    return World().Raycast(origin, direction, &hit, maxDistance, layerMask, hitTriggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, bool hitTriggers) {
    // The null hit makes the world skip the hit details, so this overload answers only yes or no.
    return World().Raycast(origin, direction, nullptr, maxDistance, layerMask, hitTriggers);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask, bool hitTriggers) {
    return World().OverlapSphere(center, radius, layerMask, hitTriggers);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    World().IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) { return World().GetIgnoreLayerCollision(layerA, layerB); }

void Physics::SyncTransforms() { World().SyncTransforms(); }

} // namespace engine
