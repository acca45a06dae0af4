#include "engine/rendering/Camera.h"

#include "engine/core/Engine.h"

namespace engine {

Camera* Camera::Main() {
    for (Camera* camera : Engine::Current().FindAll<Camera>())
        if (camera->isMain && camera->IsActiveAndEnabled()) return camera;
    return nullptr;
}

} // namespace engine
