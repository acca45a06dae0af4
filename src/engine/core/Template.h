#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Transform;

// A named recipe that builds an object tree, registered by path by the content
// (for example "Characters/ElMouse"). Game code holds Template handles in its fields.
class Template {
public:
    using Builder = std::function<GameObject&()>;

    Template() = default;
    static void Register(const std::string& path, Builder builder);
    // The registered template of that path, or an empty handle.
    static Template Find(const std::string& path);

    bool IsEmpty() const { return !entry; }
    explicit operator bool() const { return entry != nullptr; }
    const std::string& path() const;
    bool operator==(const Template& other) const { return entry == other.entry; }

private:
    friend GameObject* Instantiate(const Template&, Vector3, Quaternion, Transform*);
    struct Entry {
        std::string path;
        Builder build;
    };
    explicit Template(std::shared_ptr<const Entry> e) : entry(std::move(e)) {}
    static std::map<std::string, std::shared_ptr<const Entry>>& Registry();
    std::shared_ptr<const Entry> entry;
};

// Builds the template's tree at a world pose under `parent`. Its creation hooks run before
// this returns; its first-frame hooks before any other hook of its own. Null for an empty template.
GameObject* Instantiate(const Template& recipe, Vector3 position = Vector3::Zero(),
                        Quaternion rotation = Quaternion::Identity(), Transform* parent = nullptr);

} // namespace engine
