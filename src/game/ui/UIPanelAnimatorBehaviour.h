#pragma once

#include "engine/animation/StateBehaviour.h"

// A state callback of the panels' state machines with nothing to do.
class UIPanelAnimatorBehaviour : public engine::StateBehaviour {};
