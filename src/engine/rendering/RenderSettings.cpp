/*
 * Each call goes straight to the scene active at that moment and nothing is cached here, so after
 * a scene change the same call reaches another scene's values.
 */
#include "engine/rendering/RenderSettings.h"

#include "engine/core/Engine.h"

namespace engine {

Color RenderSettings::ambientLight() { return Engine::Current().ActiveScene().ambientLight; }
void RenderSettings::SetAmbientLight(Color value) { Engine::Current().ActiveScene().ambientLight = value; }
std::shared_ptr<Material> RenderSettings::skybox() { return Engine::Current().ActiveScene().skybox; }
void RenderSettings::SetSkybox(std::shared_ptr<Material> value) { Engine::Current().ActiveScene().skybox = std::move(value); }

} // namespace engine
