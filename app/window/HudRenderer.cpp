/*
 * Paints the game's widgets and text labels with SDL over whatever the renderer already shows.
 * Draw collects the widgets and picks a drawing method by type; that method turns the widget's
 * rectangle into pixels through ScreenSpace and paints it with shared helpers such as Fill, Disc
 * and Plate. Fonts, rendered texts and uploaded pictures are cached and freed in the destructor,
 * so the SDL renderer and SDL_ttf must outlive this object. Texts left unused are dropped at the
 * end of Draw, while fonts stay open until destruction.
 */
#include "app/window/HudRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <system_error>
#include <vector>

#include "engine/Texture.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/Camera.h"
#include "app/window/ShownWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"

namespace app {

namespace {

// Clamps first, as a value outside 0 to 1 would not fit the byte. 0.5 becomes 127.5 and rounds to
// 128.
std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(engine::Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// light scales the colour and leaves the opacity alone; alpha scales the opacity only.
engine::Color Shade(engine::Color c, float light, float alpha) {
    return {c.r * light, c.g * light, c.b * light, c.a * alpha};
}

// The tint stays on the texture, and cached textures are shared between widgets, so it has to be
// set again before each copy.
void Tint(SDL_Texture* texture, engine::Color color) {
    const SDL_Color c = ToSdl(color);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
}

} // namespace

std::unique_ptr<HudRenderer> HudRenderer::Open(SDL_Renderer* renderer, const std::filesystem::path& font, std::string* error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(font, ec)) {
        if (error) *error = "the HUD font " + font.string() + " is missing (Debian package fonts-dejavu-core)";
        return nullptr;
    }
    std::unique_ptr<HudRenderer> hud(new HudRenderer(renderer, font));
    // Opening one size right away reports an unreadable font here instead of leaving texts blank
    // later. The opened font stays in the cache.
    if (!hud->Font(14)) {
        if (error) *error = "the HUD font " + font.string() + " cannot be read: " + TTF_GetError();
        return nullptr;
    }
    return hud;
}

HudRenderer::~HudRenderer() {
    for (auto& [key, text] : texts) SDL_DestroyTexture(text.texture);
    for (auto& [key, picture] : pictures) SDL_DestroyTexture(picture.texture);
    for (auto& [size, font] : fonts) TTF_CloseFont(font);
}

TTF_Font* HudRenderer::Font(int pixelSize) {
    // The limits keep a tiny or huge scale from asking for an unusable font size. A size that
    // fails to open is not cached, so the next call tries again.
    pixelSize = std::clamp(pixelSize, 4, 400);
    if (auto it = fonts.find(pixelSize); it != fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(fontPath.c_str(), pixelSize);
    if (font) fonts[pixelSize] = font;
    return font;
}

const HudRenderer::CachedText* HudRenderer::RenderText(const std::string& text, int pixelSize, int wrapWidth,
                                                       engine::Text::Alignment alignment) {
    // The text comes last because it may contain a slash itself; the numbers before it cannot, so
    // different requests never share a key.
    const std::string key = std::to_string(pixelSize) + '/' + std::to_string(wrapWidth) + '/' +
                            std::to_string(static_cast<int>(alignment)) + '/' + text;
    if (auto it = texts.find(key); it != texts.end()) {
        it->second.used = true;
        return &it->second;
    }
    TTF_Font* font = Font(pixelSize);
    if (!font) return nullptr;
    // The alignment is a setting of the font, which texts of the same size share, so it is set
    // anew before each rendering.
    TTF_SetFontWrappedAlign(font, alignment == engine::Text::Alignment::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : alignment == engine::Text::Alignment::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                                 : TTF_WRAPPED_ALIGN_CENTER);
    // Text is rendered white and tinted by the widget's colour when drawn.
    SDL_Surface* surface = wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), {255, 255, 255, 255}, wrapWidth)
                                         : TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255});
    if (!surface) return nullptr;  // not UTF-8, or nothing to draw
    // Starts out marked as used, so it outlives the next clean-up. The size is read from the
    // surface here because the surface is freed right after.
    CachedText cached{SDL_CreateTextureFromSurface(renderer, surface), surface->w, surface->h, true};
    SDL_FreeSurface(surface);
    if (!cached.texture) return nullptr;
    SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
    // The pointer handed out is valid until DropUnusedText removes the entry, so callers use it at
    // once and do not keep it.
    return &(texts[key] = cached);
}

