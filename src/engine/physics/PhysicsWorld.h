#pragma once

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/NarrowPhase.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Shape.h"

namespace engine {

class CharacterController;
class Collider;
class Component;
class Rigidbody;
struct Collision;

// The engine's 3-D world of colliders and bodies; one per engine, stepped by the loop after the
// physics-step hooks. A step, in this order:
//   1. bodies move: a pending MovePosition is applied, non-kinematic bodies integrate;
//   2. bodies are pushed out of static, kinematic and character colliders;
//   3. contacts are found through the broad phase and reported: first every ended contact
//      (exit), then every new one (enter), then every lasting trigger contact (stay), each
//      list in the creation order of the colliders (pairs ordered by their older collider,
//      then the younger). Within a contact the older collider's object hears first.
//
// Contact rules:
// - Two colliders are in contact when their volumes overlap or lie within ContactOffset.
// - A pair with a trigger in it counts when at least one side has a Rigidbody (kinematic
//   included) or is a CharacterController; it gets OnTriggerEnter, OnTriggerStay every step,
//   then OnTriggerExit. A moving trigger without either (such as a camera volume) needs a
//   kinematic Rigidbody to meet static colliders.
// - A pair of solid colliders counts when at least one side has a non-kinematic Rigidbody or is
//   a CharacterController; it gets OnCollisionEnter and OnCollisionExit.
// - Colliders under the same Rigidbody never meet; nor do layers set apart by
//   IgnoreLayerCollision (that also lets bodies and character bodies pass through).
// - Every enabled component of an active object hears about its collider's contacts, in the
//   order the components were added; a throwing hook is logged and the rest go on.
// - A collider switched off (component disabled, object deactivated) or destroyed while
//   touching ends its contacts: each side that had heard the enter gets its exit (the
//   components of a switched-off or destroyed object hear nothing more). Switching off
//   delivers the exits at once, or during dispatch right after the other contacts of that
//   step; a destroy delivers them at the next physics step or at the end of the frame, when it
//   takes effect, whichever comes first. A collider switched off or destroyed during dispatch
//   gets no further contacts in that step.
//
// Queries (ray casts, overlaps, character moves) see the colliders where they stood at the last
// physics step, with three exceptions that they see at once: colliders added, removed or
// switched on or off since, the moves of character bodies, and everything after a call of
// SyncTransforms (for code that moves colliders and queries them before the next step).
class PhysicsWorld {
public:
    static constexpr Vector3 Gravity{0.0f, -9.81f, 0.0f};
    static constexpr float ContactOffset = 0.01f;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Step(float deltaTime);

    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance, int layerMask, bool hitTriggers);
    // Colliders whose volume meets the sphere (touching counts), in creation order.
    std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask, bool hitTriggers);
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    void SyncTransforms() { stale = true; }
    std::size_t ContactCount() const { return contacts.size(); }

    // A mass the integration can divide by.
    static float EffectiveMass(float mass) { return mass > 1e-6f ? mass : 1e-6f; }

    // For the character body: the solid volumes in `area` it can run into, and the news that it moved.
    void CollectObstacles(const CharacterController& body, const Bounds& area, std::vector<Shape>& out);
    void OnCharacterMoved(CharacterController& body);

    // Bookkeeping of the components.
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void OnColliderEnabled(Collider& collider);
    void OnColliderDisabled(Collider& collider);

private:
    struct Proxy {
        Collider* collider = nullptr;
        Rigidbody* body = nullptr;
        Shape shape;
        Bounds box;  // around the volume, grown by half the contact offset; the grid holds it
                     // grown further for moving colliders, so that small moves leave the grid alone
        int layer = 0;
        bool trigger = false;
        bool character = false;
        bool dynamic = false;  // a live, non-kinematic body
    };
    struct Pair {
        Collider* a = nullptr;  // the older collider
        Collider* b = nullptr;
        std::uint64_t orderA = 0;
        std::uint64_t orderB = 0;
        bool trigger = false;
        bool enteredA = false;  // that side heard the enter, so it is owed an exit
        bool enteredB = false;
        bool ended = false;
        ContactPoint contact;  // the latest; normal from b toward a
    };
    struct Found {
        int a;
        int b;
        bool trigger;
        ContactPoint contact;
    };

    static Vector3 VelocityOf(const Collider& c);
    static Collision MakeCollision(Collider& self, Collider& other, const ContactPoint& contact, bool selfIsA);
    static bool MayMeet(std::uint8_t a, std::uint8_t b);
    static bool PairBefore(std::uint64_t a1, std::uint64_t b1, bool t1, std::uint64_t a2, std::uint64_t b2, bool t2);
    bool Ignored(int layerA, int layerB) const;
    bool Live(const Collider& c) const;
    bool BothLive(const Pair& p) const { return Live(*p.a) && Live(*p.b); }

    void Integrate(float dt);
    void Snapshot();
    void EnsureSnapshot();
    void Regrid();
    void KeepInGrid(int index);  // after a proxy moved: its room in the grid, renewed if outgrown
    static float GridMargin(const Proxy& p);
    void Resolve();
    void FindContacts();
    void Dispatch();
    void EndContactsOf(Collider& collider);
    void DeliverExit(const Pair& pair);
    template <class Call>
    void Deliver(Collider& side, unsigned hook, const Pair* mustStayLive, Call&& call);

    std::vector<std::pair<std::uint64_t, Collider*>> colliders;  // creation order; null once gone
    std::vector<std::pair<std::uint64_t, Rigidbody*>> bodies;
    std::uint64_t nextOrder = 1;
    std::uint64_t bodyGeneration = 1;  // changes whenever a Rigidbody comes or goes
    std::size_t holes = 0;

    std::vector<Proxy> proxies;  // the snapshot, in collider creation order
    BroadPhase grid;
    std::vector<Bounds> fatBoxes;
    // Per snapshot slot, what the pair rules need: a pair is worth testing only if MayMeet.
    enum : std::uint8_t { kTrigger = 1, kMover = 2, kSolidMover = 4 };
    std::vector<std::uint8_t> tags;
    bool stale = true;  // the snapshot must be retaken before the next query

    std::vector<Pair> contacts;  // sorted by (orderA, orderB, trigger)
    std::vector<Found> found;
    std::vector<Pair> nextContacts;
    std::vector<Pair> exiting;
    std::vector<std::size_t> entering;
    std::vector<std::size_t> staying;
    std::deque<Collider*> switchedOff;  // during dispatch, waiting for their exits
    bool dispatching = false;
    std::uint64_t stepIndex = 0;

    std::uint32_t ignoredLayers[32] = {};
};

} // namespace engine
