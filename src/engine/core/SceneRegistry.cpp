/*
 * Keeps the scene builders in one map that is created on first use, so registration does not
 * depend on static initialisation order.
 */
#include "engine/core/SceneRegistry.h"

#include <map>

namespace engine {

namespace {
std::map<int, SceneRegistry::Entry>& Entries() {
    static std::map<int, SceneRegistry::Entry> entries;
    return entries;
}
} // namespace

void SceneRegistry::Register(int buildIndex, std::string name, Builder builder) {
    // Registering an index again replaces its entry in place.
    Entries()[buildIndex] = Entry{std::move(name), std::move(builder)};
}

const SceneRegistry::Entry* SceneRegistry::Find(int buildIndex) {
    auto it = Entries().find(buildIndex);
    return it == Entries().end() ? nullptr : &it->second;
}

int SceneRegistry::Count() { return static_cast<int>(Entries().size()); }

} // namespace engine
