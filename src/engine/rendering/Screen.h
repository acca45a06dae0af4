#pragma once

#include <optional>
#include <vector>

namespace engine {

struct Resolution {
    int width = 0;
    int height = 0;
    bool operator==(const Resolution&) const = default;
};

// The screen the game is shown on. A windowed run lists the display's sizes and follows the
// window; a headless run keeps a fixed list. Asking for a resolution resizes the window and
// puts it in full screen or back in a window; a headless run only keeps the size and the flag.
class Screen {
public:
    // Sleep timeouts: the device's own setting, or never dimming while the game runs. A
    // windowed run keeps the display's screen saver off while it is NeverSleep.
    static constexpr int SystemSetting = -2;
    static constexpr int NeverSleep = -1;
    static int SleepTimeout() { return sleepTimeout; }
    static void SetSleepTimeout(int value) { sleepTimeout = value; }

    static const std::vector<Resolution>& Resolutions() { return resolutions; }
    static Resolution Current() { return current; }
    static bool FullScreen() { return fullScreen; }
    static void SetResolution(int width, int height, bool fullScreen);

    // The window's side: what the display offers, the size and mode it has, and what was asked for.
    struct Request {
        Resolution size;
        bool fullScreen = false;
    };
    static void SetAvailable(std::vector<Resolution> list) { resolutions = std::move(list); }
    static void SetCurrent(Resolution size) { current = size; }
    static void SetCurrentFullScreen(bool value) { fullScreen = value; }
    static std::optional<Request> TakeRequest();

private:
    static inline std::vector<Resolution> resolutions = {{1280, 720}, {1600, 900}, {1920, 1080}};
    static inline Resolution current = {1280, 720};
    static inline bool fullScreen = false;
    static inline std::optional<Request> requested;
    static inline int sleepTimeout = SystemSetting;
};

} // namespace engine
