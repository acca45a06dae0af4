#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A decoded picture: 8-bit RGBA rows, top row first.
class Texture {
public:
    Texture(int width, int height, std::vector<std::uint8_t> rgba) : w(width), h(height), pixels(std::move(rgba)) {}

    // Decodes PNG or JPEG bytes; null when they are not a picture.
    static std::shared_ptr<const Texture> Decode(std::span<const std::uint8_t> bytes);

    int width() const { return w; }
    int height() const { return h; }
    const std::vector<std::uint8_t>& rgba() const { return pixels; }

private:
    int w;
    int h;
    std::vector<std::uint8_t> pixels;
};

} // namespace engine
