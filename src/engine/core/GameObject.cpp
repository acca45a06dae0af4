/*
 * Keeps an object's components and its cached active flag in step with the engine. SetActive
 * changes only the object's own flag; RefreshActiveInHierarchy combines that with the parent's
 * cached result, tells the engine about a change and repeats for the children. Creation, lookup
 * and hook registration go through the current Engine, so one must exist.
 */
#include "engine/core/GameObject.h"

#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

GameObject::GameObject(std::string name, Scene* scene) : objectName(std::move(name)), ownerScene(scene) {}

GameObject::~GameObject() {
    // Components go in reverse order of addition; the transform last.
    while (!components.empty()) components.pop_back();
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return Engine::Current().CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view name) { return Engine::Current().FindObject(name); }

void GameObject::SetLayer(int value) {
    if (value < 0 || value > 31) {
        Log::Error("Layer " + std::to_string(value) + " is outside 0..31; '" + objectName + "' keeps layer " +
                   std::to_string(objectLayer));
        return;
    }
    objectLayer = value;
}

void GameObject::SetActive(bool value) {
    if (isActiveSelf == value) return;
    isActiveSelf = value;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    Transform* parent = objectTransform ? objectTransform->parent() : nullptr;
    // Reads the parent's cached flag, so parents refresh first: an object switched on under an
    // inactive parent still gets false.
    bool now = isActiveSelf && (!parent || parent->gameObject().isActiveInHierarchy);
    if (now != isActiveInHierarchy) {
        // Stored before the engine is told, so hooks that query or switch this object see the new
        // state.
        isActiveInHierarchy = now;
        if (now)
            Engine::Current().OnBecameActive(*this);
        else
            Engine::Current().OnBecameInactive(*this);
    }
    if (!objectTransform) return;
    // A hook may re-parent children: walk a copy.
    auto kids = objectTransform->children();
    for (Transform* child : kids) child->gameObject().RefreshActiveInHierarchy();
}

void GameObject::Attach(std::unique_ptr<Component> component, unsigned hookMask, ComponentType::Id typeId) {
    Component& c = *component;
    // Filled in before the engine call below, which may run OnCreate and OnEnable at once.
    c.owner = this;
    c.typeId = typeId;
    c.ownTransform = objectTransform;  // null only for the transform itself, set right after
    componentHooks |= hookMask;
    components.push_back(std::move(component));
    Engine::Current().Attach(c, hookMask);
}

void GameObject::VisitHierarchy(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const {
    // An inactive object hides its whole subtree, not just itself.
    if (!includeInactive && !isActiveInHierarchy) return;
    if (!visit(*this)) return;
    for (Transform* child : objectTransform->children()) {
        bool keepGoing = true;
        child->gameObject().VisitHierarchy(includeInactive, [&](const GameObject& o) {
            // Each level records the visitor's false, so one refusal deep down ends the entire
            // walk.
            keepGoing = visit(o);
            return keepGoing;
        });
        if (!keepGoing) return;
    }
}

int GameObject::SendMessage(std::string_view operation, const WireArg& arg) {
    int called = 0;
    // Index loop: an operation may add components.
    for (std::size_t i = 0; i < components.size(); ++i) {
        // The reference outlives growth of the vector, which moves only the owning pointers.
        Component& c = *components[i];
        if (c.destroyRequested) continue;
        if (c.CallWired(operation, arg)) ++called;
    }
    if (called == 0)
        Log::Error("SendMessage " + std::string(operation) + " has no receiver on '" + objectName + "'");
    return called;
}

} // namespace engine
