/*
 * Builds small physics worlds for tests and records what happens in them. The builders create
 * objects with colliders and, on request, a body; Listen attaches a recorder that turns contact
 * hooks into text entries in a vector the test owns. Step then advances the engine, and Events and
 * Involving pick entries out of that vector by searching for the same separators the recorder
 * writes.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {

// Writes "<object>.<event>:<other object>" for every contact hook its object gets; `react`
// runs after the entry is written.
class ContactJournal : public engine::Component {
public:
    // Borrowed, not owned: the vector has to outlive the hooks that write to it. While null, no
    // entries are written, but `react` still runs.
    std::vector<std::string>* journal = nullptr;
    std::function<void(const std::string& event, engine::Collider& other)> react;
    // A copy of each collision passed to OnCollisionEnter, in order of arrival; exits are not
    // kept.
    std::vector<engine::Collision> collisions;

    void OnTriggerEnter(engine::Collider& other) override { Note("enter", other); }
    void OnTriggerStay(engine::Collider& other) override { Note("stay", other); }
    void OnTriggerExit(engine::Collider& other) override { Note("exit", other); }
    void OnCollisionEnter(const engine::Collision& c) override {
        // Stored before Note runs, so `react` can already read this collision as the last element.
        collisions.push_back(c);
        Note("hit", *c.collider);
    }
    void OnCollisionExit(const engine::Collision& c) override { Note("unhit", *c.collider); }

private:
    void Note(const std::string& event, engine::Collider& other) {
        if (journal) journal->push_back(gameObject().name() + "." + event + ":" + other.gameObject().name());
        if (react) react(event, other);
    }
};

// Returns the component so that a caller can also set `react` or read `collisions`.
inline ContactJournal& Listen(engine::GameObject& o, std::vector<std::string>& journal) {
    auto& j = o.AddComponent<ContactJournal>();
    j.journal = &journal;
    return j;
}

// `size` is the full edge length: a box at x = 5 with size 1 has its near face at 4.5. No
// Rigidbody is added.
inline engine::GameObject& MakeBox(const std::string& name, engine::Vector3 center, engine::Vector3 size,
                                   bool trigger = false) {
    engine::GameObject& o = engine::GameObject::Create(name);
    o.transform().SetPosition(center);
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    return o;
}

// None adds no Rigidbody at all, leaving just the collider.
enum class Body { None, Kinematic, Dynamic };

inline engine::GameObject& MakeBall(const std::string& name, engine::Vector3 center, float radius, Body body,
                                    bool trigger = false) {
    engine::GameObject& o = engine::GameObject::Create(name);
    o.transform().SetPosition(center);
    auto& sphere = o.AddComponent<engine::SphereCollider>();
    sphere.radius = radius;
    sphere.isTrigger = trigger;
    if (body != Body::None) o.AddComponent<engine::Rigidbody>().isKinematic = body == Body::Kinematic;
    return o;
}

// The journal entries of one kind of event ("enter", "hit", ...).
inline std::vector<std::string> Events(const std::vector<std::string>& journal, const std::string& event) {
    // The leading dot is part of the search, so asking for "hit" does not also return "unhit"
    // entries.
    std::vector<std::string> out;
    for (const auto& e : journal)
        if (e.find("." + event + ":") != std::string::npos) out.push_back(e);
    return out;
}

// The journal entries in which an object takes part, on either side.
inline std::vector<std::string> Involving(const std::vector<std::string>& journal, const std::string& name) {
    // Names must match whole: "ball" does not pick up "ball1", since a dot has to follow it at the
    // front or a colon precede it at the end. The size test keeps the unsigned subtraction from
    // wrapping on short entries.
    std::vector<std::string> out;
    for (const auto& e : journal)
        if (e.rfind(name + ".", 0) == 0 || (e.size() > name.size() && e.compare(e.size() - name.size() - 1, std::string::npos, ":" + name) == 0))
            out.push_back(e);
    return out;
}

// One frame of exactly one physics step.
inline void Step(engine::Engine& engine, int steps = 1) {
    for (int i = 0; i < steps; ++i) engine.Frame(0.02);
}

} // namespace physics_test
