#pragma once

#include "engine/core/Component.h"

// Marks the lady's model; it does nothing (its first-frame and frame
// operations are empty, so it leaves them to the base).
class LadyAI : public engine::Component {};
