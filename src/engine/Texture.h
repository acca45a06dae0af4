#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A decoded picture: 8-bit RGBA rows, top row first.
class Texture {
public:
    // The largest picture decoded: its sides (checked from the header, before any pixel is
    // decoded) and the bytes of its file.
    static constexpr int kMaxSide = 4096;
    static constexpr std::size_t kMaxFileBytes = std::size_t{32} << 20;

    Texture(int width, int height, std::vector<std::uint8_t> rgba) : w(width), h(height), pixels(std::move(rgba)) {}

    // Decodes PNG or JPEG bytes; null when they are not a picture, are damaged or are too large.
    static std::shared_ptr<const Texture> Decode(std::span<const std::uint8_t> bytes);

    // PNG bytes of width * height 8-bit RGBA pixels, top row first; empty when the sizes do
    // not match the pixels or the picture cannot be encoded.
    static std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const std::uint8_t> rgba);

    int width() const { return w; }
    int height() const { return h; }
    const std::vector<std::uint8_t>& rgba() const { return pixels; }

private:
    int w;
    int h;
    std::vector<std::uint8_t> pixels;
};

} // namespace engine
