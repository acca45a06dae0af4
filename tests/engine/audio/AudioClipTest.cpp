/*
 * Writes small metadata files into a temporary asset folder and loads them as audio clips by path.
 * A path leaves out the ".clip.json" ending, and the clip is named after its last part. Bad
 * metadata yields null rather than an exception, while a clip made in code has its length
 * corrected instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/Resources.h"
#include "support/TempAssets.h"
#include "engine/audio/AudioClip.h"

using engine::AudioClip;
using engine::Resources;

namespace {

// Each test gets its own asset folder, so a file written in one is not there in the next.
class AudioClipLoad : public ::testing::Test {
protected:
    testing_support::TempAssets assets;
    void Write(const std::string& name, const std::string& text) { assets.Write(name, text); }
};

} // namespace

TEST_F(AudioClipLoad, GoodMetadataGivesNameAndLength) {
    Write("Sounds/Hit.clip.json", R"({"length": 1.25})");
    // Zero is a valid length; negative ones are refused in the next test.
    Write("Sounds/Tick.clip.json", R"({"length": 0, "note": "extra keys are ignored"})");
    Write("Whole.clip.json", R"({"length": 3})");

    auto hit = Resources::LoadAudioClip("Sounds/Hit");
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->name, "Hit");
    EXPECT_FLOAT_EQ(hit->length, 1.25f);
    auto tick = Resources::LoadAudioClip("Sounds/Tick");
    ASSERT_TRUE(tick);
    EXPECT_EQ(tick->length, 0.0f);
    auto whole = Resources::LoadAudioClip("Whole");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->name, "Whole");
    EXPECT_FLOAT_EQ(whole->length, 3.0f);
}

TEST_F(AudioClipLoad, MissingOrBadMetadataAnswersNone) {
    // Besides cut-off JSON, these cover a wrong type, a missing key and a wrong root. 1e300 is a
    // valid double but exceeds the range of float.
    const std::pair<const char*, const char*> files[] = {
        {"Broken", "{\"length\": "},
        {"Negative", R"({"length": -0.5})"},
        {"Text", R"({"length": "1.5"})"},
        {"Flag", R"({"length": true})"},
        {"NoLength", R"({"duration": 2})"},
        {"Array", R"([1.25])"},
        {"Huge", R"({"length": 1e300})"},
    };
    for (auto [name, text] : files) Write(std::string("Sounds/") + name + ".clip.json", text);
    Write("Sounds/Plain.json", R"({"length": 1})");  // not clip metadata

    for (auto [name, text] : files) EXPECT_EQ(Resources::LoadAudioClip(std::string("Sounds/") + name), nullptr) << name;
    for (const char* path : {"Sounds/Missing", "Sounds/Plain", "", "../Sounds/Hit", "/Sounds/Hit"})
        EXPECT_EQ(Resources::LoadAudioClip(path), nullptr) << path;
}

TEST(AudioClip, MadeInCodeNeverHasANegativeLength) {
    // NAN needs its own case: every ordered comparison with it is false, so a plain test for below
    // zero would let it through.
    const std::pair<float, float> cases[] = {{2.5f, 2.5f}, {0.0f, 0.0f}, {-1.0f, 0.0f}, {NAN, 0.0f}};
    for (auto [given, kept] : cases) EXPECT_EQ(AudioClip("c", given).length, kept) << given;
}
