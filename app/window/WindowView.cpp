/*
 * Owns the SDL window, its renderer and the HUD drawn in it, and turns SDL's events into finger
 * presses, text input and application state. Open builds these in order of dependence, and the
 * destructor takes them down in reverse. In a running frame, PumpEvents applies pending screen
 * requests and passes events to Handle, Draw renders and presents, and CountFrame turns the
 * timings into the frame-rate label. The screen member ties input to drawing: RefreshSize sets its
 * pixel size, which pointer positions and the renderers then share.
 */
#include "app/window/WindowView.h"
#include "engine/rendering/Screen.h"

#include <algorithm>
#include <chrono>

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "app/window/Screenshot.h"
#include "app/window/SceneRenderer.h"
#include "engine/ui/InputField.h"
#include "platform/AppLifecycle.h"

namespace app {

namespace {

// Mouse buttons are fingers 0 and 1; touch-screen fingers count from here.
constexpr int FirstTouchFinger = 16;

// A variable that is set but empty counts as unset.
bool NamedDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

// Gives -1 for the other buttons, which Handle then ignores.
int MouseFinger(Uint8 button) {
    if (button == SDL_BUTTON_LEFT) return 0;
    if (button == SDL_BUTTON_RIGHT) return 1;
    return -1;
}

} // namespace

bool WindowView::DisplayAvailable() {
    if (!NamedDisplay()) return false;
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;  // kept up: the window opens next
}

std::unique_ptr<WindowView> WindowView::Open(const Settings& settings, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return nullptr;
    };
    if (!NamedDisplay()) return fail("no display to open a window on ($DISPLAY and $WAYLAND_DISPLAY are unset)");
    // With SDL's synthetic events on, a single mouse click would also arrive as a touch and press
    // the HUD with a second finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(std::string("cannot start the video system: ") + SDL_GetError());
    // From here on a failed return destroys the view, and its destructor releases whatever had
    // been created by then. The error text is copied before that happens.
    std::unique_ptr<WindowView> view(new WindowView());
    if (TTF_Init() != 0) return fail(std::string("cannot start the font system: ") + TTF_GetError());
    view->window = SDL_CreateWindow("Gorvo Vigilon", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                                    settings.height, settings.repeatable ? 0 : SDL_WINDOW_RESIZABLE);
    if (!view->window) return fail(std::string("cannot open the window: ") + SDL_GetError());
    if (!settings.repeatable)
        view->renderer = SDL_CreateRenderer(view->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Reached in two cases: a repeatable run, which skips the accelerated renderer, and a machine
    // where creating that one failed.
    if (!view->renderer) view->renderer = SDL_CreateRenderer(view->window, -1, SDL_RENDERER_SOFTWARE);
    if (!view->renderer) return fail(std::string("cannot draw in the window: ") + SDL_GetError());
    std::string fontError;
    view->hud = HudRenderer::Open(view->renderer, settings.font, &fontError);
    if (!view->hud) return fail(fontError);
    view->showFrameRate = settings.showFrameRate;
    SDL_StartTextInput();
    view->ListResolutions();
    view->RefreshSize();
    // The display sleeps as the system has it until the game asks to stay awake.
    SDL_EnableScreenSaver();
    return view;
}

WindowView::~WindowView() {
    // The HUD was opened on this renderer and with a font, so it must go before the renderer and
    // the font system. Left to ordinary member destruction it would outlive both.
    hud.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    // Open may have failed before the font system started, and then there is nothing to quit.
    if (TTF_WasInit()) TTF_Quit();
    // The video system stays up until the process ends: shutting it unloads the display libraries
    // with their allocations still live.
}

void WindowView::RefreshSize() {
    int w = 0, h = 0;
    // Drawing goes by the renderer's output size. A failed or zero reading keeps the last good
    // one.
    if (SDL_GetRendererOutputSize(renderer, &w, &h) == 0 && w > 0 && h > 0) {
        screen.pixelWidth = w;
        screen.pixelHeight = h;
    }
    // Reuses w and h: Screen is told the window's size, not the renderer's output size.
    SDL_GetWindowSize(window, &w, &h);
    engine::Screen::SetCurrent({w, h});
    engine::Screen::SetCurrentFullScreen((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0);
}

void WindowView::ListResolutions() {
    // The display's sizes, largest first, each once.
    std::vector<engine::Resolution> sizes;
    const int display = SDL_GetWindowDisplayIndex(window);
    // A negative display index is SDL's failure value; it makes n zero and skips the loop.
    for (int i = 0, n = display >= 0 ? SDL_GetNumDisplayModes(display) : 0; i < n; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(display, i, &mode) != 0) continue;
        engine::Resolution size{mode.w, mode.h};
        // Modes that differ only in refresh rate or pixel format collapse into one entry, so 1920
        // by 1080 at 60 and at 144 Hz is listed once. Appending keeps SDL's order.
        if (std::find(sizes.begin(), sizes.end(), size) == sizes.end()) sizes.push_back(size);
    }
    if (!sizes.empty()) engine::Screen::SetAvailable(std::move(sizes));
}

void WindowView::ApplyResolution(engine::Resolution size, bool fullScreen) {
    if (fullScreen) {
        // The display mode of that size closest to the current one, then the whole display.
        SDL_DisplayMode wanted{};
        // The zeroed format and refresh rate leave those choices to SDL.
        wanted.w = size.width;
        wanted.h = size.height;
        SDL_DisplayMode closest;
        const int display = SDL_GetWindowDisplayIndex(window);
        if (display >= 0 && SDL_GetClosestDisplayMode(display, &wanted, &closest)) SDL_SetWindowDisplayMode(window, &closest);
        SDL_SetWindowSize(window, size.width, size.height);
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN);
    } else {
        // Full screen is left first, because a full-screen window takes its size from the display
        // mode and the new size is meant for the ordinary window.
        SDL_SetWindowFullscreen(window, 0);
        SDL_SetWindowSize(window, size.width, size.height);
    }
    // Reads back the size and mode the window really got, which can differ from those asked for.
    RefreshSize();
}

