/*
 * Calls the PlayerSounds operations one by one and checks which audio source played, which clip it
 * got and how volume and pitch were left. The voice and the effects use two separate sources in
 * the yard, and the effects source keeps its volume and pitch between calls, so an earlier sound
 * can shape a later one. The later tests run frames to check the timing of the dance voice and the
 * idle lines, which both depend on the voice being silent.
 */
#include <algorithm>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "PlayerYard.h"

using player_yard::Clip;
using player_yard::PlayerYard;

namespace {

// Matches by address, so an equal name is not enough: the source must have played the very object
// the yard handed to PlayerSounds.
bool IsOneOf(const engine::AudioClip* clip, const std::vector<Clip>& clips) {
    for (const auto& c : clips)
        if (c.get() == clip) return true;
    return false;
}

// Marks a table row whose call must leave the effects volume alone. No real volume is negative, so
// it cannot clash with an expected value.
constexpr float Unchanged = -1.0f;
constexpr float VoicePitch = 0.9f;  // the form's
constexpr float SfxVolume = 0.5f;
constexpr float SfxPitch = 2.0f;    // outside the effects' range, so any new draw shows

} // namespace

TEST(PlayerSounds, EachOperationPlaysItsClipOnItsSource) {
    enum class Source { Voice, Effects };
    struct Case {
        const char* name;
        std::function<void(PlayerYard&)> play;
        Source source;
        // A function and not a plain list, because the clips belong to a yard that is only built
        // later, inside the loop.
        std::function<std::vector<Clip>(PlayerYard&)> clips;
        float sfxVolume;      // Unchanged, or the value set
        bool drawsSfxPitch;
    };
    // Made once and captured by both lambdas of the coin row. Two calls to MakeClip would give two
    // objects, and the comparison by address would fail.
    const Clip coin = player_yard::MakeClip("Coin", 0.5f);
    // The hurt row is the odd one: it plays on the voice, yet it draws a new pitch for the effects
    // source. Steps are the quietest effect at 0.3, while attack, jump and roll set the volume to
    // 1.
    const Case cases[] = {
        {"attack", [](PlayerYard& y) { y.sounds->PlayAttackClip(); }, Source::Effects,
         [](PlayerYard& y) { return y.attackClips; }, 1.0f, true},
        {"step", [](PlayerYard& y) { y.sounds->PlayStepClip(); }, Source::Effects,
         [](PlayerYard& y) { return y.stepClips; }, 0.3f, true},
        {"jump", [](PlayerYard& y) { y.sounds->PlayJumpClip(); }, Source::Effects,
         [](PlayerYard& y) { return std::vector<Clip>{y.jumpClip}; }, 1.0f, true},
        {"roll", [](PlayerYard& y) { y.sounds->PlayRollClip(); }, Source::Effects,
         [](PlayerYard& y) { return std::vector<Clip>{y.rollClip}; }, 1.0f, true},
        {"hurt", [](PlayerYard& y) { y.sounds->PlayHitClip(); }, Source::Voice,
         [](PlayerYard& y) { return y.hitClips; }, Unchanged, true},
        {"death", [](PlayerYard& y) { y.sounds->PlayDieClip(); }, Source::Voice,
         [](PlayerYard& y) { return y.dieClips; }, Unchanged, false},
        {"dance", [](PlayerYard& y) { y.sounds->PlayDanceClip(); }, Source::Voice,
         [](PlayerYard& y) { return y.danceClips; }, Unchanged, false},
        {"coin", [coin](PlayerYard& y) { y.sounds->PlayCoinClip(coin); }, Source::Effects,
         [coin](PlayerYard&) { return std::vector<Clip>{coin}; }, Unchanged, false},
    };
    for (const Case& c : cases) {
        PlayerYard yard;
        // Known values that differ from what the calls set, so both a change and the lack of one
        // can be seen.
        yard.voice->pitch = VoicePitch;
        yard.sfx->volume = SfxVolume;
        yard.sfx->pitch = SfxPitch;
        const auto before = engine::AudioSource::PlayCount();
        c.play(yard);

        EXPECT_EQ(engine::AudioSource::PlayCount() - before, 1u) << c.name;
        engine::AudioSource* played = c.source == Source::Voice ? yard.voice : yard.sfx;
        engine::AudioSource* silent = c.source == Source::Voice ? yard.sfx : yard.voice;
        EXPECT_TRUE(IsOneOf(played->LastPlayedClip(), c.clips(yard))) << c.name;
        EXPECT_EQ(silent->LastPlayedClip(), nullptr) << c.name;
        EXPECT_FLOAT_EQ(yard.voice->pitch, VoicePitch) << c.name;
        EXPECT_FLOAT_EQ(yard.sfx->volume, c.sfxVolume == Unchanged ? SfxVolume : c.sfxVolume) << c.name;
        if (c.drawsSfxPitch) {
            EXPECT_GE(yard.sfx->pitch, 0.95f) << c.name;
            EXPECT_LE(yard.sfx->pitch, 1.05f) << c.name;
        } else {
            EXPECT_FLOAT_EQ(yard.sfx->pitch, SfxPitch) << c.name;
        }
    }
}

