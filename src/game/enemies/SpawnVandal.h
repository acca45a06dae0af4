#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "enemies/SpawnEnemy.h"

// The vandal's look at its first frame: a random main material as SpawnEnemy gives, then
// random shirt and trousers colours on its own first material. An empty list leaves that
// material or colour as it is.
class SpawnVandal : public engine::Component {
public:
    static constexpr const char* ShirtColor = "_ShirtColor";
    static constexpr const char* PantsColor = "_PantsColor";

    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
    SpawnEnemy::Materials materials;
    std::vector<engine::Color> tshirtColors;
    std::vector<engine::Color> pantColors;

    void OnFirstFrame() override { Spawn(); }

private:
    void Spawn();
};