// A text survives if RenderText asked for it since the last call; the mark is then cleared for the
// next round. A counter that changes every frame thus leaves no pile of old textures. A label
// drawn after Draw carries its mark into the next frame's clean-up and survives that one.
void HudRenderer::DropUnusedText() {
    for (auto it = texts.begin(); it != texts.end();) {
        if (!it->second.used) {
            SDL_DestroyTexture(it->second.texture);
            it = texts.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

SDL_Texture* HudRenderer::Picture(const std::shared_ptr<const engine::Texture>& texture) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return nullptr;
    // SDL reads four bytes for each pixel, so a 64 by 32 picture needs 8192; a shorter buffer
    // would be read past its end.
    if (texture->rgba().size() < static_cast<std::size_t>(texture->width()) * texture->height() * 4) return nullptr;
    auto it = pictures.find(texture.get());
    // The address alone does not identify a picture, since a new one may be created where an old
    // one was freed. The weak reference no longer locks in that case, and the stale upload is
    // replaced below.
    if (it != pictures.end() && it->second.source.lock() == texture) return it->second.texture;
    if (it != pictures.end()) {
        SDL_DestroyTexture(it->second.texture);
        pictures.erase(it);
    }
    // RGBA32 means the bytes lie in the order red, green, blue, alpha on any machine, matching the
    // source buffer.
    SDL_Texture* made = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture->width(), texture->height());
    if (!made) return nullptr;
    SDL_UpdateTexture(made, nullptr, texture->rgba().data(), texture->width() * 4);
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    pictures[texture.get()] = {texture, made};
    return made;
}

HudRenderer::PixelRect HudRenderer::Pixels(const engine::Graphic& widget, const ScreenSpace& space) {
    const ScreenSpace::Rect rect = space.WidgetRect(widget);
    // The widget's y axis points up and the pixels' y axis points down, so the top left corner is
    // the smallest x with the largest y.
    const engine::Vector2 topLeft = space.ToPixels({rect.min.x, rect.max.y});
    const float scale = space.Scale();
    return {topLeft.x, topLeft.y, (rect.max.x - rect.min.x) * scale, (rect.max.y - rect.min.y) * scale};
}

void HudRenderer::Fill(PixelRect rect, engine::Color color) {
    const SDL_Color c = ToSdl(color);
    // A fully transparent fill would change nothing on the screen, so the call is saved.
    if (c.a == 0) return;
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    const SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRectF(renderer, &r);
}

void HudRenderer::Outline(PixelRect rect, engine::Color color) {
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    const SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderDrawRectF(renderer, &r);
}

void HudRenderer::Disc(float x, float y, float radius, engine::Color color) {
    constexpr int Segments = 40;
    const SDL_Color c = ToSdl(color);
    std::vector<SDL_Vertex> fan;
    for (int i = 0; i < Segments; ++i) {
        const float a0 = 2.0f * std::numbers::pi_v<float> * i / Segments;
        const float a1 = 2.0f * std::numbers::pi_v<float> * (i + 1) / Segments;
        // Without an index list SDL takes every three vertices as one triangle. Each of the 40
        // wedges therefore repeats the centre, and wedge i ends at the angle where the next one
        // starts, leaving no gap.
        fan.push_back({{x, y}, c, {0, 0}});
        fan.push_back({{x + radius * std::cos(a0), y + radius * std::sin(a0)}, c, {0, 0}});
        fan.push_back({{x + radius * std::cos(a1), y + radius * std::sin(a1)}, c, {0, 0}});
    }
    SDL_RenderGeometry(renderer, nullptr, fan.data(), static_cast<int>(fan.size()), nullptr, 0);
}

void HudRenderer::Ring(float x, float y, float radius, engine::Color color) {
    constexpr int Segments = 48;
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    std::vector<SDL_FPoint> points;
    // Runs one step past the last segment, so the 49th point falls on the first and closes the
    // circle.
    for (int i = 0; i <= Segments; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * i / Segments;
        points.push_back({x + radius * std::cos(a), y + radius * std::sin(a)});
    }
    SDL_RenderDrawLinesF(renderer, points.data(), static_cast<int>(points.size()));
}

// The face of a control: a dark plate tinted by its colour and framed in it, lighter while held.
void HudRenderer::Plate(PixelRect rect, engine::Color color, bool pressed, bool live) {
    // A control that is not live keeps the darkest plate even while pressed.
    const float light = !live ? 0.15f : pressed ? 0.55f : 0.28f;
    Fill(rect, Shade(color, light, 0.78f));
    Outline(rect, live ? color : Shade(color, 0.5f, 1.0f));
}

void HudRenderer::DrawText(const engine::Text& text, const ScreenSpace& space) {
    if (text.text.empty() || text.color.a <= 0.0f) return;
    const PixelRect rect = Pixels(text, space);
    // The glyphs are rendered at their final pixel size instead of being stretched: font size 18
    // at scale 1.5 gives 27.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize * space.Scale())));
    // Only text with a line break takes the wrapped path, where it also breaks at the widget's
    // width; other text stays on one line even if it is wider than its rectangle. The width is
    // kept at 1 or more because RenderText reads 0 as "do not wrap".
    const int wrap = text.text.find('\n') != std::string::npos ? std::max(1, static_cast<int>(rect.w)) : 0;
    const CachedText* rendered = RenderText(text.text, pixelSize, wrap, text.alignment);
    if (!rendered) return;
    // Centred unless the alignment says otherwise: a text 120 wide in a rectangle of 200 starts 40
    // in. A wider text gets a negative offset and sticks out equally on both sides.
    float x = rect.x + (rect.w - rendered->width) / 2.0f;
    if (text.alignment == engine::Text::Alignment::Left) x = rect.x;
    if (text.alignment == engine::Text::Alignment::Right) x = rect.x + rect.w - rendered->width;
    // Rounding to whole pixels keeps the glyphs sharp, as a position between two pixels could blur
    // them.
    const SDL_FRect target{std::round(x), std::round(rect.y + (rect.h - rendered->height) / 2.0f),
                           static_cast<float>(rendered->width), static_cast<float>(rendered->height)};
    Tint(rendered->texture, text.color);
    SDL_RenderCopyF(renderer, rendered->texture, nullptr, &target);
}

void HudRenderer::DrawImage(const engine::Image& image, const ScreenSpace& space) {
    const PixelRect rect = Pixels(image, space);
    SDL_Texture* picture = image.sprite ? Picture(image.sprite->texture) : nullptr;
    const float fill = image.fillMethod == engine::Image::FillMethod::None ? 1.0f : image.fillAmount();
    if (fill <= 0.0f) return;
    // A full radial image needs no sweep and takes the plain rectangle path below.
    if (image.fillMethod == engine::Image::FillMethod::Radial && fill < 1.0f) {
        // A clockwise sweep from the top, out to the rectangle's edge.
        const SDL_Color c = ToSdl(image.color);
        const float cx = rect.x + rect.w / 2.0f, cy = rect.y + rect.h / 2.0f;
        // A whole turn would take 64 steps, so a quarter takes 16; a very small fill still gets 2.
        const int steps = std::max(2, static_cast<int>(std::ceil(64.0f * fill)));
        auto edge = [&](float turn) {
            // Turn 0 points straight up, because y grows downwards on the screen, and 0.25 points
            // right.
            const float angle = turn * 2.0f * std::numbers::pi_v<float>;
            const float dx = std::sin(angle), dy = -std::cos(angle);
            // The distance from the centre to the nearer side along this direction. In a rectangle
            // of 100 by 60 it is 30 at turn 0 and 50 at turn 0.25. The huge value stands for a
            // side the direction runs parallel to, so min picks the other one.
            const float reach = std::min(std::abs(dx) > 1e-6f ? rect.w / 2.0f / std::abs(dx) : 1e9f,
                                         std::abs(dy) > 1e-6f ? rect.h / 2.0f / std::abs(dy) : 1e9f);
            const float px = cx + dx * reach, py = cy + dy * reach;
            // The texture position matches the place within the rectangle, so the sweep uncovers
            // the picture rather than bending it. An empty rectangle uses 0 to avoid a division by
            // zero.
            return SDL_Vertex{{px, py}, c, {rect.w > 0 ? (px - rect.x) / rect.w : 0.0f, rect.h > 0 ? (py - rect.y) / rect.h : 0.0f}};
        };
        std::vector<SDL_Vertex> fan;
        for (int i = 0; i < steps; ++i) {
            fan.push_back({{cx, cy}, c, {0.5f, 0.5f}});
            fan.push_back(edge(fill * i / steps));
            fan.push_back(edge(fill * (i + 1) / steps));
        }
        // The colour travels in the vertices, since SDL_RenderGeometry ignores a texture's own
        // tint. With no picture the sweep is plain colour.
        SDL_RenderGeometry(renderer, picture, fan.data(), static_cast<int>(fan.size()), nullptr, 0);
        return;
    }
    PixelRect shown = rect;
    SDL_Rect source{0, 0, 0, 0};
    int textureWidth = 0, textureHeight = 0;
    if (picture) SDL_QueryTexture(picture, nullptr, nullptr, &textureWidth, &textureHeight);
    source.w = textureWidth;
    source.h = textureHeight;
    if (image.fillMethod == engine::Image::FillMethod::Horizontal) {
        // Target and source are cut by the same share, so a part-filled picture is cropped from
        // the right and not squeezed.
        shown.w = rect.w * fill;
        source.w = static_cast<int>(std::lround(textureWidth * fill));
    } else if (image.fillMethod == engine::Image::FillMethod::Vertical) {
        shown.h = rect.h * fill;
        // Fills from the bottom up. With y 100, height 80 and fill 0.25 the shown part is 20 high
        // and starts at 160; from a texture 64 high it takes the lowest 16 rows, starting at row
        // 48.
        shown.y = rect.y + rect.h - shown.h;
        source.h = static_cast<int>(std::lround(textureHeight * fill));
        source.y = textureHeight - source.h;
    }
    // An image without a usable picture is drawn as a flat bar in its colour, with the same fill.
    if (!picture) {
        Fill(shown, image.color);
        return;
    }
    Tint(picture, image.color);
    const SDL_FRect target{shown.x, shown.y, shown.w, shown.h};
    SDL_RenderCopyF(renderer, picture, &source, &target);
}

void HudRenderer::DrawRawImage(const engine::RawImage& image, const ScreenSpace& space) {
    const PixelRect rect = Pixels(image, space);
    SDL_Texture* picture = Picture(image.texture);
    if (!picture) {
        Fill(rect, image.color);
        return;
    }
    Tint(picture, image.color);
    const SDL_FRect target{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderCopyF(renderer, picture, nullptr, &target);
}

void HudRenderer::DrawButton(const engine::Button& button, const ScreenSpace& space) {
    Plate(Pixels(button, space), button.color, button.IsPressed(), button.interactable);
}

void HudRenderer::DrawJoystick(const engine::Joystick& joystick, const ScreenSpace& space) {
    const float scale = space.Scale();
    const float radius = joystick.radius * scale;
    if (!joystick.IsPressed()) {
        // At rest it only hints where the thumb goes: it floats to wherever the finger lands.
        const ScreenSpace::Rect rect = space.WidgetRect(joystick);
        const engine::Vector2 centre = space.ToPixels({(rect.min.x + rect.max.x) / 2.0f, (rect.min.y + rect.max.y) / 2.0f});
        Ring(centre.x, centre.y, radius, Shade(joystick.color, 1.0f, 0.3f));
        return;
    }
    const engine::Vector2 base = space.ToPixels(joystick.PressPosition());
    const engine::Vector2 offset = joystick.HandleOffset();
    // The offset is added in the widget's own units and converted afterwards, so the scale and the
    // flipped y axis apply to it as well.
    const engine::Vector2 handle = space.ToPixels({joystick.PressPosition().x + offset.x, joystick.PressPosition().y + offset.y});
    Disc(base.x, base.y, radius, Shade(joystick.color, 0.3f, 0.45f));
    Ring(base.x, base.y, radius, Shade(joystick.color, 1.0f, 0.8f));
    // Drawn last so that the handle lies on top of the base.
    Disc(handle.x, handle.y, radius * 0.45f, Shade(joystick.color, 0.9f, 0.85f));
}

void HudRenderer::DrawSlider(const engine::Slider& slider, const ScreenSpace& space) {
    const PixelRect rect = Pixels(slider, space);
    // The track takes the middle 30 percent of the height, with 35 percent free above and below.
    const PixelRect track{rect.x, rect.y + rect.h * 0.35f, rect.w, rect.h * 0.3f};
    Fill(track, Shade(slider.color, 0.25f, 0.8f));
    Fill({track.x, track.y, track.w * slider.normalizedValue(), track.h}, Shade(slider.color, slider.interactable ? 0.9f : 0.5f, 1.0f));
    const float knob = rect.h * 0.5f;
    // The knob is centred on the value, so at either end half of it reaches past the track: with a
    // height of 40 it is 20 wide and sticks out by 10.
    Fill({rect.x + rect.w * slider.normalizedValue() - knob / 2.0f, rect.y, knob, rect.h}, slider.color);
}

void HudRenderer::DrawDropdown(const engine::Dropdown& dropdown, const ScreenSpace& space) {
    const PixelRect rect = Pixels(dropdown, space);
    Plate(rect, dropdown.color, false, dropdown.interactable);
    // The caption is a text of its own; the arrow marks the list.
    const float s = std::min(rect.h * 0.3f, rect.w * 0.1f);
    // The arrow is 2s wide and ends half an s before the right edge. In a rectangle of 300 by 40,
    // s is 12, so it starts 30 from the edge and ends 6 from it.
    const float x = rect.x + rect.w - 1.5f * s - s, y = rect.y + rect.h / 2.0f - s / 2.0f;
    const SDL_Color c = ToSdl(dropdown.color);
    const SDL_Vertex arrow[3] = {{{x, y}, c, {0, 0}}, {{x + 2.0f * s, y}, c, {0, 0}}, {{x + s, y + s}, c, {0, 0}}};
    SDL_RenderGeometry(renderer, nullptr, arrow, 3, nullptr, 0);
}

void HudRenderer::DrawInputField(const engine::InputField& field, const ScreenSpace& space) {
    const PixelRect rect = Pixels(field, space);
    Plate(rect, field.color, field.IsFocused(), field.interactable);
    // Only the shown text is drawn: a password field's text never reaches the screen.
    const std::string shown = field.text.empty() ? field.placeholder : field.ShownText();
    const int pixelSize = std::max(1, static_cast<int>(std::lround(field.fontSize * space.Scale())));
    const float margin = 10.0f * space.Scale();
    float caretX = rect.x + margin;
    if (const CachedText* rendered = shown.empty() ? nullptr : RenderText(shown, pixelSize, 0, engine::Text::Alignment::Left)) {
        const SDL_FRect target{std::round(rect.x + margin), std::round(rect.y + (rect.h - rendered->height) / 2.0f),
                               static_cast<float>(std::min<float>(rendered->width, rect.w - 2.0f * margin)),
                               static_cast<float>(rendered->height)};
        // The source is cut to the same width as the target, so text too long for the field loses
        // its end and is not squeezed.
        SDL_Rect source{0, 0, static_cast<int>(target.w), rendered->height};
        Tint(rendered->texture, field.text.empty() ? Shade(field.color, 0.6f, 0.7f) : field.color);
        SDL_RenderCopyF(renderer, rendered->texture, &source, &target);
        // With only a placeholder showing, the caret stays at the left margin, where typing
        // begins.
        if (!field.text.empty()) caretX = target.x + target.w;
    }
    if (field.IsFocused()) Fill({caretX + 2.0f, rect.y + rect.h * 0.2f, std::max(2.0f, space.Scale() * 2.0f), rect.h * 0.6f}, field.color);
}

void HudRenderer::DrawScrollbar(const engine::Scrollbar& scrollbar, const ScreenSpace& space) {
    const PixelRect rect = Pixels(scrollbar, space);
    Fill(rect, Shade(scrollbar.color, 0.25f, 0.8f));
    // The shape decides the direction; a square bar counts as vertical.
    if (rect.h >= rect.w) {
        const float length = rect.h * scrollbar.handleSize();
        // Value 1 puts the handle at the top. With height 200 and handle size 0.25 the handle is
        // 50 long, offset 0 at value 1 and 150 at value 0.
        Fill({rect.x, rect.y + (rect.h - length) * (1.0f - scrollbar.value()), rect.w, length}, scrollbar.color);
    } else {
        const float length = rect.w * scrollbar.handleSize();
        Fill({rect.x + (rect.w - length) * scrollbar.value(), rect.y, length, rect.h}, scrollbar.color);
    }
}

namespace {
bool InPlainSight(const engine::Graphic& widget) {
    // Drawn over the scene without depth, so a solid between the camera and the widget hides it.
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    const engine::Vector3 eye = camera->transform().position();
    const engine::Vector3 way = widget.transform().position() - eye;
    const float distance = way.Magnitude();
    // The ray stops 0.05 short of the widget, so a surface it is mounted on does not count as
    // hiding it. A widget nearer than that gives length 0 instead of a negative one.
    return !engine::Physics::Raycast(eye, way, std::max(0.0f, distance - 0.05f));
}
} // namespace

void HudRenderer::Draw(const ScreenSpace& space) {
    // This applies to fills, lines and untextured triangles; cached textures carry their own blend
    // mode.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    std::vector<engine::Graphic*> widgets;
    for (engine::Graphic* widget : ShownWidgets::InWorld())
        if (space.WorldRect(*widget) && InPlainSight(*widget)) widgets.push_back(widget);
    const std::vector<engine::Graphic*> hud = ShownWidgets::InDrawOrder();
    // The world's widgets come first in the list, so the HUD is painted over them.
    widgets.insert(widgets.end(), hud.begin(), hud.end());
    for (engine::Graphic* widget : widgets) {
        // The first matching type wins, so a class derived from another in this chain must be
        // tested before its base. A widget of no listed type draws nothing.
        if (auto* text = dynamic_cast<engine::Text*>(widget)) DrawText(*text, space);
        else if (auto* image = dynamic_cast<engine::Image*>(widget)) DrawImage(*image, space);
        else if (auto* raw = dynamic_cast<engine::RawImage*>(widget)) DrawRawImage(*raw, space);
        else if (auto* button = dynamic_cast<engine::Button*>(widget)) DrawButton(*button, space);
        else if (auto* joystick = dynamic_cast<engine::Joystick*>(widget)) DrawJoystick(*joystick, space);
        else if (auto* slider = dynamic_cast<engine::Slider*>(widget)) DrawSlider(*slider, space);
        else if (auto* dropdown = dynamic_cast<engine::Dropdown*>(widget)) DrawDropdown(*dropdown, space);
        else if (auto* field = dynamic_cast<engine::InputField*>(widget)) DrawInputField(*field, space);
        else if (auto* scrollbar = dynamic_cast<engine::Scrollbar*>(widget)) DrawScrollbar(*scrollbar, space);
    }
    // Has to come after the loop, once the widgets have marked the texts they still use.
    DropUnusedText();
}

void HudRenderer::DrawLabel(const std::string& text, float pixelX, float pixelY, int pixelSize, engine::Color color) {
    const CachedText* rendered = RenderText(text, pixelSize, 0, engine::Text::Alignment::Left);
    if (!rendered) return;
    // The backdrop reaches 4 pixels past the text at the sides and 2 above and below, so a text of
    // 100 by 16 gets one of 108 by 20. The position is already in pixels and is not scaled.
    const SDL_FRect back{pixelX - 4.0f, pixelY - 2.0f, rendered->width + 8.0f, rendered->height + 4.0f};
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 160);
    SDL_RenderFillRectF(renderer, &back);
    const SDL_FRect target{pixelX, pixelY, static_cast<float>(rendered->width), static_cast<float>(rendered->height)};
    Tint(rendered->texture, color);
    SDL_RenderCopyF(renderer, rendered->texture, nullptr, &target);
}

} // namespace app
