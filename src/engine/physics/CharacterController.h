#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

enum class CollisionFlags : unsigned { None = 0, Sides = 1u << 0, Above = 1u << 1, Below = 1u << 2 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
constexpr bool HasFlag(CollisionFlags flags, CollisionFlags flag) { return (flags & flag) != CollisionFlags::None; }

// An upright capsule body moved only by code. Move slides along the solid colliders in the
// way (triggers, its own object and the objects under it are passed through), climbs ledges
// up to stepOffset high and slopes up to slopeLimit degrees, and stops at anything higher or
// steeper. For contacts it is a solid collider; triggers meet it even without a Rigidbody.
// A disabled controller does not move. Its isTrigger flag is not read.
class CharacterController final : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    Vector3 center{0.0f, 1.0f, 0.0f};
    float stepOffset = 0.3f;
    float slopeLimit = 45.0f;  // degrees

    // How far the capsule keeps clear of what it meets, and within which it counts as touching.
    static constexpr float kSkin = 0.01f;

    CharacterController() { characterBody = true; }

    // Moves by a world displacement and reports what the capsule touched on the way:
    // Below for walkable ground, Above for a ceiling, Sides for the rest.
    CollisionFlags Move(Vector3 displacement);
    // Moves by the horizontal part of `speed` (per second) over the current delta time, and
    // falls under gravity while not grounded. True when it ends on the ground.
    bool SimpleMove(Vector3 speed);
    bool isGrounded() const { return grounded; }
    CollisionFlags collisionFlags() const { return lastFlags; }
    // The displacement of the last move over the delta time it ran in.
    Vector3 velocity() const { return lastVelocity; }

    Shape WorldShape() const override;

private:
    bool BlockedAboveStep(const Shape& body, const Shape& obstacle, Vector3 outward) const;

    bool grounded = false;
    CollisionFlags lastFlags = CollisionFlags::None;
    Vector3 lastVelocity = Vector3::Zero();
    float fallSpeed = 0.0f;
    std::vector<Shape> obstacles;  // reused between moves
};

} // namespace engine
