/*
 * Finds a scene's top-level objects by testing each one's transform for a parent, building a new
 * list per call.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& o : objects)
        if (!o->transform().parent()) roots.push_back(o.get());
    return roots;
}

} // namespace engine
