/*
 * Checks the clip player that lives on across scene loads and keeps playing clips drawn from its
 * list. Two registered scenes each build a player of their own, so every load brings a newcomer
 * that must give way to a living first one, or take its place if that one has been destroyed. The
 * later tests build a player directly, without a scene, and watch the global play count to see
 * when a clip starts.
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
#include "engine/core/SceneRegistry.h"
#include "presentation/SoundManager.h"

using namespace engine;

namespace {

constexpr int FirstScene = 941;
constexpr int SecondScene = 942;
constexpr double Step = 0.25;

using Clip = std::shared_ptr<const AudioClip>;
Clip MakeClip(const char* name, float length) { return std::make_shared<const AudioClip>(name, length); }

// The source and the clips are filled in after the component is added, so they must be in place
// before the first frame, when playing can start.
void ClipPlayer(const std::string& name, std::vector<Clip> clips) {
    GameObject& object = GameObject::Create(name);
    SoundManager& player = object.AddComponent<SoundManager>();
    player.audioSource = object.AddComponent<AudioSource>();
    player.audioClips = std::move(clips);
}

// Two scenes, each with a clip player of its own.
void RegisterScenes() {
    // The builder creates a new object and a new clip on each load, so going back to the first
    // scene brings a real second copy of its player.
    SceneRegistry::Register(FirstScene, "First", [] { ClipPlayer("FirstClipPlayer", {MakeClip("Long", 60.0f)}); });
    SceneRegistry::Register(SecondScene, "Second", [] { ClipPlayer("SecondClipPlayer", {MakeClip("Other", 60.0f)}); });
}

void Load(Engine& engine, int index) {
    engine.LoadScene(index);
    // The frame after the load gives the newcomer the chance to notice the living instance and
    // remove itself.
    engine.Frame(Step);
}

} // namespace

TEST(SoundManager, TheFirstClipPlayerSurvivesLoadsAndALaterCopyRemovesItsWholeObject) {
    RegisterScenes();
    Engine engine;
    Load(engine, FirstScene);
    SoundManager* first = SoundManager::Instance();
    ASSERT_NE(first, nullptr);
    engine.Frame(Step);
    AudioSource& source = *first->audioSource;
    ASSERT_TRUE(source.isPlaying());
    EXPECT_EQ(source.clip->name, "Long");
    const std::uint64_t plays = AudioSource::PlayCount();

    for (int index : {SecondScene, FirstScene, SecondScene}) {
        // One step passes inside Load and one after it, hence the 2 * Step expected below. The
        // whole test takes about 2 s, so the clip of 60 s cannot end and restart meanwhile.
        const float before = source.time();
        Load(engine, index);
        engine.Frame(Step);
        EXPECT_EQ(engine.ActiveScene().buildIndex(), index);
        EXPECT_EQ(SoundManager::Instance(), first) << index;
        EXPECT_EQ(engine.FindAll<SoundManager>(true).size(), 1u) << index;
        // In the first scene the name must lead to the survivor and not to the copy. In the second
        // scene nothing may be found, as the newcomer's whole object goes and not just its
        // component.
        EXPECT_EQ(GameObject::Find(index == FirstScene ? "FirstClipPlayer" : "SecondClipPlayer"),
                  index == FirstScene ? &first->gameObject() : nullptr)
            << index;
        EXPECT_TRUE(source.isPlaying()) << index;
        EXPECT_EQ(source.clip->name, "Long") << index;
        EXPECT_FLOAT_EQ(source.time(), before + 2 * Step) << "the clip went on through the load";
    }
    EXPECT_EQ(AudioSource::PlayCount(), plays) << "the newcomers never played";
}

TEST(SoundManager, AfterTheSurvivorIsDestroyedTheNextScenesCopyTakesOver) {
    RegisterScenes();
    Engine engine;
    Load(engine, FirstScene);
    Destroy(SoundManager::Instance()->gameObject());
    // The frame lets the destruction take effect before the instance is checked.
    engine.Frame(Step);
    EXPECT_EQ(SoundManager::Instance(), nullptr);
    Load(engine, SecondScene);
    ASSERT_NE(SoundManager::Instance(), nullptr);
    EXPECT_EQ(SoundManager::Instance()->gameObject().name(), "SecondClipPlayer");
    // The successor now has the same standing as the first player had: it outlives this load and
    // the first scene's copy gives way.
    Load(engine, FirstScene);
    EXPECT_EQ(SoundManager::Instance()->gameObject().name(), "SecondClipPlayer");
}

TEST(SoundManager, WheneverItsSourceIsSilentItPlaysAClipDrawnFromItsList) {
    Random::InitState(5);
    Engine engine;
    ClipPlayer("ClipPlayer", {MakeClip("X", 0.5f), MakeClip("Y", 0.5f), MakeClip("Z", 0.5f)});
    // The instance is available as soon as the component is added, before any frame has run.
    AudioSource& source = *SoundManager::Instance()->audioSource;
    std::vector<std::string> played;
    std::uint64_t seen = AudioSource::PlayCount();
    for (int frame = 0; frame < 240; ++frame) {
        engine.Frame(Step);
        // Watching the play count catches a repeat of the same clip, which a comparison of clip
        // names would miss.
        if (AudioSource::PlayCount() != seen) {
            seen = AudioSource::PlayCount();
            played.push_back(source.clip->name);
            EXPECT_TRUE(source.isPlaying());
        }
    }
    // 240 frames of 0.25 s make 60 s. A clip of 0.5 s fills two frames, so 60 plays allow up to
    // four frames from one start to the next.
    ASSERT_GE(played.size(), 60u);
    EXPECT_EQ(std::set<std::string>(played.begin(), played.end()), (std::set<std::string>{"X", "Y", "Z"}));
    int repeats = 0;
    // With three clips about one draw in three repeats the last one, so some 20 repeats are likely
    // in 60 plays.
    for (std::size_t i = 1; i < played.size(); ++i) repeats += played[i] == played[i - 1];
    EXPECT_GT(repeats, 0) << "the same clip may come twice in a row";
}

TEST(SoundManager, AnEmptyListPlaysNothing) {
    Engine engine;
    ClipPlayer("ClipPlayer", {});
    const std::uint64_t plays = AudioSource::PlayCount();
    engine.RunFrames(30);
    EXPECT_EQ(AudioSource::PlayCount(), plays);
    // The source was never given a clip, so the empty list is caught before a draw is made from
    // it.
    EXPECT_EQ(SoundManager::Instance()->audioSource->clip, nullptr);
}
