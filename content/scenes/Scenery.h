#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace content {

// A solid box of scenery (a building, a wall) with a material of its own in `color`, tagged
// `tag`.
void Scenery(const std::string& name, engine::Vector3 centre, engine::Vector3 size, engine::Color color,
             const char* tag = "Scenery");

} // namespace content
