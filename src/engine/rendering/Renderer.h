#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/rendering/Material.h"

namespace engine {

// Base of what draws an object: its component enabled flag says whether it is drawn, and it
// holds a list of materials, the first of which gives its colour.
//
// The list starts shared: its entries may be held by other renderers (a template's look, a
// scene's palette). Asking for the per-object list (materials(), material()) first replaces
// every entry this renderer does not own yet by a copy that it owns, so that changing it never
// changes another renderer. That holds for a shared material written into the list later too:
// the next ask copies it. The shared getters copy nothing.
class Renderer : public Component {
public:
    using MaterialList = std::vector<std::shared_ptr<Material>>;

    const MaterialList& sharedMaterials() const { return list; }
    Material* sharedMaterial() const { return list.empty() ? nullptr : list.front().get(); }

    const MaterialList& materials();
    Material* material();  // the first, null when the list is empty

    // Writes the list: entries this renderer owns stay owned, others are shared.
    void SetMaterials(MaterialList value);
    // Writes the first entry (the list grows to one when empty).
    void SetMaterial(std::shared_ptr<Material> value);

protected:
    Renderer() = default;

private:
    bool Owns(const Material* material) const;

    MaterialList list;
    MaterialList owned;  // the copies made for this renderer
};

} // namespace engine
