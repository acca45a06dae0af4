#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

// Base of the widgets that draw: a colour and a place on the screen.
// The scene sets the layout; a windowed run draws it, a headless run only keeps it.
class Graphic : public Component {
public:
    Color color = Color::White();
    Vector2 anchoredPosition = Vector2::Zero();  // centre, in screen units from the anchor
    Vector2 size = {100.0f, 30.0f};
    Vector2 anchor = {0.5f, 0.5f};               // 0..1 of the screen, (0,0) bottom left
    // An overlay panel that keeps fingers off the controls beneath it; pictures and captions
    // let them through.
    bool blocksFingers = false;
    // Stretched over the whole screen, whatever its shape (anchor and size then unused).
    bool fillsScreen = false;
    // Placed in the world rather than on the screen (a bar over a character): centred on its
    // object's world position as the main camera sees it, facing the screen, `size` in world
    // units; anchor and anchoredPosition are unused. It takes no fingers and lies under the HUD.
    bool inWorld = false;
};

} // namespace engine
