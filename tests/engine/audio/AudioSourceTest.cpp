/*
 * Plays clips of known length on audio sources, advances the engine by quarter seconds and checks
 * the position and the playing flag after each stretch. A source has one main clip with a position
 * and any number of one-shots beside it; it counts as playing while any of them still sounds. Play
 * counts, time scale and the listener's pause are shared by the whole process, so the tests
 * compare counts with a starting value and put the other two back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

constexpr double Step = 0.25;  // exact in float, so positions compare exactly

std::shared_ptr<const AudioClip> Clip(float length, std::string name = "clip") {
    return std::make_shared<const AudioClip>(std::move(name), length);
}

// The clip is assigned after the component has been added, so a test that needs it at creation has
// to hold creation back with a build scope.
AudioSource& MakeSource(std::shared_ptr<const AudioClip> clip, std::string name = "speaker") {
    auto& source = GameObject::Create(std::move(name)).AddComponent<AudioSource>();
    source.clip = std::move(clip);
    return source;
}

// Runs its action in its first frame hook.
class Starter : public Component {
public:
    std::function<void()> action;
    void OnFrame() override {
        // std::exchange empties the member before the call, so the action runs once, however many
        // frames follow.
        if (action) std::exchange(action, nullptr)();
    }
};

} // namespace

TEST(AudioSource, MainClipPlaysToItsEndThenStopsAndPlayRestarts) {
    Engine engine;
    auto clip = Clip(1.0f);
    AudioSource& source = MakeSource(clip);
    EXPECT_FALSE(source.isPlaying());

    // The counter is static and keeps counting across tests, so the checks use the difference from
    // here.
    const auto plays = AudioSource::PlayCount();
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.LastPlayedClip(), clip.get());
    EXPECT_EQ(AudioSource::PlayCount(), plays + 1);
    for (int i = 1; i <= 3; ++i) {
        engine.Frame(Step);
        EXPECT_EQ(source.time(), static_cast<float>(Step * i));
        EXPECT_TRUE(source.isPlaying());
    }
    engine.Frame(Step);  // reaches 1.0, the end
    EXPECT_FALSE(source.isPlaying());
    // A clip that has ended reports position 0, the same as one that never started, so the playing
    // flag is what tells a fresh start from an end.
    EXPECT_EQ(source.time(), 0.0f);
    engine.Frame(Step);
    EXPECT_FALSE(source.isPlaying());

    source.Play();
    engine.Frame(Step);
    engine.Frame(Step);
    EXPECT_EQ(source.time(), 0.5f);
    source.Play();  // from the start again
    EXPECT_EQ(source.time(), 0.0f);
    EXPECT_TRUE(source.isPlaying());
    // Three Play calls, three starts: restarting a clip that is still playing counts as well.
    EXPECT_EQ(AudioSource::PlayCount(), plays + 3);
}

TEST(AudioSource, LoopedClipWrapsAndZeroLengthClipsEndAtOnce) {
    Engine engine;
    AudioSource& looped = MakeSource(Clip(1.0f));
    looped.loop = true;
    AudioSource& empty = MakeSource(Clip(0.0f));
    // Looping must not keep a clip of length 0 alive. It counts as playing right after Play and
    // ends with the first frame.
    empty.loop = true;
    looped.Play();
    empty.Play();
    EXPECT_TRUE(empty.isPlaying());

    for (int i = 0; i < 5; ++i) engine.Frame(Step);
    EXPECT_TRUE(looped.isPlaying());
    // Five frames make 1.25 s, which wraps to 0.25 in a clip of 1 s.
    EXPECT_EQ(looped.time(), 0.25f);
    EXPECT_FALSE(empty.isPlaying());
}

TEST(AudioSource, NoClipPlaysNothingAndOnlyAOneShotWithoutClipWarns) {
    Engine engine;
    AudioSource& source = MakeSource(nullptr);
    LogCapture capture;
    const auto plays = AudioSource::PlayCount();

    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(capture.Lines().empty());

    // A missing main clip is silently ignored, but a one-shot is handed its clip in the call, so
    // null there is reported. Neither counts as a play.
    source.PlayOneShot(nullptr);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no clip"));
    EXPECT_EQ(source.LastPlayedClip(), nullptr);
    EXPECT_EQ(AudioSource::PlayCount(), plays);
}

TEST(AudioSource, OneShotsSoundAlongsideAndPauseWithTheSource) {
    Engine engine;
    auto main = Clip(0.5f, "main");
    auto shot = Clip(1.0f, "shot");
    AudioSource& source = MakeSource(main);
    const auto plays = AudioSource::PlayCount();

    source.PlayOneShot(shot, 0.3f);
    EXPECT_EQ(source.clip, main);  // the main clip is left alone
    EXPECT_EQ(source.LastPlayedClip(), shot.get());
    EXPECT_TRUE(source.isPlaying());
    engine.Frame(Step);
    EXPECT_EQ(source.time(), 0.0f);  // only the one-shot moves

    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.isPaused());
    // Six frames are 1.5 s, longer than the whole one-shot. It can still sound afterwards only if
    // the pause really held it.
    for (int i = 0; i < 6; ++i) engine.Frame(Step);
    source.UnPause();
    EXPECT_FALSE(source.isPaused());
    EXPECT_TRUE(source.isPlaying());  // the one-shot held its place at 0.25

    source.Play();  // the main clip (0.5 s) joins the one-shot, 0.75 s from its end
    EXPECT_EQ(source.LastPlayedClip(), main.get());
    // Over these two frames the one-shot goes from 0.25 to 0.75 and the main clip from 0 to its
    // end at 0.5. The third frame brings the one-shot to 1.0.
    engine.Frame(Step);
    engine.Frame(Step);
    EXPECT_EQ(source.time(), 0.0f);  // the main clip ended...
    EXPECT_TRUE(source.isPlaying());  // ...while the one-shot still sounds
    engine.Frame(Step);
    EXPECT_FALSE(source.isPlaying());
    // One one-shot and one Play. Resuming from a pause is not a new start.
    EXPECT_EQ(AudioSource::PlayCount(), plays + 2);

    source.Pause();  // nothing sounds: nothing to hold
    EXPECT_FALSE(source.isPaused());
}

TEST(AudioSource, StopSilencesTheClipAndEveryOneShot) {
    Engine engine;
    AudioSource& source = MakeSource(Clip(2.0f));
    source.Play();
    source.PlayOneShot(Clip(2.0f));
    source.PlayOneShot(Clip(3.0f));
    engine.Frame(Step);
    // Stopping from a paused state is the harder case: the pause has to be cleared too, and the
    // UnPause below must find nothing to resume.
    source.Pause();

    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FALSE(source.isPaused());
    EXPECT_EQ(source.time(), 0.0f);
    source.UnPause();
    engine.Frame(Step);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
}

TEST(AudioSource, PitchScalesPlaybackAndZeroFreezesIt) {
    struct Case {
        float pitch;
        int frames;
        float time;
        bool playing;
    };
    // The position is frames * 0.25 * the size of the pitch, so -2 moves forward like 2 and gives
    // 1.0 after two frames. Four frames at 2 reach the end at 2.0 and report 0. Pitch 0 and NAN
    // stand still but still count as playing.
    const Case cases[] = {
        {1.0f, 2, 0.5f, true},  {2.0f, 2, 1.0f, true}, {-2.0f, 2, 1.0f, true}, {0.5f, 2, 0.25f, true},
        {2.0f, 4, 0.0f, false}, {0.0f, 8, 0.0f, true}, {NAN, 8, 0.0f, true},
    };
    Engine engine;
    for (const Case& c : cases) {
        AudioSource& source = MakeSource(Clip(2.0f));
        source.pitch = c.pitch;
        // Its 0.25 s are over by the last frame of each moving case, even at pitch 0.5, so it does
        // not hide the end of the main clip in the case that expects silence.
        source.PlayOneShot(Clip(0.25f));  // at pitch 0 a one-shot stands still too
        source.Play();
        for (int i = 0; i < c.frames; ++i) engine.Frame(Step);
        EXPECT_EQ(source.time(), c.time) << c.pitch;
        EXPECT_EQ(source.isPlaying(), c.playing) << c.pitch;
        source.Stop();
    }
}

TEST(AudioSource, TimeScaleZeroAndAPausedListenerFreezePlayback) {
    Engine engine;
    AudioSource& source = MakeSource(Clip(2.0f));
    source.Play();

    Time::SetTimeScale(0.0f);
    // Frames still run at time scale 0 but carry no time, so the source keeps both its position
    // and its playing state.
    for (int i = 0; i < 4; ++i) engine.Frame(Step);
    EXPECT_EQ(source.time(), 0.0f);
    EXPECT_TRUE(source.isPlaying());
    Time::SetTimeScale(1.0f);
    engine.Frame(Step);
    EXPECT_EQ(source.time(), 0.25f);

    AudioListener::SetPaused(true);
    engine.Frame(Step);
    EXPECT_EQ(source.time(), 0.25f);
    EXPECT_TRUE(source.isPlaying());
    AudioListener::SetPaused(false);
    engine.Frame(Step);
    EXPECT_EQ(source.time(), 0.5f);
}

TEST(AudioSource, SwitchingOffStopsEverythingAndRefusesToPlayUntilBackOn) {
    const std::pair<const char*, std::function<void(AudioSource&, bool)>> ways[] = {
        {"disabled source", [](AudioSource& s, bool on) { s.SetEnabled(on); }},
        {"switched-off object", [](AudioSource& s, bool on) { s.gameObject().SetActive(on); }},
    };
    Engine engine;
    for (const auto& [way, switchTo] : ways) {
        AudioSource& source = MakeSource(Clip(2.0f));
        source.Play();
        source.PlayOneShot(Clip(2.0f));
        engine.Frame(Step);

        switchTo(source, false);
        // Checked without a frame in between: switching off takes effect at once.
        EXPECT_FALSE(source.isPlaying()) << way;
        EXPECT_EQ(source.time(), 0.0f) << way;

        LogCapture capture;
        const auto plays = AudioSource::PlayCount();
        source.Play();
        source.PlayOneShot(Clip(1.0f));
        // One warning for each refused call, Play and PlayOneShot.
        EXPECT_EQ(capture.CountOf("switched off"), 2) << way;
        EXPECT_EQ(AudioSource::PlayCount(), plays) << way;
        engine.Frame(Step);

        switchTo(source, true);
        EXPECT_FALSE(source.isPlaying()) << way;  // stopped, not resumed
        // The refused calls were not queued either, so it takes a new Play to start from 0.
        source.Play();
        engine.Frame(Step);
        EXPECT_EQ(source.time(), 0.25f) << way;
    }
}

TEST(AudioSource, PlayOnAwakePlaysAtCreationUnlessDisabled) {
    Engine engine;
    LogCapture capture;
    const auto plays = AudioSource::PlayCount();
    AudioSource* awake = nullptr;
    AudioSource* disabled = nullptr;
    AudioSource* quiet = nullptr;
    {
        // The scope postpones creation, so the flags set below, after the component was added,
        // still count when it happens.
        Engine::BuildScope scope;
        awake = &MakeSource(Clip(1.0f), "awake");
        awake->playOnAwake = true;
        disabled = &MakeSource(Clip(1.0f), "disabled");
        disabled->playOnAwake = true;
        disabled->SetEnabled(false);
        quiet = &MakeSource(Clip(1.0f), "quiet");
        EXPECT_FALSE(awake->isPlaying());  // creation waits for the build to end
    }
    EXPECT_TRUE(awake->isPlaying());
    EXPECT_FALSE(disabled->isPlaying());
    EXPECT_FALSE(quiet->isPlaying());
    EXPECT_EQ(AudioSource::PlayCount(), plays + 1);
    // A disabled source with playOnAwake is passed over quietly, unlike a Play call on a disabled
    // source, which warns.
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(AudioSource, ASoundStartedDuringAFrameFirstAdvancesOnTheNextWhateverTheOrder) {
    Engine engine;
    // One starter is created before the sources and one after them, so the result must not depend
    // on where in the frame a sound is started.
    auto& before = GameObject::Create("before").AddComponent<Starter>();
    AudioSource& early = MakeSource(Clip(2.0f), "early");
    AudioSource& shots = MakeSource(nullptr, "shots");
    AudioSource& late = MakeSource(Clip(2.0f), "late");
    auto& after = GameObject::Create("after").AddComponent<Starter>();
    before.action = [&] {
        early.Play();
        // The one-shot lasts exactly one step. Had it advanced in the frame that started it, it
        // would be over by the first check.
        shots.PlayOneShot(Clip(0.25f));
    };
    after.action = [&] { late.Play(); };

    engine.Frame(Step);
    EXPECT_EQ(early.time(), 0.0f);
    EXPECT_EQ(late.time(), 0.0f);
    EXPECT_TRUE(shots.isPlaying());
    engine.Frame(Step);
    EXPECT_EQ(early.time(), 0.25f);
    EXPECT_EQ(late.time(), 0.25f);
    EXPECT_FALSE(shots.isPlaying());
}
