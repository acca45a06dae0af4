/*
 * Dresses the mesh in a random material, then recolours its shirt and trousers, each from its own
 * list.
 */
#include "enemies/SpawnVandal.h"

#include "engine/Random.h"

namespace {
void PickColor(engine::Material& material, const char* property, const std::vector<engine::Color>& choices) {
    if (choices.empty()) return;
    material.SetColor(property, choices[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(choices.size())))]);
}
} // namespace

void SpawnVandal::Spawn() {
    engine::SkinnedMeshRenderer* mesh = skinnedMeshRenderer.Get();
    if (!mesh) return;
    // Must come before material(), or the colours would go to the material being replaced.
    SpawnEnemy::PickMainMaterial(*mesh, materials);
    engine::Material* own = mesh->material();
    if (!own) return;
    PickColor(*own, ShirtColor, tshirtColors);
    PickColor(*own, PantsColor, pantColors);
}
