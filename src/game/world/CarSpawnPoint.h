#pragma once

#include "engine/core/Component.h"

// A marker of a place where cars may start; the spawner's fill tool collects them, and no
// game code reads them.
class CarSpawnPoint : public engine::Component {};
