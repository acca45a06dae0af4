#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Shape.h"

namespace engine {

class Rigidbody;
class Transform;

// Base of the volumes that touch each other and stop rays. A collider takes its world pose
// from its object's transform (position, rotation, lossy scale), and its layer and tag from
// the object. A trigger reports overlaps and blocks nothing.
//
// Only an enabled collider on an active object takes part. Switching it off (or its object),
// or destroying it, ends its contacts: both sides get their exits (see PhysicsWorld).
class Collider : public Component {
public:
    bool isTrigger = false;

    ~Collider() override;

    // The body on this object or on its nearest ancestor that has one; null for a static collider.
    Rigidbody* attachedRigidbody() const;
    Bounds bounds() const;  // world-space box around the volume
    virtual Shape WorldShape() const = 0;

protected:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        Vector3 Point(Vector3 local) const {
            if (local.x == 0.0f && local.y == 0.0f && local.z == 0.0f) return position;
            return position + rotation * Vector3::Scale(scale, local);
        }
    };

    Collider();
    Pose WorldPose() const;
    void OnEnable() final;
    void OnDisable() final;

    bool characterBody = false;  // a CharacterController: always solid, moved only by code

private:
    friend class PhysicsWorld;

    // The world asks for the attached body every step; the answer stays right while no body
    // came or went (the world's body generation), the chain of ancestors is the same and the
    // body found is still active.
    struct BodyCache {
        std::uint64_t generation = 0;  // 0: nothing cached
        Rigidbody* body = nullptr;
        Transform* ancestors[4] = {};
        int depth = -1;
    };
    Rigidbody* CachedBody(std::uint64_t generation) const;

    mutable BodyCache bodyCache;
    std::uint64_t order = 0;  // creation order among colliders
    int proxy = -1;           // slot in the world's current snapshot, -1 when not in it
    std::uint64_t switchedOffInStep = 0;
};

} // namespace engine
