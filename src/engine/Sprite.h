#pragma once

#include <memory>
#include <string>

#include "engine/Texture.h"

namespace engine {

// A named picture for the widgets.
struct Sprite {
    std::string name;
    std::shared_ptr<const Texture> texture;
};

} // namespace engine
