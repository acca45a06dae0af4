/*
 * Runs the voice player frame by frame and compares the subtitle with the state of its audio
 * source, so that a line of text and its clip must begin and end together. A small fixture builds
 * the subtitle, the source and the player and hands over the list of lines. The tests then follow
 * the loop of silence, line and silence through ten simulated minutes, through a paused game and
 * with an empty list. An engine has to exist before the fixture is built.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "presentation/OstrelAudioPlayer.h"

using namespace engine;

namespace {

constexpr double Step = 1.0 / 64.0;  // exact, so clip ends and waits fall on the same frames

struct Voice {
    // Plain pointers that the fixture never frees; they are filled in by the constructor.
    AudioSource* source = nullptr;
    OstrelAudioPlayer* player = nullptr;
    Text* subtitle = nullptr;

    explicit Voice(std::vector<OstrelDialog> lines) {
        Engine::BuildScope scope;
        subtitle = &GameObject::Create("Subtitle").AddComponent<Text>();
        subtitle->text = "";
        GameObject& object = GameObject::Create("Ostrel");
        player = &object.AddComponent<OstrelAudioPlayer>();
        source = &object.AddComponent<AudioSource>();
        player->audioSource = *source;
        player->ostrelText = *subtitle;
        player->ostrelDialogs = std::move(lines);
    }
};

OstrelDialog Line(const char* name, float length, const char* text) {
    return {std::make_shared<const AudioClip>(name, length), text};
}

std::vector<OstrelDialog> ThreeLines() {
    return {Line("One", 1.3f, "First line"), Line("Two", 2.9f, "Second line"), Line("Three", 0.7f, "Third line")};
}

} // namespace

TEST(OstrelAudioPlayer, EachSubtitleShowsExactlyAsLongAsItsClipBetweenSilencesOfTenToTwentySeconds) {
    Random::InitState(3);
    Engine engine;
    Voice voice(ThreeLines());
    std::set<std::string> heard;
    std::string shown;
    double shownAt = 0.0, clearedAt = 0.0;
    int lines = 0;
    // 64 frames make a second, so this covers 600 s. A cycle averages about 15 s of silence plus
    // 1.6 s of speech, some 36 lines, which leaves room above the 30 asked for below.
    for (int frame = 0; frame < 64 * 600; ++frame) {
        engine.Frame(Step);
        const double now = engine.clock().time;
        // Checked on every frame, before the early continue, so sound without text or text without
        // sound fails at once.
        ASSERT_EQ(voice.source->isPlaying(), !voice.subtitle->text.empty()) << "at " << now << " s";
        if (voice.subtitle->text == shown) continue;

        if (shown.empty()) {  // a line begins
            // The first silence is counted from the end of the first frame, at time Step, as the
            // player starts its wait there. Later ones are counted from the moment the previous
            // text vanished.
            const double silence = now - (lines == 0 ? Step : clearedAt);
            EXPECT_GE(silence, 10.0 - 1e-9) << "line " << lines;
            // A wait can end only on a frame, so it may overrun its drawn length by up to one
            // step.
            EXPECT_LE(silence, 20.0 + Step) << "line " << lines;
            const AudioClip* clip = voice.source->LastPlayedClip();
            ASSERT_NE(clip, nullptr);
            for (const OstrelDialog& d : voice.player->ostrelDialogs) {
                if (d.clip.get() == clip) {
                    EXPECT_EQ(voice.subtitle->text, d.dialog) << "the subtitle of that clip";
                }
            }
            heard.insert(clip->name);
            shownAt = now;
            ++lines;
        } else {  // it ends with its clip
            EXPECT_TRUE(voice.subtitle->text.empty());
            const float length = voice.source->LastPlayedClip()->length;
            // The text goes on the first frame at or after the clip's end: 1.3 s is 83.2 steps, so
            // it shows for 84 frames, or 1.3125 s.
            EXPECT_NEAR(now - shownAt, std::ceil(length / Step) * Step, 1e-9) << "line " << lines;
            clearedAt = now;
        }
        shown = voice.subtitle->text;
    }
    EXPECT_GE(lines, 30);
    EXPECT_EQ(heard, (std::set<std::string>{"One", "Two", "Three"}));
}

TEST(OstrelAudioPlayer, ItsWaitsStandWhileTheGameIsPaused) {
    Engine engine;
    Voice voice({Line("One", 2.0f, "Hello")});
    while (voice.subtitle->text.empty()) engine.Frame(Step);
    Time::SetTimeScale(0.0f);
    engine.RunFrames(600);
    EXPECT_EQ(voice.subtitle->text, "Hello");
    Time::SetTimeScale(1.0f);
    // The clip of 2 s lasts 128 steps. After 127 the text must still stand and the next frame
    // clears it, which shows that the paused frames used up none of the time.
    for (int i = 0; i < 127; ++i) engine.Frame(Step);
    EXPECT_EQ(voice.subtitle->text, "Hello");
    engine.Frame(Step);
    EXPECT_EQ(voice.subtitle->text, "");

    Time::SetTimeScale(0.0f);
    // Long enough to outlast the longest silence of 20 s if the wait ran on unscaled time.
    engine.RunFrames(64 * 30);
    EXPECT_EQ(voice.subtitle->text, "") << "nor does the silence run out";
    Time::SetTimeScale(1.0f);
}

TEST(OstrelAudioPlayer, AnEmptyListSaysNothing) {
    Engine engine;
    Voice voice({});
    // A text that is not empty, so that clearing the subtitle would be noticed as well as writing
    // a line.
    voice.subtitle->text = "left as it was";
    const std::uint64_t plays = AudioSource::PlayCount();
    // A full minute, three times the longest silence.
    for (int i = 0; i < 64 * 60; ++i) engine.Frame(Step);
    EXPECT_EQ(AudioSource::PlayCount(), plays);
    EXPECT_EQ(voice.subtitle->text, "left as it was");
}
