#pragma once

#include <optional>

#include "engine/math/Vector2.h"

namespace engine {
class Camera;
class Graphic;
}

namespace app {

// The screen coordinate convention of the window. The HUD is laid out in screen units on a
// screen 1080 units high, as wide as the window's shape makes it (1920 on a 16:9 window),
// with the origin at the bottom left and y pointing up. A widget's centre lies at
// anchor * screen size + anchoredPosition and its size is in the same units. Fingers reach the
// widgets in these units (Joystick::PointerDown and Drag take them). Window pixels count from
// the top left with y pointing down.
class ScreenSpace {
public:
    static constexpr float ReferenceHeight = 1080.0f;

    struct Rect {
        engine::Vector2 min;
        engine::Vector2 max;
        bool Contains(engine::Vector2 point) const {
            return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
        }
    };

    int pixelWidth = 1280;
    int pixelHeight = 720;

    float Scale() const;  // pixels per screen unit
    engine::Vector2 Size() const;  // the screen in units
    engine::Vector2 FromPixels(float x, float y) const;
    engine::Vector2 ToPixels(engine::Vector2 screen) const;
    // The widget's rectangle in screen units; an in-world widget's as WorldRect gives it, or an
    // empty one when it is out of sight.
    Rect WidgetRect(const engine::Graphic& widget) const;
    // Where an in-world widget appears through the main camera, or none when there is no main
    // camera or the widget lies outside the camera's near and far planes.
    std::optional<Rect> WorldRect(const engine::Graphic& widget) const;
    std::optional<Rect> WorldRect(const engine::Graphic& widget, const engine::Camera& camera) const;
};

} // namespace app
