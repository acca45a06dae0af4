#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

// On a skin template: the meshes that must follow the player's skeleton.
class PlayerSkin : public engine::Component {
public:
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> skinnedMesh;

    // Every mesh deforms with these bones from now on.
    void Setup(const std::vector<engine::Ref<engine::Transform>>& bones);
};
