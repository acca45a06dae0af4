/*
 * Stores named object builders in a shared map and runs them on demand. Register and Find work on
 * that map, and Instantiate runs the entry held by a handle, then parents and places the result.
 */
#include "engine/core/Template.h"

#include <map>

#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
const std::string emptyPath;
} // namespace

std::map<std::string, std::shared_ptr<const Template::Entry>>& Template::Registry() {
    static std::map<std::string, std::shared_ptr<const Entry>> registry;
    return registry;
}

void Template::Register(const std::string& path, Builder builder) {
    // A repeated path gets a new Entry. Handles found earlier keep the old one alive and no longer
    // compare equal to fresh ones.
    Registry()[path] = std::make_shared<const Entry>(Entry{path, std::move(builder)});
}

Template Template::Find(const std::string& path) {
    auto it = Registry().find(path);
    if (it == Registry().end()) return Template();
    return Template(it->second);
}

const std::string& Template::path() const { return entry ? entry->path : emptyPath; }

GameObject* Instantiate(const Template& recipe, Vector3 position, Quaternion rotation, Transform* parent) {
    if (!recipe.entry) {
        Log::Error("Instantiate was given an empty template");
        return nullptr;
    }
    GameObject* root = nullptr;
    {
        Engine::BuildScope scope;
        // If the builder does not complete, root stays null and so does the result.
        GuardedCall("template builder", [&] { root = &recipe.entry->build(); });
        if (root) {
            // The local pose need not be preserved, since the world pose is set next; the local
            // scale stays and is multiplied by the parent's.
            if (parent) root->transform().SetParent(parent, false);
            root->transform().SetPositionAndRotation(position, rotation);
        }
    }
    return root;
}

} // namespace engine
