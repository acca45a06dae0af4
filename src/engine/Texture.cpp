/*
 * Turns PNG or JPEG bytes into 8-bit RGBA pixels, and such pixels back into PNG bytes, with libpng
 * and libjpeg. Decode picks a decoder by the leading bytes; the decoder keeps its working state in
 * a struct on its own stack, runs a bool function that holds the setjmp, and moves the pixels into
 * a Texture only when that function returns true. A library error jumps back to the setjmp,
 * becomes false there and a null or empty result further out. The struct's destructor releases the
 * library state on each of these paths.
 */
#include "engine/Texture.h"

#include <csetjmp>
#include <cstdio>  // jpeglib.h wants FILE declared first
#include <cstring>

#include <jpeglib.h>
#include <png.h>

namespace engine {

namespace {

// Bytes per pixel. Rows are packed without padding, so a picture 100 pixels wide has a stride of
// 400 bytes.
constexpr std::size_t kChannels = 4;
// A progressive JPEG goes over the whole picture again for each scan; more than this many is refused.
constexpr int kMaxJpegScans = 500;

// The sides arrive as 64-bit values, so they are compared before anything narrows them to int. At
// the limit the pixels take 4096 * 4096 * 4 bytes = 64 MiB, which bounds the buffer a decoder
// allocates.
bool SidesFit(std::uint64_t width, std::uint64_t height) {
    return width > 0 && height > 0 && width <= Texture::kMaxSide && height <= Texture::kMaxSide;
}

// libpng and libjpeg report an error by a longjmp back to the setjmp of the Read/Write
// function below. Those keep everything in the caller's struct (which frees the library's
// state) and construct nothing with a destructor between the setjmp and the return.

struct PngRead {
    std::span<const std::uint8_t> bytes;
    // Never exceeds bytes.size(); PngReadBytes relies on that for its subtraction.
    std::size_t at = 0;
    png_structp png = nullptr;
    png_infop info = nullptr;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    // Pointers into rgba, one per row. Resizing rgba after they are set would leave them dangling.
    std::vector<png_bytep> rows;
    ~PngRead() { png_destroy_read_struct(&png, &info, nullptr); }
};

// libpng requires that an error handler does not return. The jump lands in ReadPng or WritePng,
// whichever is running.
void PngFail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void PngIgnore(png_structp, png_const_charp) {}

void PngReadBytes(png_structp png, png_bytep out, std::size_t length) {
    auto* read = static_cast<PngRead*>(png_get_io_ptr(png));
    // Compares with what is left instead of adding to the position, so a huge length cannot
    // overflow. With 100 bytes and a position of 90, a request for 20 exceeds the remaining 10 and
    // ends the decoding.
    if (length > read->bytes.size() - read->at) png_error(png, "truncated");
    std::memcpy(out, read->bytes.data() + read->at, length);
    read->at += length;
}

bool ReadPng(PngRead& read) {
    if (setjmp(png_jmpbuf(read.png))) return false;
    png_set_read_fn(read.png, &read, PngReadBytes);
    png_read_info(read.png, read.info);
    png_uint_32 width = 0, height = 0;
    int depth = 0, colour = 0;
    png_get_IHDR(read.png, read.info, &width, &height, &depth, &colour, nullptr, nullptr, nullptr);
    if (!SidesFit(width, height)) return false;

    // Every kind of PNG becomes 8-bit RGBA; 16-bit samples keep their high byte.
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(read.png);
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(read.png);
    // Transparency stored in a tRNS chunk becomes a real alpha channel. Only a picture with
    // neither that chunk nor an alpha channel gets the constant 0xff below, which makes it opaque.
    const bool keyed = png_get_valid(read.png, read.info, PNG_INFO_tRNS) != 0;
    if (keyed) png_set_tRNS_to_alpha(read.png);
    if (depth == 16) png_set_strip_16(read.png);
    if (!(colour & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(read.png);
    if (!(colour & PNG_COLOR_MASK_ALPHA) && !keyed) png_set_add_alpha(read.png, 0xff, PNG_FILLER_AFTER);
    // Has to come before png_read_update_info. png_read_image then runs all the passes of an
    // interlaced picture over the same rows.
    png_set_interlace_handling(read.png);
    png_read_update_info(read.png, read.info);
    const std::size_t stride = std::size_t{width} * kChannels;
    // libpng writes this many bytes through each row pointer, so a row of another size would not
    // match the buffer laid out below.
    if (png_get_rowbytes(read.png, read.info) != stride) return false;

    read.width = static_cast<int>(width);
    read.height = static_cast<int>(height);
    read.rgba.resize(stride * height);
    read.rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) read.rows[y] = read.rgba.data() + stride * y;
    png_read_image(read.png, read.rows.data());
    return true;
}

std::shared_ptr<const Texture> DecodePng(std::span<const std::uint8_t> bytes) {
    PngRead read;
    read.bytes = bytes;
    read.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngFail, PngIgnore);
    if (!read.png) return nullptr;
    read.info = png_create_info_struct(read.png);
    if (!read.info || !ReadPng(read)) return nullptr;
    return std::make_shared<const Texture>(read.width, read.height, std::move(read.rgba));
}

struct JpegRead {
    struct Errors {
        jpeg_error_mgr manager;  // first, so that the library's pointer to it is one to Errors
        std::jmp_buf jump;
    };
    std::span<const std::uint8_t> bytes;
    // Zeroed, so the destructor finds no memory manager to release when the setup stops early.
    jpeg_decompress_struct info{};
    Errors errors{};
    jpeg_progress_mgr progress{};
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    ~JpegRead() { jpeg_destroy_decompress(&info); }
};

void JpegFail(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegRead::Errors*>(info->err)->jump, 1); }
void JpegIgnore(j_common_ptr) {}

// The library calls this while it works, so the limit also takes effect inside one long call such
// as jpeg_start_decompress, which reads the scans of a progressive file. Scan 501 ends the
// decoding.
void JpegLimitScans(j_common_ptr info) {
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxJpegScans) JpegFail(info);
}

