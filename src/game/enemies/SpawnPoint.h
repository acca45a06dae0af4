#pragma once

#include "engine/core/Component.h"

// Marks a place in a scene; it has no operations.
class SpawnPoint : public engine::Component {};
