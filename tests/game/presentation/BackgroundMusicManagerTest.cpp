/*
 * Runs a background playlist frame by frame and checks which clips it starts, when and in what
 * order. A test builds an Engine first and then a Music, which puts the playlist and its audio
 * source on one object. Music::Frames steps the engine and lets Note watch the shared play
 * counter, so starts end up by name in `started`, and the expectations compare that log with the
 * playlist. The clips are shuffled from the engine's random state, so tests read the order back
 * through Order and never assume A, B, C.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "presentation/BackgroundMusicManager.h"

using namespace engine;

namespace {

constexpr double Step = 0.25;  // exact, so clip ends fall on frames

using Clip = std::shared_ptr<const AudioClip>;
Clip MakeClip(const char* name, float length) { return std::make_shared<const AudioClip>(name, length); }

// A music object as the city holds one: the playlist and its source.
struct Music {
    AudioSource* source = nullptr;
    BackgroundMusicManager* playlist = nullptr;
    std::vector<std::string> started;  // names of the clips started, in order
    // The play counter is shared by all sources, so counting begins from its present value;
    // otherwise plays from an earlier test would look like a start here.
    std::uint64_t seen = AudioSource::PlayCount();

    explicit Music(std::vector<Clip> clips, int currentIndex = 0) {
        Engine::BuildScope scope;
        GameObject& object = GameObject::Create("BackgroundMusic");
        playlist = &object.AddComponent<BackgroundMusicManager>();
        source = &object.AddComponent<AudioSource>();
        playlist->backgroundAudioSource = *source;
        playlist->backgroundAudioClips = std::move(clips);
        playlist->currentIndex = currentIndex;
    }

    void Frames(Engine& engine, double seconds) {
        // The quotient is cut to whole frames: 0.5 s gives 2 frames and 40 s gives 160. Note has
        // to follow each frame because the source tells only its latest clip.
        for (int i = 0; i < static_cast<int>(seconds / Step); ++i) {
            engine.Frame(Step);
            Note();
        }
    }
    // Logs at most one start per call: two starts within one frame would leave just the later
    // name.
    void Note() {
        if (AudioSource::PlayCount() == seen) return;
        seen = AudioSource::PlayCount();
        started.push_back(source->LastPlayedClip()->name);
    }
    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (const Clip& clip : playlist->backgroundAudioClips) names.push_back(clip->name);
        return names;
    }
};

std::vector<Clip> ThreeClips() { return {MakeClip("A", 1.0f), MakeClip("B", 1.5f), MakeClip("C", 2.0f)}; }

// The seed has to be set before the frame in which the playlist shuffles; one frame is enough for
// Order to show the result.
std::vector<std::string> ShuffledOrder(std::uint64_t seed) {
    Random::InitState(seed);
    Engine engine;
    Music music(ThreeClips());
    engine.Frame(Step);
    return music.Order();
}

} // namespace

TEST(BackgroundMusicManager, PlaysItsShuffledOrderBackToBackForTheWholeScene) {
    Random::InitState(7);
    Engine engine;
    Music music(ThreeClips());
    music.Frames(engine, 40.0);
    const std::vector<std::string> order = music.Order();
    EXPECT_EQ(std::set<std::string>(order.begin(), order.end()), (std::set<std::string>{"A", "B", "C"}));
    // A clip takes its length plus one frame, so 5, 7 and 9 frames for 1, 1.5 and 2 s, or 21 a
    // round. The 160 frames hold over seven rounds; nine starts already prove three.
    ASSERT_GE(music.started.size(), 9u);
    for (std::size_t i = 0; i < music.started.size(); ++i)
        EXPECT_EQ(music.started[i], order[i % 3]) << "start " << i;
    // The index stays on the clip started last: after 23 starts it is 22 % 3 = 1.
    EXPECT_EQ(music.playlist->currentIndex, static_cast<int>((music.started.size() - 1) % 3));
}

TEST(BackgroundMusicManager, TheShuffleFollowsTheRunsSeed) {
    EXPECT_EQ(ShuffledOrder(11), ShuffledOrder(11));
    std::set<std::vector<std::string>> orders;
    for (std::uint64_t seed = 0; seed < 20; ++seed) orders.insert(ShuffledOrder(seed));
    // Three clips have six possible orders, and twenty seeds must reach at least four of them.
    EXPECT_GE(orders.size(), 4u) << "the seed decides among the orders";
}

TEST(BackgroundMusicManager, APlaylistOfOneClipPlaysItAgainEachTimeItEnds) {
    Engine engine;
    Music music({MakeClip("Only", 1.0f)});
    // These are 40 frames, with starts on frames 1, 6, 11 and so on up to 36, which makes eight.
    music.Frames(engine, 10.0);
    // Each start sounds 1 s; the next starts in the frame after the end was seen.
    EXPECT_EQ(music.started.size(), 8u);
    for (const std::string& name : music.started) EXPECT_EQ(name, "Only");
    EXPECT_EQ(music.playlist->currentIndex, 0);
}

TEST(BackgroundMusicManager, APauseHoldsTheClipWhereItStandsAndStartsNoOther) {
    Engine engine;
    Music music(ThreeClips());
    music.Frames(engine, 0.5);
    ASSERT_EQ(music.started.size(), 1u);
    const std::string playing = music.started.front();

    music.playlist->PauseManager(true);
    EXPECT_TRUE(music.playlist->pause);
    EXPECT_FALSE(music.source->isPlaying());
    // Ten times the longest clip, so a playlist that ignored the pause would have moved on.
    music.Frames(engine, 20.0);
    EXPECT_EQ(music.started.size(), 1u) << "no clip starts while paused";

    music.playlist->PauseManager(false);
    EXPECT_TRUE(music.source->isPlaying());
    // Index 0 holds the playing clip, since just one has started. Its length depends on the
    // shuffle: 1.5 s leaves 1.25 s, or 5 frames.
    const float length = music.playlist->backgroundAudioClips[0]->length;
    // The clip had sounded 0.25 s of its length (its first frame does not advance it).
    music.Frames(engine, length - 0.25);
    EXPECT_EQ(music.started.size(), 1u) << "the same clip goes on";
    EXPECT_FALSE(music.source->isPlaying()) << "and ends after what was left of it";
    music.Frames(engine, Step);
    ASSERT_EQ(music.started.size(), 2u);
    EXPECT_NE(music.started[1], playing);
}

TEST(BackgroundMusicManager, ASceneSetIndexStartsThereAndOneOutsideThePlaylistStartsAtZero) {
    struct Case {
        int index;
        int first;
    };
    // Valid indices are 0 to 2. 3 is the first past the end, 17 lies far past it and -1 before the
    // start; these three fall back to 0.
    for (const Case c : {Case{2, 2}, Case{1, 1}, Case{3, 0}, Case{17, 0}, Case{-1, 0}}) {
        Engine engine;
        Music music(ThreeClips(), c.index);
        music.Frames(engine, Step);
        ASSERT_EQ(music.started.size(), 1u) << c.index;
        // The index counts in the shuffled order, not in the order the clips were handed in.
        EXPECT_EQ(music.started[0], music.Order()[static_cast<std::size_t>(c.first)]) << c.index;
        EXPECT_EQ(music.playlist->currentIndex, c.first) << c.index;
    }
}

TEST(BackgroundMusicManager, AnEmptyPlaylistPlaysNothing) {
    Engine engine;
    Music music({});
    music.Frames(engine, 5.0);
    EXPECT_TRUE(music.started.empty());
    // Resuming is a second way to start a clip, so it too must cope with having none.
    music.playlist->PauseManager(true);
    music.playlist->PauseManager(false);
    music.Frames(engine, 1.0);
    EXPECT_TRUE(music.started.empty());
}
