#pragma once

#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// Queries of the current engine's physics world. They see colliders where they stood at the
// last physics step (see PhysicsWorld for the exceptions). Triggers are left out unless asked for.
class Physics {
public:
    // The nearest collider that a ray from `origin` along `direction` enters within
    // maxDistance, on a layer in `layerMask`. A collider that holds the origin is not hit; a
    // zero direction hits nothing.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = LayerMask::AllLayers, bool hitTriggers = false);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                        int layerMask = LayerMask::AllLayers, bool hitTriggers = false);
    // The colliders that meet the sphere (touching counts), in creation order.
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = LayerMask::AllLayers,
                                                bool hitTriggers = false);
    // Colliders on these two layers (the same layer twice works too) stop meeting: no contacts
    // and no pushing. Queries are not affected.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // Makes the next query see every collider where it stands now.
    static void SyncTransforms();
};

} // namespace engine
