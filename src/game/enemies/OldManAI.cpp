/*
 * Gives the mesh one randomly drawn material, once; without a mesh or any materials nothing
 * changes.
 */
#include "enemies/OldManAI.h"

#include "engine/Random.h"

void OldManAI::OnFirstFrame() {
    engine::SkinnedMeshRenderer* mesh = skinnedMeshRenderer.Get();
    if (!mesh || oldManMaterials.empty()) return;
    mesh->SetMaterial(oldManMaterials[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(oldManMaterials.size())))]);
}
