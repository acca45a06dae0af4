#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: the objects it owns, in creation order.
class Scene {
public:
    Scene(int buildIndex, std::string name) : index(buildIndex), sceneName(std::move(name)) {}

    int buildIndex() const { return index; }
    const std::string& name() const { return sceneName; }
    bool isLoaded() const { return loaded; }
    std::vector<GameObject*> RootObjects() const;
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects; }

private:
    friend class Engine;
    friend class GameObject;
    int index;
    std::string sceneName;
    bool loaded = true;
    std::vector<std::unique_ptr<GameObject>> objects;
};

} // namespace engine
