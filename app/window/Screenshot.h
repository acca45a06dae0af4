#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace app {

// Writes the window's picture as a PNG file.
class Screenshot {
public:
    // rgba: width * height pixels of 8-bit RGBA, top row first. False, with *error set, when
    // the picture is malformed or the file cannot be written.
    static bool WritePng(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgba,
                         std::string* error);
};

} // namespace app
