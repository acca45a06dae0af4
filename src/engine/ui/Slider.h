#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A value picked along a track between minValue and maxValue. The scene sets the range and
// wires onValueChanged; a finger (or a test) drags the handle.
class Slider : public Graphic {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    // Rounds to the nearest whole number inside the range, halves to even; a range that holds
    // no whole number only clamps.
    bool wholeNumbers = false;
    bool interactable = true;
    Event<float> onValueChanged;

    // Always inside the current range (a range given backwards counts from its smaller end),
    // and whole when wholeNumbers is on, even if the range changed since it was set.
    float value() const { return Fit(current); }
    // Fits the value to the range; a change raises onValueChanged with the new value.
    // A NaN leaves the value as it is.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    // Where the value lies along the track, 0..1 from minValue; 0 for an empty range.
    float normalizedValue() const;

    // What a finger does: moves the handle to `normalized` (0..1 along the track) when the
    // slider is interactable, enabled and shown. Returns whether it did.
    bool Drag(float normalized);

private:
    float Fit(float v) const;
    bool Set(float newValue);  // false when the value stays

    float current = 0.0f;
};

} // namespace engine
