/*
 * Finds the main camera and projects world points by its vertical field of view. Projection and
 * view height share one half-angle tangent, so they agree on what fills the view.
 */
#include "engine/rendering/Camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace engine {

Camera* Camera::Main() {
    for (Camera* camera : Engine::Current().FindAll<Camera>())
        if (camera->isMain && camera->IsActiveAndEnabled()) return camera;
    return nullptr;
}

namespace {
float HalfFieldOfViewTangent(float fieldOfView) {
    // Dividing by 360 halves the angle while converting to radians: 60 degrees gives tan(30) =
    // 0.577. The clamp keeps the tangent positive and finite.
    return std::tan(std::clamp(fieldOfView, 1.0f, 179.0f) * std::numbers::pi_v<float> / 360.0f);
}
} // namespace

Vector3 Camera::WorldToViewportPoint(Vector3 world, float aspect) const {
    const Vector3 view = Quaternion::Inverse(transform().rotation()) * (world - transform().position());
    // Dividing by a zero or negative depth would blow up or mirror the point, so it reports the
    // view's middle and the depth.
    if (view.z <= 0.0f) return {0.5f, 0.5f, view.z};
    const float spread = HalfFieldOfViewTangent(fieldOfView) * view.z;
    const float wide = aspect > 0.0f ? aspect : 1.0f;
    // At 90 degrees and depth 10, spread is 10, so a view.y of 5 lands at 0.5 + 5 / 20 = 0.75.
    return {0.5f + view.x / (2.0f * spread * wide), 0.5f + view.y / (2.0f * spread), view.z};
}

float Camera::ViewHeightAt(float distance) const { return 2.0f * distance * HalfFieldOfViewTangent(fieldOfView); }

} // namespace engine
