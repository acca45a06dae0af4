#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace content {

// A solid box of scenery (a building, a wall), tagged "Scenery", drawn in `color`.
void Scenery(const std::string& name, engine::Vector3 centre, engine::Vector3 size, engine::Color color);

} // namespace content
