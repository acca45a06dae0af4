/*
 * Checks that assets load by a path relative to a root folder, without extension, and that a
 * failed load answers with an empty result. Each test writes its files into the fixture's
 * temporary folder and then asks Resources for them. Resources keeps its root and what it has
 * loaded between calls, so the order of writing, loading and SetRoot decides what a test sees.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/Texture.h"
#include "support/TempAssets.h"

using engine::Resources;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    testing_support::TempAssets assets;
    // Bound to the folder inside `assets`, so it must stay declared after it: members are
    // initialised in declaration order.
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
    // The file exists but doesn't parse, which gives the same empty result as a missing one.
    EXPECT_FALSE(Resources::LoadJson("Broken"));
    EXPECT_FALSE(Resources::LoadText("Missing"));
}

TEST_F(ResourcesTest, SpritesDecodeFromPngAndBadPicturesAnswerNone) {
    // Four RGBA pixels in two rows: red, green, then blue and a half-transparent white.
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
    // Index 15 is 4 * 3 + 3, the alpha of the last pixel, so transparency survives the round trip.
    EXPECT_EQ(sprite->texture->rgba()[15], 128);
    EXPECT_EQ(Resources::LoadSprite("Sprites/Fake"), nullptr);
    EXPECT_EQ(Resources::LoadSprite("Sprites/None"), nullptr);
}

TEST_F(ResourcesTest, PathsCannotLeaveTheAssetsFolder) {
    // A real file beside the root means that \"../gorvo-outside\" can come back empty only by
    // being refused, not by being missing. The temporary stream closes at the end of the
    // statement, so the text is on disk before the loads.
    std::ofstream(root.parent_path() / "gorvo-outside.txt") << "secret";
    for (const char* path : {"../gorvo-outside", "/etc/hostname", "Sprites/../../gorvo-outside", "a\\b", "", "Sprites//x", "./Data"})
        EXPECT_FALSE(Resources::LoadText(path)) << path;
    // The file lies outside the root. The loop uses EXPECT, so a failure there still reaches this
    // removal.
    std::filesystem::remove(root.parent_path() / "gorvo-outside.txt");
}

// JSON, pictures and clip metadata are read once per root: a rewrite is seen after a SetRoot (the
// same folder or another), and a file missing at first is found once it appears.
TEST_F(ResourcesTest, WhatWasFoundIsKeptUntilTheRootIsSetAndAMissIsNot) {
    // The width serves as the version number, since it can be read back from the decoded texture.
    auto picture = [](int width) {
        const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * 4, 200);
        const std::vector<std::uint8_t> png = engine::Texture::EncodePng(width, 1, pixels);
        return std::string(png.begin(), png.end());
    };
    // Reduces each asset type to a pair of functions, one making version n of the file and one
    // turning the loaded value into text, so a single loop can compare all three.
    struct Kind {
        const char* name;
        std::string file;  // with its extension
        std::function<std::string(int)> content;
        std::function<std::string()> read;  // "" when none
    };
    const std::vector<Kind> kinds = {
        {"json", "Tuning.json", [](int v) { return "{\"v\": " + std::to_string(v) + "}"; },
         [] { auto j = Resources::LoadJson("Tuning"); return j ? j->dump() : std::string(); }},
        {"texture", "Sprites/Sign.png", picture,
         [] { auto t = Resources::LoadTexture("Sprites/Sign"); return t ? std::to_string(t->width()) : std::string(); }},
        {"clip", "Sounds/Bell.clip.json", [](int v) { return "{\"length\": " + std::to_string(v) + "}"; },
         [] { auto c = Resources::LoadAudioClip("Sounds/Bell"); return c ? std::to_string(c->length) : std::string(); }},
    };
    const std::filesystem::path other = root.string() + "-other";
    for (const Kind& kind : kinds) {
        // Also brings the root back from `other`, where the previous round left it.
        Resources::SetRoot(root);
        EXPECT_EQ(kind.read(), "") << kind.name << ": missing";
        Write(kind.file, kind.content(1));
        // Succeeds only if the miss just above wasn't remembered.
        const std::string first = kind.read();
        EXPECT_NE(first, "") << kind.name << ": appeared";
        Write(kind.file, kind.content(2));
        EXPECT_EQ(kind.read(), first) << kind.name << ": kept";
        // Naming the same folder is enough to drop what was kept, so version 2 becomes visible.
        Resources::SetRoot(root);
        const std::string second = kind.read();
        EXPECT_NE(second, first) << kind.name << ": read anew after SetRoot";

        std::filesystem::create_directories((other / kind.file).parent_path());
        // Written directly because Write reaches only the fixture's own folder.
        std::ofstream(other / kind.file, std::ios::binary) << kind.content(3);
        Resources::SetRoot(other);
        const std::string third = kind.read();
        EXPECT_NE(third, "") << kind.name << ": under another root";
        EXPECT_NE(third, second) << kind.name << ": under another root";
        std::filesystem::remove(other / kind.file);
        // Without this call version 3 would still be answered from what was kept, though its file
        // is gone.
        Resources::SetRoot(other);
        EXPECT_EQ(kind.read(), "") << kind.name << ": gone under the other root";
    }
    // Leaves `other` before deleting it, so Resources doesn't end up pointing at a folder that no
    // longer exists.
    Resources::SetRoot(root);
    std::filesystem::remove_all(other);
}

// Sprites are new each time, over the texture read once.
TEST_F(ResourcesTest, EverySpriteIsNewOverTheKeptTexture) {
    const std::uint8_t pixel[] = {1, 2, 3, 255};
    const std::vector<std::uint8_t> png = engine::Texture::EncodePng(1, 1, pixel);
    Write("Sprites/Dot.png", std::string(png.begin(), png.end()));
    auto a = Resources::LoadSprite("Sprites/Dot");
    auto b = Resources::LoadSprite("Sprites/Dot");
    ASSERT_TRUE(a && b);
    // Compares pointers: two sprite objects, but one texture object beneath them.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->texture, b->texture);
}
