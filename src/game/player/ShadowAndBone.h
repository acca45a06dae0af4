#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// A shadow object and the bone it stays under.
struct ShadowAndBone {
    engine::Ref<engine::Transform> Shadow;
    engine::Ref<engine::Transform> Bone;
};
