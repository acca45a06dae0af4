#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "player/ShadowAndBone.h"

// Keeps each shadow under its bone every physics step: at the bone's x and z, at its own height.
class ShadowFollowBone : public engine::Component {
public:
    std::vector<ShadowAndBone> shadowsAndBones;

    void OnPhysicsStep() override;
};
