#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class GameObject;
class Material;

// A loaded scene: the objects it owns, in creation order.
class Scene {
public:
    Scene(int buildIndex, std::string name) : index(buildIndex), sceneName(std::move(name)) {}

    int buildIndex() const { return index; }
    const std::string& name() const { return sceneName; }
    bool isLoaded() const { return loaded; }
    std::vector<GameObject*> RootObjects() const;
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects; }

    // Its lighting (see RenderSettings): a new scene starts with these.
    static constexpr Color DefaultAmbientLight{0.42f, 0.42f, 0.42f};
    Color ambientLight = DefaultAmbientLight;
    std::shared_ptr<Material> skybox;  // none: the window's own sky

private:
    friend class Engine;
    friend class GameObject;
    int index;
    std::string sceneName;
    bool loaded = true;
    std::vector<std::unique_ptr<GameObject>> objects;
};

} // namespace engine
