#pragma once

#include <memory>

#include "engine/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A picture shown straight from a texture (downloaded pictures, for one).
class RawImage : public Graphic {
public:
    std::shared_ptr<const Texture> texture;
};

} // namespace engine
