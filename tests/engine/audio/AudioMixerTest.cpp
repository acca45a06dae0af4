/*
 * Checks that a mixer accepts reads and writes for the parameters it was built with and refuses
 * other names, and that the listener's volume stays within 0 to 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"

using engine::AudioListener;
using engine::AudioMixer;

TEST(AudioMixer, OnlyExposedParametersCanBeSetAndRead) {
    AudioMixer mixer("Master", {{"MusicVolume", 0.0f}, {"SFXVolume", -10.0f}});
    EXPECT_EQ(mixer.name(), "Master");

    float level = 99.0f;
    ASSERT_TRUE(mixer.GetFloat("SFXVolume", level));
    EXPECT_EQ(level, -10.0f);

    // Half amplitude in decibels: 20 * log10(0.5) is about -6.0206.
    EXPECT_TRUE(mixer.SetFloat("MusicVolume", 20.0f * std::log10(0.5f)));
    ASSERT_TRUE(mixer.GetFloat("MusicVolume", level));
    EXPECT_NEAR(level, -6.0206f, 1e-3f);
    // The same formula gives minus infinity for 0, so the mixer has to store it unchanged.
    EXPECT_TRUE(mixer.SetFloat("SFXVolume", -std::numeric_limits<float>::infinity()));  // slider at 0
    ASSERT_TRUE(mixer.GetFloat("SFXVolume", level));
    EXPECT_EQ(level, -std::numeric_limits<float>::infinity());

    // A marker value: still 42 after the failed reads, it proves they leave the output alone.
    level = 42.0f;
    EXPECT_FALSE(mixer.SetFloat("VoiceVolume", -3.0f));
    EXPECT_FALSE(mixer.GetFloat("VoiceVolume", level));
    EXPECT_FALSE(mixer.GetFloat("musicvolume", level));  // names are exact
    EXPECT_EQ(level, 42.0f);
    ASSERT_TRUE(mixer.GetFloat("MusicVolume", level));
    EXPECT_NEAR(level, -6.0206f, 1e-3f);  // the refused writes changed nothing
}

TEST(AudioListener, VolumeIsClampedToZeroOne) {
    const std::pair<float, float> cases[] = {{0.4f, 0.4f}, {-0.5f, 0.0f}, {3.0f, 1.0f}, {NAN, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}};
    for (auto [given, kept] : cases) {
        AudioListener::SetVolume(given);
        EXPECT_EQ(AudioListener::Volume(), kept) << given;
    }
    // The volume is static and would otherwise carry over into later tests.
    AudioListener::SetVolume(1.0f);
}
