/*
 * Holds the bar's position and handle share, both clamped to 0..1. Both setters use Set, and only
 * SetValue raises the event.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

bool Scrollbar::Set(float newValue) {
    if (std::isnan(newValue)) return false;
    const float clamped = Mathf::Clamp01(newValue);
    // At position 1, a request for 1.5 clamps to 1 and counts as no change.
    if (clamped == position) return false;
    position = clamped;
    return true;
}

void Scrollbar::SetValue(float newValue) {
    if (Set(newValue)) onValueChanged.Invoke(position);
}

void Scrollbar::SetValueWithoutNotify(float newValue) { Set(newValue); }

void Scrollbar::SetHandleSize(float newSize) {
    if (!std::isnan(newSize)) handle = Mathf::Clamp01(newSize);
}

} // namespace engine
