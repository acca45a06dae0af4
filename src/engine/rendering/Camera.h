#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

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

    // Where a world point lies in this camera's view on a view `aspect` times as wide as high:
    // x and y from 0 to 1 across it, (0, 0) at the bottom left, and z its distance ahead of the
    // camera along the view direction (not positive when it is level with or behind the camera).
    Vector3 WorldToViewportPoint(Vector3 world, float aspect) const;
    // The world length that spans the view's height at that distance ahead.
    float ViewHeightAt(float distance) const;
};

} // namespace engine
