/*
 * Draws the shown widgets through SDL, with a private draw method per widget kind and shared
 * helpers for shapes, text and pictures. The constructor is private, so callers get an instance
 * from Open and then call Draw or DrawLabel. Fonts, rendered text and pictures sit in member maps,
 * so they can outlast a single call.
 */
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "app/window/ScreenSpace.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"

// Declared here instead of included, so users of this header need no SDL headers; the typedef has
// to match SDL_ttf's own.
struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {
class Button;
class Dropdown;
class Graphic;
class Image;
class InputField;
class Joystick;
class RawImage;
class Scrollbar;
class Slider;
class Texture;
}

namespace app {

// Draws every shown UI widget (see ShownWidgets), later ones on top, at its place on the
// window's screen.
class HudRenderer {
public:
    static constexpr const char* DefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // Null, with *error set, when the font cannot be read.
    static std::unique_ptr<HudRenderer> Open(SDL_Renderer* renderer, const std::filesystem::path& font, std::string* error);
    ~HudRenderer();
    // The maps hold raw SDL handles, so a copy would share them with the original and both would
    // claim the same textures and fonts.
    HudRenderer(const HudRenderer&) = delete;
    HudRenderer& operator=(const HudRenderer&) = delete;

    void Draw(const ScreenSpace& space);
    // A line of text with its top left corner at that pixel (the frame-rate corner).
    void DrawLabel(const std::string& text, float pixelX, float pixelY, int pixelSize, engine::Color color);

private:
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool used = false;
    };
    struct CachedPicture {
        // Weak, so the cache does not keep an engine texture alive. The map key is a bare address
        // that a later texture may reuse; an expired source tells the two apart.
        std::weak_ptr<const engine::Texture> source;
        SDL_Texture* texture = nullptr;
    };
    struct PixelRect {
        float x, y, w, h;  // top left, y down
    };

    // Only stores its arguments and loads no font, which leaves reporting an unreadable one to
    // Open.
    HudRenderer(SDL_Renderer* renderer, std::filesystem::path font) : renderer(renderer), fontPath(std::move(font)) {}
    TTF_Font* Font(int pixelSize);
    const CachedText* RenderText(const std::string& text, int pixelSize, int wrapWidth, engine::Text::Alignment alignment);
    SDL_Texture* Picture(const std::shared_ptr<const engine::Texture>& texture);
    void DropUnusedText();

    void DrawText(const engine::Text& text, const ScreenSpace& space);
    void DrawImage(const engine::Image& image, const ScreenSpace& space);
    void DrawRawImage(const engine::RawImage& image, const ScreenSpace& space);
    void DrawButton(const engine::Button& button, const ScreenSpace& space);
    void DrawJoystick(const engine::Joystick& joystick, const ScreenSpace& space);
    void DrawSlider(const engine::Slider& slider, const ScreenSpace& space);
    void DrawDropdown(const engine::Dropdown& dropdown, const ScreenSpace& space);
    void DrawInputField(const engine::InputField& field, const ScreenSpace& space);
    void DrawScrollbar(const engine::Scrollbar& scrollbar, const ScreenSpace& space);

    static PixelRect Pixels(const engine::Graphic& widget, const ScreenSpace& space);
    void Fill(PixelRect rect, engine::Color color);
    void Outline(PixelRect rect, engine::Color color);
    void Disc(float x, float y, float radius, engine::Color color);
    void Ring(float x, float y, float radius, engine::Color color);
    void Plate(PixelRect rect, engine::Color color, bool pressed, bool live);

    SDL_Renderer* renderer;
    std::filesystem::path fontPath;
    std::map<int, TTF_Font*> fonts;
    // Map entries do not move, so a CachedText pointer into this map survives later insertions and
    // dies only with its own entry.
    std::map<std::string, CachedText> texts;
    std::map<const engine::Texture*, CachedPicture> pictures;
};

} // namespace app
