#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Wiring.h"

namespace engine {

class Scene;
class Transform;

// A named object in a scene: tag, layer, active flag, a transform and its components.
// Scenes own their objects and objects own their components. A switched-off object is
// still present: handles to it stay valid and it can be found and switched on again.
class GameObject : public Object {
public:
    // Creates an object in the scene that new objects go to (the active scene, or the scene of
    // the template being instantiated), at the origin, under `parent` when given.
    static GameObject& Create(std::string name, Transform* parent = nullptr);
    // The first active object of that name in any loaded scene.
    static GameObject* Find(std::string_view name);

    ~GameObject() override;

    const std::string& name() const { return objectName; }
    void SetName(std::string value) { objectName = std::move(value); }
    const std::string& tag() const { return objectTag; }
    void SetTag(std::string value) { objectTag = std::move(value); }
    bool CompareTag(std::string_view value) const { return objectTag == value; }
    int layer() const { return objectLayer; }
    void SetLayer(int value);  // 0..31

    bool activeSelf() const { return isActiveSelf; }
    bool activeInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool value);

    Transform& transform() const { return *objectTransform; }
    Scene* scene() const { return ownerScene; }
    bool IsDestroyRequested() const { return destroyRequested; }

    // Adds a component. Outside a scene or template build its OnCreate and OnEnable run at once
    // (when the object is active); inside one they run when the build ends.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
        T& ref = *component;
        Attach(std::move(component), detail::HookMaskOf<T>(), ComponentType::Of<T>());
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components)
            if (ComponentType::Is<T>(*c, c->typeId) && Visible(*c)) return ComponentType::Cast<T>(c.get());
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components)
            if (ComponentType::Is<T>(*c, c->typeId) && Visible(*c)) found.push_back(ComponentType::Cast<T>(c.get()));
        return found;
    }
    // Depth first, this object included; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitHierarchy(includeInactive, [&](const GameObject& o) {
            if (!found) found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitHierarchy(includeInactive, [&](const GameObject& o) {
            for (T* t : o.GetComponents<T>()) found.push_back(t);
            return true;
        });
        return found;
    }
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    // Whether any component ever added here overrides one of the given hooks (HookBits).
    bool MayHear(unsigned hookBits) const { return (componentHooks & hookBits) != 0; }

    // Calls every wired operation of that name on this object's components. An unknown name
    // is logged, not fatal. Returns how many were called.
    int SendMessage(std::string_view operation, const WireArg& arg = {});

private:
    friend class Engine;
    friend class Component;
    friend class Transform;
    friend class Scene;
    friend class ComponentIndex;

    GameObject(std::string name, Scene* scene);
    void Attach(std::unique_ptr<Component> component, unsigned hookMask, ComponentType::Id typeId);
    void VisitHierarchy(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;
    void RefreshActiveInHierarchy();
    // A component destroyed on its own is gone at once; while the whole object goes, its
    // components still find one another (from their disable and destroy hooks).
    bool Visible(const Component& c) const { return !c.destroyRequested || destroyRequested; }

    std::string objectName;
    std::string objectTag = "Untagged";
    int objectLayer = 0;
    bool isActiveSelf = true;
    bool isActiveInHierarchy = true;
    bool destroyRequested = false;
    bool persistent = false;
    bool leaving = false;  // being taken out of its scene's list (Engine::DestroyNow)
    Scene* ownerScene = nullptr;
    std::uint64_t listOrder = 0;  // its place in the walk of the loaded scenes' object lists (Engine)
    Transform* objectTransform = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    unsigned componentHooks = 0;  // union of the hook masks of every component added
};

template <class T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}

} // namespace engine
