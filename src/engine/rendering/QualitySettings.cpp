/*
 * Keeps the level a valid index into the names: -1 becomes 0, 3 becomes 2.
 */
#include "engine/rendering/QualitySettings.h"

#include <algorithm>

namespace engine {

void QualitySettings::SetLevel(int index) { level = std::clamp(index, 0, static_cast<int>(names.size()) - 1); }

} // namespace engine
