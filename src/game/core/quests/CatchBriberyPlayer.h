#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// One racer of the race: its transform and its distance to the finish at the last physics step.
struct CatchBriberyPlayer {
    engine::Ref<engine::Transform> PlayerTransform;
    float DistanceToFinish = 0.0f;
};
