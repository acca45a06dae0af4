#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/core/ComponentType.h"

namespace engine {

class Component;
class Scene;

// The live components by class, for Engine::FindAll. A class gets its list the first time it is
// asked for (one walk of every component then); from there on every attached component joins the
// lists of the classes it is a kind of, and leaves them just before it is freed.
//
// A list is in the order of today's walk: the objects of the active scene, then those of the
// persistent scene, each in its scene's object list, and within an object its components in the
// order they were added. An object's place in that order is its list order, given when it joins
// a scene's list (Engine::CreateObject, Engine::MoveToScene); a component's is its serial.
// Neither the activity of objects nor the enabled flags are kept here: FindAll reads them.
class ComponentIndex {
public:
    // The components that are a T; the loaded scenes are walked when T is first asked for.
    template <class T>
    const std::vector<Component*>& Of(const Scene& active, const Scene& persistent) {
        return ListOf(ComponentType::Of<T>(), ComponentType::TestFor<T>(), {&active, &persistent});
    }

    void Add(Component& component);
    // The components of an object whose list order changed.
    void Reorder(const std::vector<std::unique_ptr<Component>>& components);
    // Drops components about to be freed, one pass over each list they are in.
    void Remove(const std::vector<Component*>& going);

private:
    struct List {
        bool made = false;
        bool sorted = true;
        ComponentType::Test test = nullptr;
        std::vector<Component*> items;
    };

    const std::vector<Component*>& ListOf(ComponentType::Id asked, ComponentType::Test test,
                                          std::initializer_list<const Scene*> scenes);
    bool Fits(const Component& component, ComponentType::Id asked) const;
    static bool Before(const Component* a, const Component* b);

    std::vector<List> lists;                 // by the asked class's id
    std::vector<ComponentType::Id> madeIds;  // the ids of the lists made, in the order made
};

} // namespace engine
