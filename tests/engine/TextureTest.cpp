#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Texture.h"

using engine::Texture;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Files of tests/engine/pictures. Beside each good picture, NAME.rgba holds the pixels that the
// game's earlier decoder read from it.
Bytes Fixture(const std::string& name) {
    std::ifstream in(std::string(GORVO_TESTS_DIR) + "/engine/pictures/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The largest difference of one channel between the two pictures' pixels.
int LargestDifference(const Bytes& a, const Bytes& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) largest = std::max(largest, std::abs(a[i] - b[i]));
    return largest;
}

// The offset of the last marker `code` (0xff, code) in a JPEG; its entropy-coded data never holds one.
std::size_t LastMarker(const Bytes& jpeg, std::uint8_t code) {
    for (std::size_t i = jpeg.size() - 1; i > 0; --i)
        if (jpeg[i - 1] == 0xff && jpeg[i] == code) return i - 1;
    return 0;
}

} // namespace

TEST(TextureDecode, PngsOfEveryKindGiveTheEarlierPixels) {
    for (const char* name : {"rgba8.png", "rgb8-interlaced.png", "palette4-trns.png", "gray16.png", "gray-alpha8.png",
                             "gray1.png", "rgb16-trns.png"}) {
        const auto texture = Texture::Decode(Fixture(name));
        ASSERT_TRUE(texture) << name;
        EXPECT_EQ(texture->width(), 11) << name;
        EXPECT_EQ(texture->height(), 7) << name;
        EXPECT_EQ(texture->rgba(), Fixture(std::string(name) + ".rgba")) << name;
    }
}

// The decoders round their inverse DCT and chroma upsampling differently.
TEST(TextureDecode, JpegsGiveTheEarlierPixelsWithinTwoLevels) {
    for (const char* name : {"ycc420.jpg", "ycc444.jpg", "progressive420.jpg"}) {
        const auto texture = Texture::Decode(Fixture(name));
        ASSERT_TRUE(texture) << name;
        EXPECT_EQ(texture->width(), 37) << name;
        EXPECT_EQ(texture->height(), 29) << name;
        const Bytes earlier = Fixture(std::string(name) + ".rgba");
        ASSERT_EQ(texture->rgba().size(), earlier.size()) << name;
        EXPECT_LE(LargestDifference(texture->rgba(), earlier), 2) << name;
    }
}

// The first three once made the earlier decoder write out of bounds, pass a null pointer and
// allocate 2 GiB; under the sanitizers none may report anything.
TEST(TextureDecode, DamagedAndHostileFilesGiveNoPicture) {
    const Bytes png = Fixture("rgba8.png");
    const Bytes jpeg = Fixture("ycc420.jpg");
    struct Case {
        const char* what;
        Bytes bytes;
    };
    const Case cases[] = {
        {"jpeg-15-bytes.jpg", Fixture("jpeg-15-bytes.jpg")},
        {"png-56-bytes.png", Fixture("png-56-bytes.png")},
        {"png-74-bytes.png", Fixture("png-74-bytes.png")},
        {"nothing", {}},
        {"text", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'}},
        {"a PNG cut in half", Bytes(png.begin(), png.begin() + static_cast<long>(png.size() / 2))},
        {"a PNG with a damaged header", [&] { Bytes b = png; b[20] ^= 0x01; return b; }()},
        {"a JPEG cut inside its header", Bytes(jpeg.begin(), jpeg.begin() + 40)},
    };
    for (const Case& c : cases) EXPECT_EQ(Texture::Decode(c.bytes), nullptr) << c.what;
}

TEST(TextureDecode, SidesAndFileBytesBeyondTheLimitsAreRefused) {
    const int side = Texture::kMaxSide;
    const Bytes row(static_cast<std::size_t>(side + 1) * 4, 90);
    const auto widest = Texture::Decode(Texture::EncodePng(side, 1, std::span(row).first(static_cast<std::size_t>(side) * 4)));
    ASSERT_TRUE(widest);
    EXPECT_EQ(widest->width(), side);
    EXPECT_EQ(Texture::Decode(Texture::EncodePng(side + 1, 1, row)), nullptr);
    EXPECT_EQ(Texture::Decode(Texture::EncodePng(1, side + 1, row)), nullptr);

    // A JPEG whose frame header claims one column too many.
    Bytes jpeg = Fixture("ycc420.jpg");
    const std::size_t frame = LastMarker(jpeg, 0xc0);
    ASSERT_GT(frame, 0u);
    jpeg[frame + 7] = static_cast<std::uint8_t>((side + 1) >> 8);
    jpeg[frame + 8] = static_cast<std::uint8_t>((side + 1) & 0xff);
    EXPECT_EQ(Texture::Decode(jpeg), nullptr);

    // Bytes after the picture count towards the file's size.
    Bytes padded = Fixture("rgba8.png");
    padded.resize(Texture::kMaxFileBytes, 0);
    EXPECT_TRUE(Texture::Decode(padded));
    padded.push_back(0);
    EXPECT_EQ(Texture::Decode(padded), nullptr);
}

// Each scan of a progressive JPEG makes the decoder go over the whole picture once more.
TEST(TextureDecode, AProgressiveJpegOfTooManyScansIsRefused) {
    const Bytes jpeg = Fixture("progressive420.jpg");
    const std::size_t lastScan = LastMarker(jpeg, 0xda);
    const std::size_t end = LastMarker(jpeg, 0xd9);
    ASSERT_GT(lastScan, 0u);
    ASSERT_GT(end, lastScan);
    int scans = 0;
    for (std::size_t i = 1; i < jpeg.size(); ++i) scans += jpeg[i - 1] == 0xff && jpeg[i] == 0xda;
    for (const auto& [total, decodes] : {std::pair{500, true}, std::pair{501, false}}) {
        Bytes repeated(jpeg.begin(), jpeg.begin() + static_cast<long>(end));
        for (int extra = scans; extra < total; ++extra)
            repeated.insert(repeated.end(), jpeg.begin() + static_cast<long>(lastScan), jpeg.begin() + static_cast<long>(end));
        repeated.insert(repeated.end(), jpeg.begin() + static_cast<long>(end), jpeg.end());
        EXPECT_EQ(Texture::Decode(repeated) != nullptr, decodes) << total << " scans";
    }
}

TEST(TextureEncodePng, PixelsComeBackAsTheyWereAndMismatchedSizesGiveNothing) {
    Bytes pixels(5 * 3 * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 37 + 11);
    const auto texture = Texture::Decode(Texture::EncodePng(5, 3, pixels));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 5);
    EXPECT_EQ(texture->height(), 3);
    EXPECT_EQ(texture->rgba(), pixels);
    for (const auto& [width, height] : {std::pair{3, 5 + 1}, std::pair{0, 1}, std::pair{-5, -3}, std::pair{4, 3}})
        EXPECT_TRUE(Texture::EncodePng(width, height, pixels).empty()) << width << " x " << height;
}
