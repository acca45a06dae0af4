/*
 * Moves bodies, pushes them out of obstacles, and turns the touching pairs of each step into
 * enter, stay and exit hooks. Colliders are copied into a flat list of proxies, and a grid over
 * their boxes narrows down which ones get an exact test. Contacts of the last step are merged with
 * those found now, and the differences become the hook calls. Queries read the same proxies and
 * grid, and retake them first when the stale flag is set. Slot numbers follow creation order,
 * which gives contacts and query results a fixed order.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Pushing a body out of one collider can drive it into another, as in a corner, so Resolve repeats
// up to this often and stops early once a pass pushes nothing.
constexpr int kResolvePasses = 4;
constexpr float kMovingMargin = 0.1f;  // room a moving collider has in the grid before it moves there

bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The list is sorted by order, so a binary search finds the entry. It is nulled rather than
// erased, and the check for a non-null pointer keeps a second call from counting the same hole
// twice.
template <class T>
void Forget(std::vector<std::pair<std::uint64_t, T*>>& list, std::uint64_t order, std::size_t& holes) {
    auto it = std::lower_bound(list.begin(), list.end(), order, [](const auto& e, std::uint64_t o) { return e.first < o; });
    if (it != list.end() && it->first == order && it->second) {
        it->second = nullptr;
        ++holes;
    }
}

// Removing entries this way keeps the rest in order, which the binary search in Forget depends on.
template <class T>
void Compact(std::vector<std::pair<std::uint64_t, T*>>& list) {
    std::erase_if(list, [](const auto& e) { return e.second == nullptr; });
}

} // namespace

PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;

Vector3 PhysicsWorld::VelocityOf(const Collider& c) {
    if (c.characterBody) return static_cast<const CharacterController&>(c).velocity();
    // This is the velocity Integrate recorded before Resolve took out the part going into a
    // surface, so a collision reports the speed of the impact.
    if (Rigidbody* body = c.attachedRigidbody()) return body->velocityThisStep;
    return Vector3::Zero();
}

// The stored normal points from b toward a. It is flipped for b, so each side sees a normal that
// points toward itself: (0,1,0) for a is (0,-1,0) for b.
Collision PhysicsWorld::MakeCollision(Collider& self, Collider& other, const ContactPoint& contact, bool selfIsA) {
    Collision c;
    c.collider = Ref<Collider>(other);
    c.gameObject = Ref<GameObject>(other.gameObject());
    c.relativeVelocity = VelocityOf(self) - VelocityOf(other);
    c.point = contact.point;
    c.normal = selfIsA ? contact.normal : -contact.normal;
    return c;
}

// ---- bookkeeping ----

void PhysicsWorld::Register(Collider& collider) {
    // Order numbers only rise, so appending keeps the list sorted. Bodies draw from the same
    // counter.
    collider.order = nextOrder++;
    colliders.emplace_back(collider.order, &collider);
    stale = true;
}

void PhysicsWorld::Unregister(Collider& collider) {
    Forget(colliders, collider.order, holes);
    // Normally its contacts ended when it was switched off; this only guards against a
    // collider that vanished without that.
    for (Pair& p : contacts)
        if (p.a == &collider || p.b == &collider) p.ended = true;
    // Dispatch holds references into this vector, so during dispatch the pairs are only marked and
    // Dispatch erases them at its end.
    if (!dispatching) std::erase_if(contacts, [](const Pair& p) { return p.ended; });
    // Dispatch dereferences what is in this queue, so a collider that goes away must leave it.
    std::erase(switchedOff, &collider);
    // The slot stays with a null collider, so the other slot numbers still match the grid until
    // the snapshot is retaken.
    if (collider.proxy >= 0 && static_cast<std::size_t>(collider.proxy) < proxies.size())
        proxies[static_cast<std::size_t>(collider.proxy)].collider = nullptr;
    stale = true;
}

void PhysicsWorld::Register(Rigidbody& body) {
    body.order = nextOrder++;
    bodies.emplace_back(body.order, &body);
    // Snapshot passes this number to CachedBody, so a new value shows that the set of bodies has
    // changed.
    ++bodyGeneration;
    stale = true;
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    Forget(bodies, body.order, holes);
    ++bodyGeneration;
    stale = true;  // the snapshot's slots name it
}

void PhysicsWorld::OnColliderEnabled(Collider&) { stale = true; }

// Outside dispatch the exits go out at once. During dispatch the collider is stamped with the step
// and queued, because its pair may be the one being reported right now.
void PhysicsWorld::OnColliderDisabled(Collider& collider) {
    stale = true;
    if (dispatching) {
        collider.switchedOffInStep = stepIndex;
        switchedOff.push_back(&collider);
    } else {
        EndContactsOf(collider);
    }
}

// The stamp keeps a collider out for the rest of the step even if a hook switches it on again.
bool PhysicsWorld::Live(const Collider& c) const {
    return c.IsActiveAndEnabled() && c.switchedOffInStep != stepIndex;
}

// ---- layers ----

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // Both numbers index a 32-entry array, so anything outside is refused before it is touched.
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) {
        Log::Error("IgnoreLayerCollision: layers " + std::to_string(layerA) + " and " + std::to_string(layerB) +
                   " must lie in 0..31");
        return;
    }
    const auto bitA = static_cast<std::uint32_t>(LayerMask::Of(layerA));
    const auto bitB = static_cast<std::uint32_t>(LayerMask::Of(layerB));
    // The rule is stored in both rows, so Ignored needs to read only one: for layers 3 and 5, row
    // 3 gets the bit of 5 and row 5 the bit of 3. A pair already touching is no longer found in
    // the next step and gets its exit there.
    if (ignore) {
        ignoredLayers[layerA] |= bitB;
        ignoredLayers[layerB] |= bitA;
    } else {
        ignoredLayers[layerA] &= ~bitB;
        ignoredLayers[layerB] &= ~bitA;
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return false;
    return Ignored(layerA, layerB);
}

// Indexes the array without a check, so both layers must lie in 0..31.
bool PhysicsWorld::Ignored(int layerA, int layerB) const {
    return (ignoredLayers[layerA] & static_cast<std::uint32_t>(LayerMask::Of(layerB))) != 0;
}

// ---- the step ----

void PhysicsWorld::Step(float deltaTime) {
    // Counted up first, so stamps from the previous step no longer hold colliders back. The order
    // below matters: the snapshot needs the integrated positions, contacts need the pushed ones,
    // and hooks run last because they may change anything.
    ++stepIndex;
    Integrate(deltaTime);
    Snapshot();
    Resolve();
    FindContacts();
    Dispatch();
}

void PhysicsWorld::Integrate(float dt) {
    for (auto& [order, body] : bodies) {
        if (!body || !body->IsActiveAndEnabled()) continue;
        Transform& t = body->transform();
        // Applies to kinematic and dynamic bodies alike; a dynamic one then integrates onward from
        // the target.
        if (body->hasTarget) {
            t.SetPosition(body->target);
            body->hasTarget = false;
        }
        // Velocity does not move a kinematic body, but it is recorded for the collision reports.
        // Forces are dropped so that they don't pile up and act at once when the body turns
        // dynamic.
        if (body->isKinematic) {
            body->pendingForce = body->pendingAcceleration = Vector3::Zero();
            body->velocityThisStep = body->velocity;
            continue;
        }
        // Only the force is divided by mass; pending acceleration and gravity act the same on
        // light and heavy bodies.
        Vector3 acceleration = body->pendingAcceleration + body->pendingForce / EffectiveMass(body->mass);
        if (body->useGravity) acceleration += Gravity;
        body->pendingForce = body->pendingAcceleration = Vector3::Zero();
        // Velocity changes before position, so the new velocity already moves the body in this
        // step. From rest with dt 0.02, gravity gives -0.1962 and a drop of about 0.0039.
        body->velocity += acceleration * dt;
        // Dividing keeps the factor between 0 and 1 however strong the drag. With drag 100 and dt
        // 0.02 it is 1/3, where 1 - drag * dt would be -1 and reverse the motion.
        if (body->drag > 0.0f) body->velocity *= 1.0f / (1.0f + body->drag * dt);
        // An infinite or NaN velocity would spread into the position on the next lines, so the
        // body stops instead.
        if (!IsFinite(body->velocity)) body->velocity = Vector3::Zero();
        body->velocityThisStep = body->velocity;
        t.SetPosition(t.position() + body->velocity * dt);
    }
}

// Rebuilds the proxies from the transforms as they are now. Slot numbers from before are void
// afterwards, which is why each collider's proxy and each body's list are reset here.
void PhysicsWorld::Snapshot() {
    if (holes > 0) {
        Compact(colliders);
        Compact(bodies);
        holes = 0;
    }
    proxies.clear();
    for (auto& [order, body] : bodies)
        if (body) body->proxies.clear();
    for (auto& [order, collider] : colliders) {
        if (!collider) continue;
        collider->proxy = -1;
        if (!collider->IsActiveAndEnabled()) continue;
        Proxy p;
        p.collider = collider;
        p.shape = collider->WorldShape();
        const Bounds b = p.shape.bounds();
        // A collider with non-finite bounds gets no slot, so contacts and queries pass it by until
        // a later snapshot finds it finite.
        if (!b.IsFinite()) continue;
        p.character = collider->characterBody;
        // A character never counts as part of a Rigidbody, so Resolve does not move it with one
        // and treats it as an obstacle.
        p.body = p.character ? nullptr : collider->CachedBody(bodyGeneration);
        p.trigger = collider->isTrigger && !p.character;
        p.dynamic = p.body && !p.body->isKinematic && p.body->IsActiveAndEnabled();
        p.layer = collider->gameObject().layer();
        // Each box grows by half the offset, so two boxes meet up to the full contact distance: a
        // gap of 0.008 is covered by 0.005 from each side.
        p.box = b.Expanded(ContactOffset * 0.5f);
        collider->proxy = static_cast<int>(proxies.size());
        if (p.body) p.body->proxies.push_back(collider->proxy);
        proxies.push_back(p);
    }
    Regrid();
    stale = false;
}

// The fat boxes and tags are filled slot by slot, so one index fits the proxies, the tags and the
// grid.
void PhysicsWorld::Regrid() {
    fatBoxes.clear();
    tags.clear();
    for (const Proxy& p : proxies) {
        fatBoxes.push_back(p.box.Expanded(GridMargin(p)));
        // A dynamic solid gets 2 | 4 = 6, a kinematic trigger 1 | 2 = 3, and a static wall 0.
        tags.push_back(static_cast<std::uint8_t>((p.trigger ? kTrigger : 0) | (p.body || p.character ? kMover : 0) |
                                                 (p.dynamic || p.character ? kSolidMover : 0)));
    }
    grid.Build(fatBoxes);
}

// Expects the proxy's box to be up to date. The grid is touched only when that box has left its
// roomier one, and the new entry gets fresh room.
void PhysicsWorld::KeepInGrid(int index) {
    const Proxy& p = proxies[static_cast<std::size_t>(index)];
    if (!grid.box(index).Encloses(p.box)) grid.Move(index, p.box.Expanded(GridMargin(p)));
}

// Between snapshots only dynamic bodies and characters have their proxies moved, so the others
// need no room.
float PhysicsWorld::GridMargin(const Proxy& p) { return p.dynamic || p.character ? kMovingMargin : 0.0f; }

// Works on the tags of both sides together. A static trigger (1) and a kinematic solid (2) give 3
// and may meet; a kinematic solid and a static wall give 2, which lacks the solid mover bit, so
// they may not.
bool PhysicsWorld::MayMeet(std::uint8_t a, std::uint8_t b) {
    return ((a | b) & kTrigger) ? ((a | b) & kMover) != 0 : ((a | b) & kSolidMover) != 0;
}

// Contacts hold collider pointers and order numbers, not slots, so a hook may cause a new snapshot
// in the middle of Dispatch.
void PhysicsWorld::EnsureSnapshot() {
    if (stale) Snapshot();
}

// Moves each dynamic body out of what it overlaps, shifting its transform and proxies together so
// that the snapshot stays valid without being retaken.
void PhysicsWorld::Resolve() {
    for (auto& entry : bodies) {
        Rigidbody* const body = entry.second;  // not a structured binding: clang 14 lets no lambda capture one
        if (!body || body->isKinematic || !body->IsActiveAndEnabled() || body->proxies.empty()) continue;
        bool moved = false;
        for (int pass = 0; pass < kResolvePasses; ++pass) {
            bool pushed = false;
            for (int index : body->proxies) {
                Proxy& p = proxies[static_cast<std::size_t>(index)];
                if (p.trigger) continue;
                // A copy, because the callback shifts p.box while the grid is still being searched
                // with this area.
                const Bounds area = p.box;
                grid.ForEachInBox(area, [&](int other) {
                    const Proxy& o = proxies[static_cast<std::size_t>(other)];
                    // Other dynamic bodies are skipped, so two of them are not pushed apart here,
                    // though FindContacts still reports their contact.
                    if (other == index || o.trigger || o.dynamic || (o.body && o.body == body) || Ignored(p.layer, o.layer))
                        return;
                    const ContactPoint c = NarrowPhase::Contact(p.shape, o.shape);
                    if (c.separation >= 0.0f) return;
                    // The normal points toward this body and the separation is negative here: -0.2
                    // with normal (0,1,0) gives a push of (0,0.2,0).
                    const Vector3 push = c.normal * -c.separation;
                    Transform& t = body->transform();
                    t.SetPosition(t.position() + push);
                    // The body moves as one piece, so all its proxies shift now; otherwise the
                    // next tests would use old places and push again for the same overlap.
                    for (int mine : body->proxies) {
                        Proxy& m = proxies[static_cast<std::size_t>(mine)];
                        m.shape = m.shape.Translated(push);
                        m.box = {m.box.min + push, m.box.max + push};
                    }
                    // Only the part of the velocity going into the surface is removed, so the body
                    // slides: (3,-5,0) against normal (0,1,0) becomes (3,0,0). Motion away from
                    // the surface is kept.
                    const float into = Vector3::Dot(body->velocity, c.normal);
                    if (into < 0.0f) body->velocity -= c.normal * into;
                    pushed = moved = true;
                });
            }
            if (!pushed) break;
        }
        // The grid can wait until the passes are over, since they look up only colliders that
        // Resolve does not move. It must be current before FindContacts.
        if (moved)
            for (int index : body->proxies) KeepInGrid(index);
    }
}

// The trigger flag is part of the key. If a touching collider changes between solid and trigger,
// the old pair exits and a new one enters.
bool PhysicsWorld::PairBefore(std::uint64_t a1, std::uint64_t b1, bool t1, std::uint64_t a2, std::uint64_t b2, bool t2) {
    if (a1 != a2) return a1 < a2;
    if (b1 != b2) return b1 < b2;
    return t1 < t2;
}

void PhysicsWorld::FindContacts() {
    found.clear();
    auto mayMeet = [&](int i, int j) { return MayMeet(tags[static_cast<std::size_t>(i)], tags[static_cast<std::size_t>(j)]); };
    grid.ForEachPair(mayMeet, [&](int i, int j) {
        const Proxy& a = proxies[static_cast<std::size_t>(i)];
        const Proxy& b = proxies[static_cast<std::size_t>(j)];
        // The null check matters: two colliders without a body would otherwise count as sharing
        // one.
        if (a.body && a.body == b.body) return;
        if (Ignored(a.layer, b.layer)) return;
        const bool trigger = a.trigger || b.trigger;
        // The grid works with the roomier boxes, so this cheap test on the tight ones drops pairs
        // before the exact test.
        if (!a.box.Intersects(b.box)) return;
        const ContactPoint c = NarrowPhase::Contact(a.shape, b.shape);
        if (c.separation > ContactOffset) return;
        found.push_back({i, j, trigger, c});
    });
    // Snapshot slots follow creation order, so this is the order of the pair keys.
    std::sort(found.begin(), found.end(), [](const Found& x, const Found& y) {
        return PairBefore(static_cast<std::uint64_t>(x.a), static_cast<std::uint64_t>(x.b), x.trigger,
                          static_cast<std::uint64_t>(y.a), static_cast<std::uint64_t>(y.b), y.trigger);
    });

    nextContacts.clear();
    exiting.clear();
    entering.clear();
    staying.clear();
    std::size_t old = 0, now = 0;
    // Merges two lists sorted by the same key. With old pairs (1,2), (1,5) and found pairs (1,2),
    // (3,4), the first stays, (1,5) exits and (3,4) enters.
    while (old < contacts.size() || now < found.size()) {
        if (now < found.size()) {
            const Found& f = found[now];
            Collider* ca = proxies[static_cast<std::size_t>(f.a)].collider;
            Collider* cb = proxies[static_cast<std::size_t>(f.b)].collider;
            if (old < contacts.size()) {
                const Pair& o = contacts[old];
                if (PairBefore(o.orderA, o.orderB, o.trigger, ca->order, cb->order, f.trigger)) {
                    exiting.push_back(o);
                    ++old;
                    continue;
                }
                if (o.orderA == ca->order && o.orderB == cb->order && o.trigger == f.trigger) {
                    // The copy carries the entered flags over, so each side is still owed its
                    // exit; only the contact is renewed.
                    Pair kept = o;
                    kept.contact = f.contact;
                    // Taken before the push, the size is the slot the pair is about to get. After
                    // the swap below it is an index into contacts.
                    staying.push_back(nextContacts.size());
                    nextContacts.push_back(kept);
                    ++old;
                    ++now;
                    continue;
                }
            }
            Pair fresh;
            fresh.a = ca;
            fresh.b = cb;
            fresh.orderA = ca->order;
            fresh.orderB = cb->order;
            fresh.trigger = f.trigger;
            fresh.contact = f.contact;
            entering.push_back(nextContacts.size());
            nextContacts.push_back(fresh);
            ++now;
        } else {
            exiting.push_back(contacts[old]);
            ++old;
        }
    }
    contacts.swap(nextContacts);
}

// Calls one hook on the components of one side's object. Enter and stay pass the pair, so delivery
// stops when either collider drops out; exits pass null because they are owed regardless.
template <class Call>
void PhysicsWorld::Deliver(Collider& side, unsigned hook, const Pair* mustStayLive, Call&& call) {
    // Most objects have no component that listens for a given contact hook.
    if (!side.gameObject().MayHear(hook)) return;
    const auto& components = side.gameObject().Components();
    // Components added by a hook hear from the next contact on.
    const std::size_t count = components.size();
    // The second test covers a hook that shortens the list while it is being walked.
    for (std::size_t i = 0; i < count && i < components.size(); ++i) {
        Component* c = components[i].get();
        if (!c->Overrides(hook)) continue;
        // While an object is being switched off its components go one by one; none of them
        // hears anything more from that moment.
        if (!c->IsActiveAndEnabled() || !c->enabled() || !c->gameObject().activeInHierarchy()) continue;
        // Asked again before each component, since the hook just called may have switched off
        // either collider.
        if (mustStayLive && !BothLive(*mustStayLive)) return;
        GuardedCall("contact hook", [&] { call(*c); });
    }
}

// A side that never heard the enter gets no exit. The contact passed along is the last one stored,
// from when the two still touched.
void PhysicsWorld::DeliverExit(const Pair& p) {
    if (p.enteredA) {
        if (p.trigger) {
            Deliver(*p.a, HookTriggerExit, nullptr, [&](Component& c) { c.OnTriggerExit(*p.b); });
        } else {
            const Collision seen = MakeCollision(*p.a, *p.b, p.contact, true);
            Deliver(*p.a, HookCollisionExit, nullptr, [&](Component& c) { c.OnCollisionExit(seen); });
        }
    }
    if (p.enteredB) {
        if (p.trigger) {
            Deliver(*p.b, HookTriggerExit, nullptr, [&](Component& c) { c.OnTriggerExit(*p.a); });
        } else {
            const Collision seen = MakeCollision(*p.b, *p.a, p.contact, false);
            Deliver(*p.b, HookCollisionExit, nullptr, [&](Component& c) { c.OnCollisionExit(seen); });
        }
    }
}

// Calls user code, which can switch off or destroy colliders. While the flag is set, those paths
// mark pairs instead of erasing them, so the indices and references used here stay valid.
void PhysicsWorld::Dispatch() {
    dispatching = true;
    for (const Pair& p : exiting) DeliverExit(p);
    exiting.clear();
    for (std::size_t index : entering) {
        Pair& p = contacts[index];
        if (p.ended || !BothLive(p)) continue;
        // Set before the call, so a side whose hook switches a collider off is still owed its
        // exit.
        p.enteredA = true;
        if (p.trigger) {
            Deliver(*p.a, HookTriggerEnter, &p, [&](Component& c) { c.OnTriggerEnter(*p.b); });
        } else {
            const Collision seen = MakeCollision(*p.a, *p.b, p.contact, true);
            Deliver(*p.a, HookCollisionEnter, &p, [&](Component& c) { c.OnCollisionEnter(seen); });
        }
        // The hooks of the first side may have ended the contact. The second side then hears
        // neither enter nor exit.
        if (p.ended || !BothLive(p)) continue;
        p.enteredB = true;
        if (p.trigger) {
            Deliver(*p.b, HookTriggerEnter, &p, [&](Component& c) { c.OnTriggerEnter(*p.a); });
        } else {
            const Collision seen = MakeCollision(*p.b, *p.a, p.contact, false);
            Deliver(*p.b, HookCollisionEnter, &p, [&](Component& c) { c.OnCollisionEnter(seen); });
        }
    }
    for (std::size_t index : staying) {
        Pair& p = contacts[index];
        if (!p.trigger) continue;
        if (p.enteredA && !p.ended && BothLive(p)) Deliver(*p.a, HookTriggerStay, &p, [&](Component& c) { c.OnTriggerStay(*p.b); });
        if (p.enteredB && !p.ended && BothLive(p)) Deliver(*p.b, HookTriggerStay, &p, [&](Component& c) { c.OnTriggerStay(*p.a); });
    }
    // Exit hooks may switch off more colliders, which join the end of this queue, so it runs until
    // empty.
    while (!switchedOff.empty()) {
        Collider* c = switchedOff.front();
        switchedOff.pop_front();
        EndContactsOf(*c);
    }
    dispatching = false;
    std::erase_if(contacts, [](const Pair& p) { return p.ended; });
}

// Marks and copies the pairs before any hook runs. A hook that comes back here finds them ended,
// so no exit goes out twice, and changes to contacts cannot disturb the loop over the copies.
void PhysicsWorld::EndContactsOf(Collider& collider) {
    std::vector<Pair> ending;
    for (Pair& p : contacts)
        if (!p.ended && (p.a == &collider || p.b == &collider)) {
            p.ended = true;
            ending.push_back(p);
        }
    if (ending.empty()) return;
    if (!dispatching) std::erase_if(contacts, [](const Pair& p) { return p.ended; });
    for (const Pair& p : ending) DeliverExit(p);
}

// ---- queries ----

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance, int layerMask,
                           bool hitTriggers) {
    // An infinite maxDistance is allowed; NaN and negative values are not.
    if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(maxDistance) || maxDistance < 0.0f) return false;
    const Vector3 dir = direction.Normalized();
    if (dir == Vector3::Zero()) return false;
    EnsureSnapshot();
    float best = maxDistance;
    int bestIndex = -1;
    Vector3 bestNormal;
    grid.ForEachAlongRay(origin, dir, maxDistance, [&](int i) {
        const Proxy& p = proxies[static_cast<std::size_t>(i)];
        // Every path returns the nearest distance so far, which tells the grid walk how far the
        // ray still matters.
        if (!p.collider || !LayerMask::Contains(layerMask, p.layer) || (p.trigger && !hitTriggers)) return best;
        float t = 0.0f;
        Vector3 n;
        // The first hit counts even at exactly maxDistance. On equal distances the lower slot, the
        // older collider, wins, so the answer does not hang on the order of the grid walk.
        if (NarrowPhase::Raycast(p.shape, origin, dir, best, t, n) &&
            (bestIndex < 0 || t < best || (t == best && i < bestIndex))) {
            best = t;
            bestIndex = i;
            bestNormal = n;
        }
        return best;
    });
    if (bestIndex < 0) return false;
    // On a miss the caller's hit is left untouched.
    if (hit) {
        hit->collider = Ref<Collider>(proxies[static_cast<std::size_t>(bestIndex)].collider);
        hit->point = origin + dir * best;
        hit->normal = bestNormal;
        hit->distance = best;
    }
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, int layerMask, bool hitTriggers) {
    std::vector<Collider*> result;
    // Written as a negation so that a NaN radius fails too. A radius of zero is valid and tests a
    // single point.
    if (!IsFinite(center) || !(radius >= 0.0f) || !std::isfinite(radius)) return result;
    EnsureSnapshot();
    const Shape sphere = Shape::Sphere(center, radius);
    std::vector<int> met;
    grid.ForEachInBox(sphere.bounds(), [&](int i) {
        const Proxy& p = proxies[static_cast<std::size_t>(i)];
        if (!p.collider || !LayerMask::Contains(layerMask, p.layer) || (p.trigger && !hitTriggers)) return;
        if (NarrowPhase::Overlap(sphere, p.shape)) met.push_back(i);
    });
    // The grid gives no creation order, but slots do, so sorting them sorts the colliders.
    std::sort(met.begin(), met.end());
    for (int i : met) result.push_back(proxies[static_cast<std::size_t>(i)].collider);
    return result;
}

// Appends to out without clearing it. Dynamic bodies are included, so they block a character just
// as walls do.
void PhysicsWorld::CollectObstacles(const CharacterController& body, const Bounds& area, std::vector<Shape>& out) {
    EnsureSnapshot();
    const int layer = body.gameObject().layer();
    std::vector<int> met;
    grid.ForEachInBox(area, [&](int i) {
        const Proxy& p = proxies[static_cast<std::size_t>(i)];
        if (!p.collider || p.collider == &body || p.trigger || Ignored(layer, p.layer)) return;
        // Colliders below the character in the hierarchy travel with it and would block its every
        // move.
        if (p.collider->transform().IsChildOf(body.transform())) return;
        met.push_back(i);
    });
    std::sort(met.begin(), met.end());
    for (int i : met) out.push_back(proxies[static_cast<std::size_t>(i)].shape);
}

// Refreshes the character's own slot, so its next move or query sees the new place without a full
// snapshot.
void PhysicsWorld::OnCharacterMoved(CharacterController& body) {
    // The character may have no slot, for example when it was added after the last snapshot; then
    // the whole snapshot must be retaken.
    if (body.proxy < 0 || static_cast<std::size_t>(body.proxy) >= proxies.size() ||
        proxies[static_cast<std::size_t>(body.proxy)].collider != &body) {
        stale = true;
        return;
    }
    Proxy& p = proxies[static_cast<std::size_t>(body.proxy)];
    p.shape = body.WorldShape();
    // Grown just as in Snapshot, so contact tests treat the moved box like the others.
    p.box = p.shape.bounds().Expanded(ContactOffset * 0.5f);
    KeepInGrid(body.proxy);
}

} // namespace engine
