#pragma once

#include "engine/core/Component.h"

// Names an enemy object; it does nothing (its first-frame and frame
// operations are empty, so it leaves them to the base).
class AIBehaviour : public engine::Component {};
