#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/Texture.h"
#include "support/TempAssets.h"

using engine::Resources;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    testing_support::TempAssets assets;
    const std::filesystem::path& root = assets.Root();
    void Write(const std::string& name, const std::string& bytes) { assets.Write(name, bytes); }
};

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
    const std::uint8_t pixels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
    const std::vector<std::uint8_t> png = engine::Texture::EncodePng(2, 2, pixels);
    ASSERT_FALSE(png.empty());
    Write("Sprites/Flag.png", std::string(png.begin(), png.end()));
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
