#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/window/HudRenderer.h"
#include "app/window/PointerInput.h"
#include "app/window/ScreenSpace.h"
#include "engine/rendering/Screen.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace app {

// The desktop window a person plays in: each frame of the loop draws the scene from the main
// camera and the HUD over it, and the mouse or a touch screen act as the fingers on the HUD.
// The left mouse button is one finger, the right button a second one; Escape presses the
// pause button. The keyboard types into the focused text field. Minimising the window hides
// the application (AppLifecycle) and restoring it shows it again. No key moves the player.
class WindowView {
public:
    struct Settings {
        int width = 1280;
        int height = 720;
        // Software drawing, no wait for the display: a screenshot run repeats to the pixel.
        bool repeatable = false;
        bool showFrameRate = false;
        std::filesystem::path font = HudRenderer::DefaultFont;
    };

    // Whether a window can open here: a display is named ($DISPLAY or $WAYLAND_DISPLAY) and
    // the video system starts.
    static bool DisplayAvailable();
    // Null, with *error set, when no window can be opened.
    static std::unique_ptr<WindowView> Open(const Settings& settings, std::string* error);
    ~WindowView();
    WindowView(const WindowView&) = delete;
    WindowView& operator=(const WindowView&) = delete;

    // Hands the waiting events to the HUD and follows the screen's sleep timeout (the screen
    // saver held off while it is NeverSleep). False once the window has been closed.
    bool PumpEvents();
    // One picture of the current state, shown in the window.
    void Draw();
    // Draws the current state once more and writes it to a PNG file.
    bool SaveScreenshot(const std::filesystem::path& file, std::string* error);
    // Feeds the frame-rate corner with the real length of a frame and the frame's own work in
    // it (the loop's, before any pacing), of which the waits for the display are taken out.
    void CountFrame(double realSeconds, double workSeconds);
    // The display's refresh rate, 60 when it does not tell.
    int RefreshRate() const;

    const ScreenSpace& space() const { return screen; }

private:
    WindowView() = default;
    void Handle(const SDL_Event& event);
    void Render();
    void RefreshSize();
    void ListResolutions();
    void ApplyResolution(engine::Resolution size, bool fullScreen);

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<HudRenderer> hud;
    PointerInput pointers;
    ScreenSpace screen;
    bool showFrameRate = false;
    bool closed = false;
    bool keptAwake = false;  // the display's screen saver is held off
    double frameSeconds = 0.0;
    double workSeconds = 0.0;
    double presentSeconds = 0.0;  // waits for the display since the last frame counted
    int framesCounted = 0;
    std::string frameRateText;
};

} // namespace app
