/*
 * Stores a value and fits it to the range again at each read, so range edits need no update call.
 * Drag maps a track position into the range and goes through SetValue.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

float Slider::Fit(float v) const {
    float low = std::min(minValue, maxValue);
    float high = std::max(minValue, maxValue);
    if (wholeNumbers) {
        // Keeping to the whole numbers inside the range makes fitting a fitted value a no-op,
        // so the value read back never drifts.
        const float wholeLow = std::ceil(low);
        const float wholeHigh = std::floor(high);
        // A range of 0.5..3.5 narrows to 1..3; 0.2..0.8 would give 1..0, so it is left alone.
        if (wholeLow <= wholeHigh) {
            v = std::nearbyint(v);
            low = wholeLow;
            high = wholeHigh;
        }
    }
    return Mathf::Clamp(v, low, high);
}

bool Slider::Set(float newValue) {
    if (std::isnan(newValue)) return false;
    const float fitted = Fit(newValue);
    // Compares with the fitted value: if 8 is stored and the range shrinks to 0..5, setting 5
    // changes nothing and 8 stays stored.
    if (fitted == value()) return false;
    current = fitted;
    return true;
}

void Slider::SetValue(float newValue) {
    if (Set(newValue)) onValueChanged.Invoke(current);
}

void Slider::SetValueWithoutNotify(float newValue) { Set(newValue); }

float Slider::normalizedValue() const { return Mathf::InverseLerp(minValue, maxValue, value()); }

bool Slider::Drag(float normalized) {
    if (!interactable || !IsActiveAndEnabled() || std::isnan(normalized)) return false;
    SetValue(Mathf::Lerp(minValue, maxValue, normalized));
    return true;
}

} // namespace engine
