/*
 * Holds the latest resolution request until the window's side collects it; a newer request
 * replaces one not yet taken.
 */
#include "engine/rendering/Screen.h"

#include "engine/Log.h"

namespace engine {

void Screen::SetResolution(int width, int height, bool inFullScreen) {
    // A rejected size leaves the current one and any waiting request untouched.
    if (width <= 0 || height <= 0) {
        Log::Error("A screen resolution needs a positive width and height");
        return;
    }
    current = {width, height};
    fullScreen = inFullScreen;
    requested = Request{current, inFullScreen};
}

std::optional<Screen::Request> Screen::TakeRequest() {
    auto request = requested;
    requested.reset();
    return request;
}

} // namespace engine
