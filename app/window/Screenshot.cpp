#include "app/window/Screenshot.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <fstream>
#include <string>

namespace app {

bool Screenshot::WritePng(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgba,
                          std::string* error) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        if (error) *error = "the window's picture is empty or malformed";
        return false;
    }
    // Encoded in memory and written here, so that a failed write (a full disk) is seen.
    std::string png;
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    std::ofstream out;
    if (stbi_write_png_to_func(append, &png, width, height, 4, rgba.data(), width * 4))
        out.open(file, std::ios::binary | std::ios::trunc);
    if (out) out.write(png.data(), static_cast<std::streamsize>(png.size()));
    if (out) out.close();
    if (png.empty() || !out) {
        if (error) *error = "cannot write the screenshot " + file.string();
        return false;
    }
    return true;
}

} // namespace app
