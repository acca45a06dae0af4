#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "enemies/SpawnEnemy.h"

// The old man's look: at its first frame its mesh's first material becomes a random one of
// `oldManMaterials` (an empty list leaves it as it is).
class OldManAI : public engine::Component {
public:
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
    engine::Ref<engine::Animator> animator;  // no operation uses it
    SpawnEnemy::Materials oldManMaterials;

    void OnFirstFrame() override;
};
