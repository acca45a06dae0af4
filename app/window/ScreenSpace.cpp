/*
 * Converts points between window pixels and screen units and works out where a widget's rectangle
 * lies. The conversions share one factor taken from the window's height, so the screen stays 1080
 * units high and only its width follows the window's shape. HUD widgets are placed from their
 * anchor and in-world ones are projected through a camera, and both end as rectangles in the same
 * units.
 */
#include "app/window/ScreenSpace.h"

#include "engine/core/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Graphic.h"

namespace app {

float ScreenSpace::Scale() const {
    // A window 720 pixels high gives 720 / 1080 = 0.667 pixels per unit. The fallback of 1 keeps
    // the divisions by this factor finite when the height is zero.
    return pixelHeight > 0 ? static_cast<float>(pixelHeight) / ReferenceHeight : 1.0f;
}

engine::Vector2 ScreenSpace::Size() const {
    return {static_cast<float>(pixelWidth) / Scale(), ReferenceHeight};
}

engine::Vector2 ScreenSpace::FromPixels(float x, float y) const {
    // On a 1280 by 720 window the pixel (640, 180) becomes (960, 810): y is flipped before it is
    // scaled.
    return {x / Scale(), (static_cast<float>(pixelHeight) - y) / Scale()};
}

engine::Vector2 ScreenSpace::ToPixels(engine::Vector2 screen) const {
    return {screen.x * Scale(), static_cast<float>(pixelHeight) - screen.y * Scale()};
}

ScreenSpace::Rect ScreenSpace::WidgetRect(const engine::Graphic& widget) const {
    const engine::Vector2 screen = Size();
    if (widget.inWorld) return WorldRect(widget).value_or(Rect{});
    if (widget.fillsScreen) return {{0.0f, 0.0f}, screen};
    const engine::Vector2 centre{widget.anchor.x * screen.x + widget.anchoredPosition.x,
                                 widget.anchor.y * screen.y + widget.anchoredPosition.y};
    const engine::Vector2 half{widget.size.x / 2.0f, widget.size.y / 2.0f};
    return {{centre.x - half.x, centre.y - half.y}, {centre.x + half.x, centre.y + half.y}};
}

std::optional<ScreenSpace::Rect> ScreenSpace::WorldRect(const engine::Graphic& widget) const {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return std::nullopt;
    return WorldRect(widget, *camera);
}

std::optional<ScreenSpace::Rect> ScreenSpace::WorldRect(const engine::Graphic& widget,
                                                        const engine::Camera& camera) const {
    const engine::Vector2 screen = Size();
    const engine::Vector3 at = camera.WorldToViewportPoint(widget.transform().position(), screen.x / screen.y);
    // Written as a negated range so that a depth that is not a number is turned away too.
    if (!(at.z >= camera.nearClipPlane && at.z <= camera.farClipPlane)) return std::nullopt;
    // Where the camera sees 10 units of height, each spans 1080 / 10 = 108 screen units, so a
    // widget of width 2 appears 216 wide.
    const float unitsPerMetre = screen.y / camera.ViewHeightAt(at.z);
    const engine::Vector2 centre{at.x * screen.x, at.y * screen.y};
    const engine::Vector2 half{widget.size.x * unitsPerMetre / 2.0f, widget.size.y * unitsPerMetre / 2.0f};
    return Rect{{centre.x - half.x, centre.y - half.y}, {centre.x + half.x, centre.y + half.y}};
}

} // namespace app
