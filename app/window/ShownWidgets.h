#pragma once

#include <vector>

namespace engine {
class Graphic;
}

namespace app {

// The widgets shown: active and enabled, in creation order (later ones on top). A panel whose
// state machine rests in a state named "Hidden" shows nothing of itself or its children: that
// state stands for the panel out of sight.
class ShownWidgets {
public:
    static constexpr const char* HiddenState = "Hidden";

    // The HUD's widgets, bottom first; these are the ones fingers reach.
    static std::vector<engine::Graphic*> InDrawOrder();
    // The widgets placed in the world, drawn under the HUD.
    static std::vector<engine::Graphic*> InWorld();
    static bool IsShown(const engine::Graphic& widget);
};

} // namespace app
