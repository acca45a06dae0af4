#pragma once

#include <memory>

#include "engine/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A picture with an optional fill (bars, cool-down dials). The fill is clamped to 0..1.
class Image : public Graphic {
public:
    enum class FillMethod { None, Horizontal, Vertical, Radial };

    std::shared_ptr<const Sprite> sprite;
    FillMethod fillMethod = FillMethod::None;

    float fillAmount() const { return fill; }
    void SetFillAmount(float value);

private:
    float fill = 1.0f;
};

} // namespace engine
