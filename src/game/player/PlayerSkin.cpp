/*
 * Hands one shared bone list to each assigned mesh, skipping empty references.
 */
#include "player/PlayerSkin.h"

void PlayerSkin::Setup(const std::vector<engine::Ref<engine::Transform>>& bones) {
    for (const engine::Ref<engine::SkinnedMeshRenderer>& mesh : skinnedMesh)
        if (mesh) mesh->SetBones(bones);
}
