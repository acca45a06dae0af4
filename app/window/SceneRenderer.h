#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

struct SDL_Renderer;

namespace engine {
class Camera;
class MeshRenderer;
}

namespace app {

// Draws the scene in perspective from the main camera: every enabled mesh renderer as its solid,
// lit by one directional light and an ambient term, its triangles clipped at the near plane and
// painted back to front.
class SceneRenderer {
public:
    struct Corner {
        float x = 0.0f;  // window pixels, y down
        float y = 0.0f;
    };
    struct Triangle {
        std::array<Corner, 3> corners;
        std::array<std::uint8_t, 4> rgba{};
        float depth = 0.0f;  // mean distance along the view direction
    };

    // Until the scene has a light of its own: sunlight from above and a little behind, and the
    // ambient share every face gets.
    static constexpr engine::Vector3 LightDirection{0.35f, -1.0f, 0.55f};  // the way the light travels
    static constexpr float Ambient = 0.42f;
    static constexpr engine::Color Sky{0.56f, 0.74f, 0.92f};
    static constexpr engine::Color Backdrop{0.10f, 0.11f, 0.16f};  // no camera: the menu's backdrop
    // Large faces are cut into tiles no longer than this, so that depth order holds between a
    // wide ground and what stands on it.
    static constexpr float TileSize = 4.0f;

    // The camera's view of the loaded scenes, far to near, on a window of that size.
    static std::vector<Triangle> Paint(const engine::Camera& camera, int width, int height);
    // Clears the window to the sky (or the backdrop without a main camera) and paints the scene.
    static void Draw(SDL_Renderer* renderer, int width, int height);
};

} // namespace app
