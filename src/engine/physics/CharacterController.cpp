/*
 * Moves an upright capsule through solid obstacles. Move collects the obstacles near the path
 * once, then advances a trial offset in short substeps; after each one, contacts push the offset
 * out of what it overlaps and turn the remaining step along the surface. The transform is written
 * once, after the last substep, and the flags, grounded state and velocity are stored for later
 * callers. SimpleMove builds on this: it reads the stored grounded state and keeps a fall speed
 * between calls.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/NarrowPhase.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Bounds Union(const Bounds& a, const Bounds& b) { return {Vector3::Min(a.min, b.min), Vector3::Max(a.max, b.max)}; }

constexpr int kMaxSubsteps = 64;
constexpr int kPassesPerSubstep = 4;
constexpr float kCeilingNormalY = -0.5f;  // normals pointing further down than this are a ceiling

} // namespace

// The core lies along world Y, so the object's rotation turns the centre offset but does not tilt
// the capsule. The larger horizontal scale sets the radius, as the cross-section must stay round.
Shape CharacterController::WorldShape() const {
    const Pose pose = WorldPose();
    const float r = std::fabs(radius) * std::max(std::fabs(pose.scale.x), std::fabs(pose.scale.z));
    const float core = std::max(0.0f, std::fabs(height * pose.scale.y) * 0.5f - r);
    const Vector3 c = pose.Point(center);
    const Vector3 along{0.0f, core, 0.0f};
    return Shape::Capsule(c - along, c + along, r);
}

// An obstacle is a wall rather than a ledge to climb when it reaches above stepOffset in front
// of the capsule: a slab from that height to the top of the capsule, as deep as the radius
// toward the obstacle, meets it.
bool CharacterController::BlockedAboveStep(const Shape& body, const Shape& obstacle, Vector3 outward) const {
    const float bottom = std::min(body.p0.y, body.p1.y) - body.radius;
    const float top = std::max(body.p0.y, body.p1.y) + body.radius;
    // For a capsule from 0 to 2 and a stepOffset of 0.3, the slab spans 0.3 to 2: centre 1.15,
    // half height 0.85.
    const float from = bottom + std::max(0.0f, stepOffset);
    if (from >= top) return true;
    const Vector3 axes[3] = {outward, Vector3::Up(), Vector3::Cross(outward, Vector3::Up())};
    const Vector3 middle{body.center.x, (from + top) * 0.5f, body.center.z};
    const Shape slab = Shape::Box(middle, axes, {body.radius, (top - from) * 0.5f, body.radius * 0.5f});
    return NarrowPhase::Contact(slab, obstacle).separation < -1e-4f;
}

CollisionFlags CharacterController::Move(Vector3 displacement) {
    if (!IsActiveAndEnabled()) {
        grounded = false;
        lastFlags = CollisionFlags::None;
        lastVelocity = Vector3::Zero();
        return lastFlags;
    }
    // A zero displacement still runs one substep, so overlaps are resolved and the flags
    // refreshed.
    if (!IsFinite(displacement)) displacement = Vector3::Zero();
    PhysicsWorld& world = Engine::Current().physics();
    const Shape start = WorldShape();
    const float reach = std::max(start.radius, 0.01f);

    obstacles.clear();
    // The margin leaves room for pushes and skin contacts, since the list is not collected again
    // during the move.
    const Bounds swept = Union(start.bounds(), start.Translated(displacement).bounds()).Expanded(reach + kSkin);
    world.CollectObstacles(*this, swept, obstacles);

    const float length = displacement.Magnitude();
    // Short steps keep the capsule from jumping past thin obstacles, as far as the cap allows:
    // radius 0.5 and a move of 1 give 1 / 0.25 = 4 substeps.
    const int substeps = std::clamp(static_cast<int>(std::ceil(length / (0.5f * reach))), 1, kMaxSubsteps);
    Vector3 step = displacement / static_cast<float>(substeps);
    // Ground faces up: even at a 90-degree limit a wall never holds the capsule up.
    const float groundNormalY = std::max(std::cos(std::clamp(slopeLimit, 0.0f, 90.0f) * Mathf::Deg2Rad) - 1e-4f, 0.1f);
    Vector3 offset = Vector3::Zero();
    CollisionFlags flags = CollisionFlags::None;

    for (int s = 0; s < substeps; ++s) {
        offset += step;
        // Leaving one obstacle can press the capsule into another, so the list is gone through
        // again until a pass pushes nothing or the passes run out.
        for (int pass = 0; pass < kPassesPerSubstep; ++pass) {
            bool pushed = false;
            for (const Shape& obstacle : obstacles) {
                const Shape body = start.Translated(offset);
                const ContactPoint c = NarrowPhase::Contact(body, obstacle);
                // Between 0 and kSkin the depth is 0: nothing is pushed, yet the flag is set and
                // the step is turned.
                if (c.separation > kSkin) continue;
                const float depth = std::max(0.0f, -c.separation);
                Vector3 push, slideNormal;
                if (c.normal.y >= groundNormalY) {
                    // Ground holds the capsule up without sliding it down the slope.
                    flags = flags | CollisionFlags::Below;
                    // Rising by depth / normal.y gains depth along the normal: 0.04 deep at
                    // normal.y 0.8 needs 0.05 up.
                    push = Vector3::Up() * (depth / std::max(c.normal.y, 0.1f));
                    slideNormal = c.normal;
                } else if (c.normal.y <= kCeilingNormalY) {
                    flags = flags | CollisionFlags::Above;
                    push = c.normal * depth;
                    slideNormal = c.normal;
                } else {
                    flags = flags | CollisionFlags::Sides;
                    const Vector3 flat{c.normal.x, 0.0f, c.normal.z};
                    const float flatLength = flat.Magnitude();
                    const Vector3 outward = flatLength > 0.0f ? flat / flatLength : Vector3::Zero();
                    if (flatLength > 0.1f && BlockedAboveStep(body, obstacle, outward)) {
                        // A wall: pushed straight back, never up it.
                        push = outward * (depth / flatLength);
                        slideNormal = outward;
                    } else {
                        push = c.normal * depth;
                        slideNormal = c.normal;
                    }
                }
                if (depth > 0.0f) {
                    offset += push;
                    pushed = true;
                }
                const float into = Vector3::Dot(step, slideNormal);
                // Drops just the part heading into the surface. The change lasts into later
                // substeps, so the capsule keeps sliding or climbing.
                if (into < 0.0f) step -= slideNormal * into;
            }
            if (!pushed) break;
        }
    }

    transform().SetPosition(transform().position() + offset);
    lastFlags = flags;
    grounded = HasFlag(flags, CollisionFlags::Below);
    const float dt = Time::DeltaTime();
    lastVelocity = dt > 0.0f ? offset / dt : Vector3::Zero();
    world.OnCharacterMoved(*this);
    return flags;
}

bool CharacterController::SimpleMove(Vector3 speed) {
    if (!IsActiveAndEnabled()) {
        Move(Vector3::Zero());
        return false;
    }
    const float dt = Time::DeltaTime();
    if (grounded) fallSpeed = 0.0f;
    // Gravity is added on the ground too, so the capsule keeps pressing down and finds the contact
    // below again.
    fallSpeed += PhysicsWorld::Gravity.y * dt;
    Move(Vector3{speed.x * dt, fallSpeed * dt, speed.z * dt});
    if (grounded) fallSpeed = 0.0f;
    return grounded;
}

} // namespace engine
