#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Graphic.h"

namespace engine {

// The bar beside a scrolling list: a position 0..1 along it and a handle covering a fraction of
// its length. The scene wires onValueChanged; code moves it to show an entry.
class Scrollbar : public Graphic {
public:
    Event<float> onValueChanged;

    float value() const { return position; }
    // Clamped to 0..1; a change raises onValueChanged with the new value. A NaN changes nothing.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);

    // The handle's share of the bar, 0..1. (Graphic::size is the bar's own extent on screen.)
    float handleSize() const { return handle; }
    // Clamped to 0..1; a NaN changes nothing.
    void SetHandleSize(float newSize);

private:
    bool Set(float newValue);  // false when the value stays

    float position = 0.0f;
    float handle = 0.2f;
};

} // namespace engine