int WindowView::RefreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
    return 60;
}

bool WindowView::PumpEvents() {
    // Applied before polling, so that pointer events handled in this pass are converted with the
    // refreshed size.
    if (auto request = engine::Screen::TakeRequest()) ApplyResolution(request->size, request->fullScreen);
    const bool awake = engine::Screen::SleepTimeout() == engine::Screen::NeverSleep;
    // SDL is called only when the wish changes. keptAwake starts false, which matches the screen
    // saver enabled at the end of Open.
    if (awake != keptAwake) {
        if (awake) SDL_DisableScreenSaver();
        else SDL_EnableScreenSaver();
        keptAwake = awake;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
    return !closed;
}

void WindowView::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: closed = true; break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) RefreshSize();
        // Once focus is gone the button releases may go to another window, so held pointers cannot
        // wait for them.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) pointers.Cancel();
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED || event.window.event == SDL_WINDOWEVENT_HIDDEN)
            platform::AppLifecycle::SetShown(false);
        if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SHOWN)
            platform::AppLifecycle::SetShown(true);
        break;
    case SDL_TEXTINPUT:
        if (engine::InputField* field = engine::InputField::Focused()) field->Type(event.text.text);
        break;
    case SDL_KEYDOWN:
        if (engine::InputField* field = engine::InputField::Focused()) {
            // Keys edit the focused field; Enter or Escape ends the edit.
            const SDL_Keycode key = event.key.keysym.sym;
            if (key == SDLK_BACKSPACE) field->Backspace();
            if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE) engine::InputField::EndEdit();
            // Leaving here keeps the Escape that ends an edit from also pressing pause.
            break;
        }
        // Ignoring repeats makes a held Escape press pause once.
        if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) PointerInput::PressPause(screen);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) break;  // the touch events carry those fingers
        const int finger = MouseFinger(event.button.button);
        if (finger < 0) break;
        const engine::Vector2 at = screen.FromPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        if (event.type == SDL_MOUSEBUTTONDOWN)
            pointers.Down(finger, at, screen);
        else
            pointers.Up(finger, at, screen);
        break;
    }
    case SDL_MOUSEMOTION: {
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        const engine::Vector2 at = screen.FromPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        // The mouse has one position, so both of its fingers are moved to it.
        for (int finger : {0, 1}) pointers.Move(finger, at, screen);
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Keeps the low 16 bits of SDL's 64-bit id and shifts them past the mouse's fingers: id 3
        // becomes finger 19, and no touch can become 0 or 1.
        const int finger = FirstTouchFinger + static_cast<int>(event.tfinger.fingerId & 0xffff);
        // SDL gives touch positions as fractions of the window, so 0.5 on a width of 1280 is pixel
        // 640.
        const engine::Vector2 at = screen.FromPixels(event.tfinger.x * screen.pixelWidth, event.tfinger.y * screen.pixelHeight);
        if (event.type == SDL_FINGERDOWN) pointers.Down(finger, at, screen);
        else if (event.type == SDL_FINGERMOTION) pointers.Move(finger, at, screen);
        else pointers.Up(finger, at, screen);
        break;
    }
    default: break;
    }
}

