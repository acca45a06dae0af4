/*
 * Gives a renderer its own materials on first request, copying shared entries in place and
 * remembering the copies.
 */
#include "engine/rendering/Renderer.h"

#include <algorithm>

namespace engine {

bool Renderer::Owns(const Material* material) const {
    return std::any_of(owned.begin(), owned.end(), [&](const auto& m) { return m.get() == material; });
}

const Renderer::MaterialList& Renderer::materials() {
    for (auto& entry : list) {
        // Owned entries are skipped, so repeated calls return the same copies and keep their
        // changes.
        if (!entry || Owns(entry.get())) continue;
        entry = std::make_shared<Material>(*entry);
        // Holding the copy here keeps it alive after it leaves the list, so Owns still recognises
        // it if it is written back.
        owned.push_back(entry);
    }
    return list;
}

Material* Renderer::material() {
    const MaterialList& current = materials();
    return current.empty() ? nullptr : current.front().get();
}

void Renderer::SetMaterials(MaterialList value) { list = std::move(value); }

void Renderer::SetMaterial(std::shared_ptr<Material> value) {
    if (list.empty())
        list.push_back(std::move(value));
    else
        list.front() = std::move(value);
}

} // namespace engine
