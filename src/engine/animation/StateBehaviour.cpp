/*
 * Keeps one process-wide map from class names to factories: Register fills it, and Create looks a
 * name up there and runs its factory to build a fresh instance.
 */
#include "engine/animation/StateBehaviour.h"

#include <map>

namespace engine {

namespace {
// Function-local so that registrations from static initialisers of other files are safe.
std::map<std::string, StateBehaviour::Factory, std::less<>>& Registry() {
    static std::map<std::string, StateBehaviour::Factory, std::less<>> registry;
    return registry;
}
} // namespace

void StateBehaviour::Register(std::string className, Factory factory) {
    Registry()[std::move(className)] = std::move(factory);
}

bool StateBehaviour::IsRegistered(std::string_view className) {
    auto found = Registry().find(className);
    // An empty factory can be stored under a name, so it counts as not registered, matching
    // Create.
    return found != Registry().end() && found->second;
}

std::unique_ptr<StateBehaviour> StateBehaviour::Create(std::string_view className) {
    auto found = Registry().find(className);
    if (found == Registry().end() || !found->second) return nullptr;
    return found->second();
}

} // namespace engine
