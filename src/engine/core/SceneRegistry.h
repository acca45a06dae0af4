#pragma once

#include <functional>
#include <string>

namespace engine {

// The scene builders that content registers, one per build index. A builder creates the
// scene's objects, adds their components and sets their tuning values, as a scene editor would.
class SceneRegistry {
public:
    using Builder = std::function<void()>;
    struct Entry {
        std::string name;
        Builder build;
    };

    static void Register(int buildIndex, std::string name, Builder builder);
    static const Entry* Find(int buildIndex);
    static int Count();
};

} // namespace engine
