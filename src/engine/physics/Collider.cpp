/*
 * Ties each collider to the physics world: it registers on construction, unregisters on
 * destruction, and passes enabling and disabling on. World pose and bounding box are worked out
 * from the transform on request, while the attached body is remembered between look-ups.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider() { Engine::Current().physics().Register(*this); }

Collider::~Collider() {
    if (Engine::Exists()) Engine::Current().physics().Unregister(*this);
}

Rigidbody* Collider::attachedRigidbody() const { return gameObject().GetComponentInParent<Rigidbody>(); }

Rigidbody* Collider::CachedBody(std::uint64_t generation) const {
    const Transform* t = &transform();
    BodyCache& c = bodyCache;
    // The generation is compared before c.body is followed, since an outdated pointer may belong
    // to a destroyed body.
    if (c.generation == generation && (!c.body || c.body->IsActiveAndEnabled())) {
        bool same = true;
        const Transform* link = t;
        for (int i = 0; i < c.depth && same; ++i) {
            // Each remembered ancestor is compared with the live parent before being followed, so
            // an outdated pointer is not dereferenced.
            same = link->parent() == c.ancestors[i];
            link = c.ancestors[i];
        }
        if (same && link->parent() == nullptr) return c.body;
    }
    c.body = attachedRigidbody();
    c.depth = 0;
    for (Transform* up = t->parent(); up; up = up->parent()) {
        if (c.depth == 4) {
            c.generation = 0;  // too deep to remember
            return c.body;
        }
        c.ancestors[c.depth++] = up;
    }
    c.generation = generation;
    return c.body;
}

Bounds Collider::bounds() const { return WorldShape().bounds(); }

Collider::Pose Collider::WorldPose() const {
    const Transform& t = transform();
    return {t.position(), t.rotation(), t.lossyScale()};
}

void Collider::OnEnable() { Engine::Current().physics().OnColliderEnabled(*this); }

void Collider::OnDisable() { Engine::Current().physics().OnColliderDisabled(*this); }

} // namespace engine
