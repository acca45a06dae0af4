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
// window; a headless run keeps a fixed list. Asking for a resolution resizes the window.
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
    static void SetResolution(int width, int height);

    // The window's side: what the display offers, the size it has, and the size asked for.
    static void SetAvailable(std::vector<Resolution> list) { resolutions = std::move(list); }
    static void SetCurrent(Resolution size) { current = size; }
    static std::optional<Resolution> TakeRequest();

private:
    static inline std::vector<Resolution> resolutions = {{1280, 720}, {1600, 900}, {1920, 1080}};
    static inline Resolution current = {1280, 720};
    static inline std::optional<Resolution> requested;
    static inline int sleepTimeout = SystemSetting;
};

} // namespace engine
