/*
 * Stores colours in a small list searched by name, in the order they were added. The constructor
 * puts the main colour first and nothing here removes or reorders entries, so the main colour's
 * accessors can read the front unchecked.
 */
#include "engine/rendering/Material.h"

#include <algorithm>

namespace engine {

Material::Material(std::string name, Color mainColor, std::string mainProperty)
    : materialName(std::move(name)) {
    properties.emplace_back(std::move(mainProperty), mainColor);
}

Material& Material::AddColorProperty(std::string property, Color value) {
    // Overwriting a match keeps names unique, so the lookups below have at most one entry to find.
    auto found = std::find_if(properties.begin(), properties.end(), [&](const auto& p) { return p.first == property; });
    if (found != properties.end())
        found->second = value;
    else
        properties.emplace_back(std::move(property), value);
    return *this;
}

bool Material::HasColor(const std::string& property) const {
    return std::any_of(properties.begin(), properties.end(), [&](const auto& p) { return p.first == property; });
}

Color Material::GetColor(const std::string& property) const {
    for (const auto& [name, value] : properties)
        if (name == property) return value;
    return Color::Clear();
}

// Unlike AddColorProperty, this never adds an entry: a mistyped name is silently ignored, and
// HasColor tells beforehand.
void Material::SetColor(const std::string& property, Color value) {
    for (auto& [name, current] : properties)
        if (name == property) current = value;
}

} // namespace engine
