#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

struct SDL_Renderer;

namespace engine {
class Camera;
}

namespace app {

// Draws the scene in perspective from the main camera: every enabled mesh renderer as its solid
// and every skinned one as its parts where their bones hold them, each in the main colour of
// its first material, lit by the scene's first light and its ambient colour, the triangles
// clipped at the near plane and painted back to front.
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

    // Without a light of the scene's own: white sunlight from above and a little behind.
    static constexpr engine::Vector3 LightDirection{0.35f, -1.0f, 0.55f};  // the way the light travels
    // The share of a light's colour that a face turned straight to it gets on top of the ambient.
    static constexpr float DirectShare = 0.58f;
    static constexpr engine::Color Sky{0.56f, 0.74f, 0.92f};  // without a sky material
    static constexpr engine::Color Backdrop{0.10f, 0.11f, 0.16f};  // no camera: the menu's backdrop
    // Large faces are cut into tiles no longer than this, so that depth order holds between a
    // wide ground and what stands on it.
    static constexpr float TileSize = 4.0f;

    struct Lighting {
        engine::Vector3 direction = LightDirection;
        engine::Color color = engine::Color::White();
        engine::Color ambient;
        engine::Color sky = Sky;
    };
    // The active scene's: its first enabled light, its ambient colour and its sky's tint.
    static Lighting SceneLighting();

    // The camera's view of the loaded scenes, far to near, on a window of that size.
    static std::vector<Triangle> Paint(const engine::Camera& camera, int width, int height);
    // Clears the window to the sky (or the backdrop without a main camera) and paints the scene.
    static void Draw(SDL_Renderer* renderer, int width, int height);
};

} // namespace app
