#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <stb/stb_image_write.h>

#include "engine/Resources.h"
#include "support/TempAssets.h"

using engine::Resources;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    testing_support::TempAssets assets;
    const std::filesystem::path& root = assets.Root();
    void Write(const std::string& name, const std::string& bytes) { assets.Write(name, bytes); }
};

void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::string*>(context);
    out->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

} // namespace

TEST_F(ResourcesTest, TextAndJsonLoadByPathWithoutExtension) {
    Write("Data.csv", "Key,English,Spanish\n");
    Write("Config.json", R"({"b": 1, "a": 2})");
    Write("Broken.json", "{nope");
    EXPECT_EQ(Resources::LoadText("Data"), "Key,English,Spanish\n");
    auto json = Resources::LoadJson("Config");
    ASSERT_TRUE(json);
    EXPECT_EQ(json->begin().key(), "b");  // entry order kept
    EXPECT_FALSE(Resources::LoadJson("Broken"));
    EXPECT_FALSE(Resources::LoadText("Missing"));
}

TEST_F(ResourcesTest, SpritesDecodeFromPngAndBadPicturesAnswerNone) {
    const unsigned char pixels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
    std::string png;
    ASSERT_NE(stbi_write_png_to_func(AppendBytes, &png, 2, 2, 4, pixels, 8), 0);
    Write("Sprites/Flag.png", png);
    Write("Sprites/Fake.png", "not a picture");

    auto sprite = Resources::LoadSprite("Sprites/Flag");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name, "Flag");
    EXPECT_EQ(sprite->texture->width(), 2);
    EXPECT_EQ(sprite->texture->height(), 2);
    EXPECT_EQ(sprite->texture->rgba()[4 * 1 + 1], 255);  // second pixel is green
    EXPECT_EQ(sprite->texture->rgba()[15], 128);
    EXPECT_EQ(Resources::LoadSprite("Sprites/Fake"), nullptr);
    EXPECT_EQ(Resources::LoadSprite("Sprites/None"), nullptr);
}

TEST_F(ResourcesTest, PathsCannotLeaveTheAssetsFolder) {
    std::ofstream(root.parent_path() / "gorvo-outside.txt") << "secret";
    for (const char* path : {"../gorvo-outside", "/etc/hostname", "Sprites/../../gorvo-outside", "a\\b", "", "Sprites//x", "./Data"})
        EXPECT_FALSE(Resources::LoadText(path)) << path;
    std::filesystem::remove(root.parent_path() / "gorvo-outside.txt");
}
