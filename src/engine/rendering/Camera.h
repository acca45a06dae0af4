#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

// A view into the scene. A windowed run draws from the main camera; headless runs keep its state.
class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool isMain = false;        // the scene marks its game camera

    // The first enabled camera marked main in the loaded scenes, or null.
    static Camera* Main();
};

} // namespace engine
