#include "app/window/Screenshot.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace app {

bool Screenshot::WritePng(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgba,
                          std::string* error) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        if (error) *error = "the window's picture is empty or malformed";
        return false;
    }
    if (!stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4)) {
        if (error) *error = "cannot write the screenshot " + file.string();
        return false;
    }
    return true;
}

} // namespace app
