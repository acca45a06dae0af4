/*
 * Checks a picture's size against its bytes, encodes it in memory and writes the result out,
 * reporting encoding and file failures with the same message.
 */
#include "app/window/Screenshot.h"

#include <fstream>
#include <string>

#include "engine/Texture.h"

namespace app {

bool Screenshot::WritePng(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgba,
                          std::string* error) {
    // The cast makes the product run in size_t rather than int. A 1280 by 720 picture must hold
    // exactly 3,686,400 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        if (error) *error = "the window's picture is empty or malformed";
        return false;
    }
    // Encoded in memory and written here, so that a failed write (a full disk) is seen.
    const std::vector<std::uint8_t> png = engine::Texture::EncodePng(width, height, rgba);
    std::ofstream out;
    // Opening truncates, so a failed encoding must not get this far: a file already there keeps
    // its contents.
    if (!png.empty()) out.open(file, std::ios::binary | std::ios::trunc);
    if (out) out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes the buffered bytes, and a failure there still shows in the stream's state
    // below.
    if (out) out.close();
    if (png.empty() || !out) {
        if (error) *error = "cannot write the screenshot " + file.string();
        return false;
    }
    return true;
}

} // namespace app
