#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/rendering/Material.h"

namespace engine {

// The active scene's lighting: its ambient colour and its sky material. Each scene starts
// with the defaults of Scene; a scene builder or a component changes them for that scene only.
// The window lights every face with the ambient colour, adds the first light's colour on the
// faces turned to it, and clears to the sky's "_SkyTint" (its main colour without one).
class RenderSettings {
public:
    static constexpr const char* SkyTintProperty = "_SkyTint";

    static Color ambientLight();
    static void SetAmbientLight(Color value);
    static std::shared_ptr<Material> skybox();
    static void SetSkybox(std::shared_ptr<Material> value);
};

} // namespace engine
