/*
 * Stores the fill clamped to 0..1, with NaN emptying it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::SetFillAmount(float value) {
    fill = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

} // namespace engine