bool ReadJpeg(JpegRead& read) {
    // The error manager comes first because jpeg_create_decompress already reports through it, and
    // the two handlers are replaced after jpeg_std_error has filled in its defaults.
    read.info.err = jpeg_std_error(&read.errors.manager);
    read.errors.manager.error_exit = JpegFail;
    read.errors.manager.output_message = JpegIgnore;
    if (setjmp(read.errors.jump)) return false;
    jpeg_create_decompress(&read.info);
    read.progress.progress_monitor = JpegLimitScans;
    // Set after jpeg_create_decompress, which clears the struct and would wipe an earlier pointer.
    read.info.progress = &read.progress;
    jpeg_mem_src(&read.info, read.bytes.data(), static_cast<unsigned long>(read.bytes.size()));
    if (jpeg_read_header(&read.info, TRUE) != JPEG_HEADER_OK) return false;
    if (!SidesFit(read.info.image_width, read.info.image_height)) return false;

    // jpeg_read_header chooses default output settings, so the override must follow it and precede
    // the start. This colour space is a libjpeg-turbo extension that fills alpha with 0xff.
    read.info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&read.info);
    if (read.info.output_components != static_cast<int>(kChannels) || !SidesFit(read.info.output_width, read.info.output_height))
        return false;
    read.width = static_cast<int>(read.info.output_width);
    read.height = static_cast<int>(read.info.output_height);
    const std::size_t stride = std::size_t{read.info.output_width} * kChannels;
    read.rgba.resize(stride * read.info.output_height);
    // Each call moves output_scanline on, so the row pointer is worked out again every time.
    while (read.info.output_scanline < read.info.output_height) {
        JSAMPROW row = read.rgba.data() + stride * read.info.output_scanline;
        jpeg_read_scanlines(&read.info, &row, 1);
    }
    return true;
}

std::shared_ptr<const Texture> DecodeJpeg(std::span<const std::uint8_t> bytes) {
    JpegRead read;
    read.bytes = bytes;
    if (!ReadJpeg(read)) return nullptr;
    return std::make_shared<const Texture>(read.width, read.height, std::move(read.rgba));
}

struct PngWrite {
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::vector<std::uint8_t> out;
    ~PngWrite() { png_destroy_write_struct(&png, &info); }
};

void PngWriteBytes(png_structp png, png_bytep data, std::size_t length) {
    auto* write = static_cast<PngWrite*>(png_get_io_ptr(png));
    bool stored = true;
    try {
        write->out.insert(write->out.end(), data, data + length);
    } catch (...) {
        stored = false;
    }
    // Raised outside the catch block: no exception may pass through libpng's C code, and a longjmp
    // out of the handler would skip the end of the exception.
    if (!stored) png_error(png, "out of memory");
}

// Given explicitly because libpng would otherwise install its stdio flush, which takes the io
// pointer for a FILE.
void PngFlush(png_structp) {}

bool WritePng(PngWrite& write, int width, int height, std::span<const std::uint8_t> rgba) {
    if (setjmp(png_jmpbuf(write.png))) return false;
    png_set_write_fn(write.png, &write, PngWriteBytes, PngFlush);
    png_set_IHDR(write.png, write.info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(write.png, write.info);
    const std::size_t stride = static_cast<std::size_t>(width) * kChannels;
    for (int y = 0; y < height; ++y) png_write_row(write.png, rgba.data() + stride * static_cast<std::size_t>(y));
    png_write_end(write.png, nullptr);
    return true;
}

} // namespace

std::shared_ptr<const Texture> Texture::Decode(std::span<const std::uint8_t> bytes) {
    // The lower bound covers the 8-byte PNG signature and the two bytes tested for JPEG.
    if (bytes.size() < 8 || bytes.size() > kMaxFileBytes) return nullptr;
    if (png_sig_cmp(bytes.data(), 0, 8) == 0) return DecodePng(bytes);
    if (bytes[0] == 0xff && bytes[1] == 0xd8) return DecodeJpeg(bytes);
    return nullptr;
}

std::vector<std::uint8_t> Texture::EncodePng(int width, int height, std::span<const std::uint8_t> rgba) {
    if (width <= 0 || height <= 0 || rgba.size() % kChannels != 0) return {};
    const std::size_t pixels = rgba.size() / kChannels;
    // Divides instead of multiplying the sides, so nothing can overflow. 24 bytes are 6 pixels;
    // with a width of 3 the height must be 2.
    if (pixels % static_cast<std::size_t>(width) != 0 || pixels / static_cast<std::size_t>(width) != static_cast<std::size_t>(height))
        return {};
    PngWrite write;
    write.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngFail, PngIgnore);
    if (!write.png) return {};
    write.info = png_create_info_struct(write.png);
    if (!write.info || !WritePng(write, width, height, rgba)) return {};
    return std::move(write.out);
}

} // namespace engine
