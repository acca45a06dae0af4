#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A label. The game writes its text; the scene sets font size and alignment.
class Text : public Graphic {
public:
    enum class Alignment { Left, Center, Right };

    std::string text;
    int fontSize = 14;
    Alignment alignment = Alignment::Center;
};

} // namespace engine