TEST(PlayerSounds, EffectsPickAcrossTheirListsAndPitchRange) {
    PlayerYard yard;
    std::vector<const engine::AudioClip*> seen;
    // Both start outside the range of 0.95 to 1.05, so the first draw replaces them.
    float lowest = 2.0f, highest = 0.0f;
    // The yard seeds the random source with a fixed number, so these 40 draws do not vary from run
    // to run.
    for (int i = 0; i < 40; ++i) {
        yard.sounds->PlayAttackClip();
        seen.push_back(yard.sfx->LastPlayedClip());
        lowest = std::min(lowest, yard.sfx->pitch);
        highest = std::max(highest, yard.sfx->pitch);
    }
    EXPECT_NE(std::find(seen.begin(), seen.end(), yard.attackClips[0].get()), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), yard.attackClips[1].get()), seen.end());
    EXPECT_LT(lowest, 0.97f);
    EXPECT_GT(highest, 1.03f);
}

TEST(PlayerSounds, APickupSoundsAtTheLastEffectsVolume) {
    PlayerYard yard;
    // The step leaves the effects source at 0.3 with a drawn pitch. The pickup sets neither, so it
    // is heard with both.
    yard.sounds->PlayStepClip();
    const float pitch = yard.sfx->pitch;
    yard.sounds->PlayCoinClip(player_yard::MakeClip("Coin", 0.5f));
    EXPECT_FLOAT_EQ(yard.sfx->volume, 0.3f);
    EXPECT_FLOAT_EQ(yard.sfx->pitch, pitch);
}

TEST(PlayerSounds, DanceVoiceWaitsForASilentVoiceButHurtAndDeathDoNot) {
    PlayerYard yard;
    yard.engine.Frame();
    yard.sounds->PlayHitClip();
    const auto before = engine::AudioSource::PlayCount();
    yard.sounds->PlayDanceClip();
    EXPECT_EQ(engine::AudioSource::PlayCount(), before) << "no dance voice over the hurt voice";
    yard.sounds->PlayDieClip();
    EXPECT_EQ(engine::AudioSource::PlayCount(), before + 1) << "the death voice follows the hurt one";

    while (yard.voice->isPlaying()) yard.engine.Frame();
    yard.sounds->PlayDanceClip();
    EXPECT_EQ(yard.voice->LastPlayedClip(), yard.danceClips[0].get());
}

TEST(PlayerSounds, IdleLinesComeAtTheirTimeOnceTheVoiceIsFree) {
    PlayerYard yard;
    // Equal bounds take the chance out of the waiting time: the line is due after 1 second, or 60
    // frames.
    yard.sounds->timeToDialog = {1.0f, 1.0f};
    int frames = 0;
    // The limit of 120 frames ends the loop if no line ever comes, and the checks below then fail.
    while (!yard.voice->LastPlayedClip() && frames < 120) {
        yard.engine.Frame();
        ++frames;
    }
    EXPECT_GE(frames, 60) << "not before its time";
    EXPECT_LE(frames, 62);
    ASSERT_TRUE(IsOneOf(yard.voice->LastPlayedClip(), yard.voiceClips));
    EXPECT_EQ(yard.voice->LastPlayedClip(), yard.voiceClips[static_cast<std::size_t>(yard.sounds->DialogIndex())].get());

    // The next one is due a second later, but the 2 s line holds it until the voice is free.
    const double firstAt = engine::Time::TimeSinceStart();
    auto count = engine::AudioSource::PlayCount();
    while (engine::AudioSource::PlayCount() == count && engine::Time::TimeSinceStart() < firstAt + 5.0)
        yard.engine.Frame();
    const double gap = engine::Time::TimeSinceStart() - firstAt;
    EXPECT_GE(gap, 2.0 - 1e-6);
    // The upper bound allows two and a half frames after the 2 second line ends, since playing can
    // only start on a whole frame.
    EXPECT_LE(gap, 2.0 + 2.5 / 60.0);

    // Paused, the timer stands still.
    engine::Time::SetTimeScale(0.0f);
    count = engine::AudioSource::PlayCount();
    // 600 frames would be 10 seconds at normal speed, long enough for several lines.
    yard.engine.RunFrames(600);
    EXPECT_EQ(engine::AudioSource::PlayCount(), count);
    // The time scale is static and not part of the yard, so it is put back for the tests that
    // follow.
    engine::Time::SetTimeScale(1.0f);
}