// Leaves the picture unpresented, so that Draw can time the present alone and SaveScreenshot can
// read the pixels first.
void WindowView::Render() {
    SceneRenderer::Draw(renderer, screen.pixelWidth, screen.pixelHeight);
    hud->Draw(screen);
    if (showFrameRate && !frameRateText.empty()) {
        // At a height of 720 this is 22 * 0.667, rounded to 15 pixels; small windows stop at 10 to
        // keep the label legible.
        const int size = std::max(10, static_cast<int>(std::lround(22.0f * screen.Scale())));
        hud->DrawLabel(frameRateText, 8.0f, static_cast<float>(screen.pixelHeight) - size - 12.0f, size, engine::Color::Yellow());
    }
}

void WindowView::Draw() {
    Render();
    const auto start = std::chrono::steady_clock::now();
    SDL_RenderPresent(renderer);
    // Adds up until CountFrame subtracts it from the frame's work and resets it.
    presentSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool WindowView::SaveScreenshot(const std::filesystem::path& file, std::string* error) {
    Render();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(screen.pixelWidth) * screen.pixelHeight * 4);
    // Must come before the present, after which SDL no longer guarantees the back buffer's
    // contents. The pitch of width * 4 packs the rows without gaps, as WritePng's size check
    // expects.
    const bool read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), screen.pixelWidth * 4) == 0;
    SDL_RenderPresent(renderer);
    if (!read) {
        if (error) *error = std::string("cannot read the window's picture: ") + SDL_GetError();
        return false;
    }
    // The window has no see-through parts: a picture viewer should not show any.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    return Screenshot::WritePng(file, screen.pixelWidth, screen.pixelHeight, pixels, error);
}

void WindowView::CountFrame(double realSeconds, double frameWorkSeconds) {
    frameSeconds += realSeconds;
    // With 16 ms of work reported and 12 ms spent presenting, 4 ms count. The floor of zero covers
    // a present that took longer than the work reported.
    workSeconds += std::max(0.0, frameWorkSeconds - presentSeconds);
    presentSeconds = 0.0;
    ++framesCounted;
    // The label is renewed about twice a second from averages, so it stays readable. Thirty frames
    // in 0.5 s with 0.126 s of work give 42 tenths of a millisecond and the text "60 fps, 4.2 ms".
    if (frameSeconds >= 0.5) {
        // The rate the frames came at, and the work of one: what is left of the frame is headroom.
        const long tenthsOfMs = std::lround(workSeconds / framesCounted * 1e4);
        frameRateText = std::to_string(static_cast<int>(std::lround(framesCounted / frameSeconds))) + " fps, " +
                        std::to_string(tenthsOfMs / 10) + "." + std::to_string(tenthsOfMs % 10) + " ms";
        frameSeconds = 0.0;
        workSeconds = 0.0;
        framesCounted = 0;
    }
}

} // namespace app
