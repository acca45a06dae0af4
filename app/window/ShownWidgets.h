#pragma once

#include <vector>

namespace engine {
class Graphic;
}

namespace app {

// The widgets on screen, bottom first: active and enabled, in creation order (later ones on
// top). A panel whose state machine rests in a state named "Hidden" shows nothing of itself or
// its children: that state stands for the panel out of sight.
class ShownWidgets {
public:
    static constexpr const char* HiddenState = "Hidden";

    static std::vector<engine::Graphic*> InDrawOrder();
    static bool IsShown(const engine::Graphic& widget);
};

} // namespace app
