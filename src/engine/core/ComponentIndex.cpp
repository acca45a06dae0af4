/*
 * Keeps one vector of raw component pointers per class asked for, filled by a walk on the first
 * request and kept current by Add and Remove. Sorting is lazy: Reorder only clears a list's sorted
 * flag, and ListOf sorts before handing the list out. The vectors own nothing, so Remove has to
 * run while the components still exist.
 */
#include "engine/core/ComponentIndex.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

// Serials differ between components, so no two tie and the unstable std::sort still gives one
// fixed order.
bool ComponentIndex::Before(const Component* a, const Component* b) {
    const std::uint64_t oa = a->owner->listOrder, ob = b->owner->listOrder;
    return oa != ob ? oa < ob : a->serial < b->serial;
}

bool ComponentIndex::Fits(const Component& component, ComponentType::Id asked) const {
    return ComponentType::Is(component, component.typeId, asked, lists[asked].test);
}

const std::vector<Component*>& ComponentIndex::ListOf(ComponentType::Id asked, ComponentType::Test test,
                                                      std::initializer_list<const Scene*> scenes) {
    // Growing can relocate each List, so a reference returned for one class must not be held
    // across the first request for another.
    if (asked >= lists.size()) lists.resize(asked + 1);
    List& list = lists[asked];
    if (!list.made) {
        list.made = true;
        // Stored before the walk, because Fits reads the test from here.
        list.test = test;
        madeIds.push_back(asked);
        for (const Scene* scene : scenes)
            for (const auto& object : scene->Objects())
                for (const auto& c : object->Components())
                    if (Fits(*c, asked)) list.items.push_back(c.get());
        list.sorted = false;
    }
    if (!list.sorted) {
        std::sort(list.items.begin(), list.items.end(), Before);
        list.sorted = true;
    }
    return list.items;
}

void ComponentIndex::Add(Component& component) {
    for (ComponentType::Id asked : madeIds) {
        if (!Fits(component, asked)) continue;
        List& list = lists[asked];
        // Most often the newest object's newest component; else its place, while the list is in order.
        if (list.items.empty() || Before(list.items.back(), &component))
            list.items.push_back(&component);
        else if (list.sorted)
            list.items.insert(std::upper_bound(list.items.begin(), list.items.end(), &component, Before), &component);
        else
            list.items.push_back(&component);
    }
}

void ComponentIndex::Reorder(const std::vector<std::unique_ptr<Component>>& components) {
    for (const auto& c : components)
        for (ComponentType::Id asked : madeIds)
            if (Fits(*c, asked)) lists[asked].sorted = false;
}

void ComponentIndex::Remove(const std::vector<Component*>& going) {
    if (going.empty()) return;
    std::vector<bool> touched(lists.size(), false);
    for (Component* c : going) {
        // Marked first, so that one pass per touched list can drop the whole group.
        c->indexGone = true;
        for (ComponentType::Id asked : madeIds)
            if (!touched[asked] && Fits(*c, asked)) touched[asked] = true;
    }
    for (ComponentType::Id asked : madeIds)
        if (touched[asked]) std::erase_if(lists[asked].items, [](const Component* c) { return c->indexGone; });
}

} // namespace engine
