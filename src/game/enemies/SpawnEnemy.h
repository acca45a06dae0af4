#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

// Gives a new enemy a random main material at its first frame, in its own material list so
// that other enemies of its template keep theirs. An empty list leaves the material as it is.
class SpawnEnemy : public engine::Component {
public:
    using Materials = std::vector<std::shared_ptr<engine::Material>>;

    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
    Materials materials;

    // The mesh's per-object list with a random pick of `choices` in its first slot, written
    // back to the mesh. Nothing for an empty choice.
    static void PickMainMaterial(engine::SkinnedMeshRenderer& mesh, const Materials& choices);

    void OnFirstFrame() override { Spawn(); }

private:
    void Spawn();
};
