/*
 * Swaps the mesh's first material for a random choice, a step that SpawnVandal reuses.
 */
#include "enemies/SpawnEnemy.h"

#include "engine/Random.h"

void SpawnEnemy::PickMainMaterial(engine::SkinnedMeshRenderer& mesh, const Materials& choices) {
    if (choices.empty()) return;
    engine::Renderer::MaterialList list = mesh.materials();
    const auto& pick = choices[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(choices.size())))];
    // front() needs an existing element, so a mesh without materials gets the pick appended
    // instead.
    if (list.empty())
        list.push_back(pick);
    else
        list.front() = pick;
    mesh.SetMaterials(std::move(list));
}

void SpawnEnemy::Spawn() {
    if (engine::SkinnedMeshRenderer* mesh = skinnedMeshRenderer.Get()) PickMainMaterial(*mesh, materials);
}
