/*
 * Plays the city's presentation in its live scene: the two looks, the music, the voiced radio
 * lines, the clip player kept from the menu and the camera's sway after a drink. The fixture
 * enters the city before each of its tests, and Only fetches a component while checking that the
 * engine holds just one. The timed tests advance the engine frame by frame until a subtitle or the
 * sway ends, then compare clocks and angles. The last test goes without the city and builds the
 * voiced lines on a bare engine, once for each language.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "JsonMultiLanguage/CSVReader.h"
#include "JsonMultiLanguage/Languages.h"
#include "content/ContentRegistry.h"
#include "content/scenes/SceneSounds.h"
#include "content/ui/GameHud.h"
#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Text.h"
#include "presentation/BackgroundMusicManager.h"
#include "presentation/CameraCollisionManager.h"
#include "presentation/CameraDrunk.h"
#include "presentation/OstrelAudioPlayer.h"
#include "presentation/PostProcessingManager.h"
#include "presentation/QualityAdaption.h"
#include "presentation/SoundManager.h"
#include "support/CityVisit.h"
#include "support/CloudTestbed.h"
#include "ui/GameUIManager.h"

using namespace engine;

namespace {

class CityLooks : public ::testing::Test {
protected:
    // The order matters: cloud is built from the engine, so the engine comes first, and the log,
    // built before both, is destroyed after them.
    LogCapture log;
    Engine engine;
    testing_support::CloudTestbed cloud{engine};

    void SetUp() override { ASSERT_NO_FATAL_FAILURE(testing_support::EnterCity(engine)); }

    // Searches switched-off objects as well, so a hidden duplicate is counted too. A wrong count
    // is reported but does not end the test; with no match at all, at(0) throws instead of giving
    // a reference to nothing.
    template <class T>
    T& Only() {
        const auto all = engine.FindAll<T>(true);
        EXPECT_EQ(all.size(), 1u);
        return *all.at(0);
    }
};

} // namespace

TEST_F(CityLooks, TheCityHoldsBothLooksTheQualityAdaptionItsMusicAndTheVoicedLines) {
    PostProcessingManager& looks = Only<PostProcessingManager>();
    EXPECT_EQ(PostProcessingManager::Instance(), &looks);
    ASSERT_TRUE(looks.normalPP && looks.highPP);
    EXPECT_EQ(looks.normalPP->transform().parent(), &looks.transform());
    EXPECT_EQ(looks.highPP->transform().parent(), &looks.transform());
    EXPECT_TRUE(looks.normalPP->activeInHierarchy());
    EXPECT_FALSE(looks.highPP->activeInHierarchy());

    EXPECT_EQ(Only<QualityAdaption>().gameObject().scene(), &engine.ActiveScene());

    BackgroundMusicManager& music = Only<BackgroundMusicManager>();
    ASSERT_EQ(music.backgroundAudioClips.size(), 3u);
    for (const auto& clip : music.backgroundAudioClips) EXPECT_TRUE(clip && clip->length > 60.0f);
    ASSERT_TRUE(music.backgroundAudioSource);
    EXPECT_TRUE(music.backgroundAudioSource->isPlaying());

    OstrelAudioPlayer& voice = Only<OstrelAudioPlayer>();
    ASSERT_TRUE(voice.ostrelText);
    EXPECT_EQ(voice.ostrelText.Get(), content::HudSubtitleText(*GameUIManager::Instance()));
    EXPECT_EQ(voice.ostrelText->text, "");
    EXPECT_TRUE(voice.audioSource);
    // The number is the language's enum value plus one, the same sum the language test below
    // makes; 1 reads the English texts.
    const auto english = CSVReader::ReadFile("Data", 1);
    ASSERT_TRUE(english);
    ASSERT_EQ(voice.ostrelDialogs.size(), 3u);
    std::set<std::string> subtitles;
    for (std::size_t i = 0; i < voice.ostrelDialogs.size(); ++i) {
        const OstrelDialog& line = voice.ostrelDialogs[i];
        EXPECT_TRUE(line.clip && line.clip->length > 1.0f) << i;
        EXPECT_EQ(line.dialog, english->at("OSTREL_LINE_" + std::to_string(i + 1)));
        // The set drops duplicates: three lines that shared one subtitle would leave a size of 1.
        subtitles.insert(line.dialog);
    }
    EXPECT_EQ(subtitles.size(), 3u) << "one subtitle per line";
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

TEST_F(CityLooks, TheMenusClipPlayerCarriesOnIntoTheCityAndTheCitysCopyIsGone) {
    // A second player that survived the load would make the count inside Only 2.
    SoundManager& player = Only<SoundManager>();
    EXPECT_EQ(SoundManager::Instance(), &player);
    EXPECT_EQ(player.gameObject().scene(), &engine.PersistentScene()) << "the menu's, kept through the load";
    EXPECT_EQ(player.audioClips.size(), 2u);
    ASSERT_TRUE(player.audioSource);
    EXPECT_TRUE(player.audioSource->isPlaying());
    for (const auto& clip : player.audioClips) EXPECT_TRUE(clip && clip->length > 0.0f);
}

TEST_F(CityLooks, ARadioLineShowsItsSubtitleOnTheHudForAsLongAsItsClip) {
    OstrelAudioPlayer& voice = Only<OstrelAudioPlayer>();
    Text& subtitle = *voice.ostrelText;
    // 21 * 60 frames are 21 s at 60 frames a second.
    ASSERT_TRUE(testing_support::StepUntil(engine, [&] { return !subtitle.text.empty(); }, 21 * 60));
    const std::string line = subtitle.text;
    const AudioClip* clip = voice.audioSource->LastPlayedClip();
    ASSERT_NE(clip, nullptr);
    bool matches = false;
    // Clip and text must match within one entry; a clip shown with another line's subtitle leaves
    // matches false.
    for (const OstrelDialog& dialog : voice.ostrelDialogs) matches |= dialog.clip.get() == clip && dialog.dialog == line;
    EXPECT_TRUE(matches) << line;

    const double shownAt = engine.clock().time;
    ASSERT_TRUE(testing_support::StepUntil(engine, [&] { return subtitle.text.empty(); }, 10 * 60));
    const double shown = engine.clock().time - shownAt;
    // The cleared text is noticed only after a whole frame, so up to one frame may be added: a 2.5
    // s clip must show for at least 2.5 s and for less than about 2.517 s.
    EXPECT_GE(shown, clip->length - 1e-6);
    EXPECT_LT(shown, clip->length + 1.0 / 60.0);
    // The source sums its frames' deltas in floats and may run one frame longer.
    engine.Frame();
    EXPECT_FALSE(voice.audioSource->isPlaying());
}

TEST_F(CityLooks, TheCameraSwaysAfterADrinkAndSobersBackToTheFarPoseWithTheNormalLook) {
    Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    CameraDrunk* sway = camera->gameObject().GetComponent<CameraDrunk>();
    CameraCollisionManager* pullIn = camera->gameObject().GetComponent<CameraCollisionManager>();
    ASSERT_NE(sway, nullptr);
    ASSERT_NE(pullIn, nullptr);
    EXPECT_EQ(CameraDrunk::Instance(), sway);
    EXPECT_EQ(sway->cameraCollisionManager.Get(), pullIn);
    ASSERT_TRUE(sway->cameraFarTransformMobile);
    EXPECT_EQ(sway->cameraFarTransformMobile, pullIn->farTransform);
    const Vector3 reference = sway->cameraFarTransformMobile->eulerAngles();

    // The city starts with the normal look, so the high one is switched on first; otherwise the
    // two checks at the end would pass without anything having changed back.
    PostProcessingManager::Instance()->SetHighStatus(true);
    CameraDrunk::Instance()->IncrementLevelOfDrunk();
    engine.RunSeconds(5.0);
    EXPECT_FALSE(pullIn->enabled());
    const Vector3 swayed = camera->transform().eulerAngles();
    // Angles wrap, so they are compared through DeltaAngle and not by subtraction: 359.9 and 0.1
    // degrees are 0.2 apart, not 359.8.
    EXPECT_GT(std::abs(Mathf::DeltaAngle(reference.x, swayed.x)), 1.0f);

    ASSERT_TRUE(testing_support::StepUntil(engine, [&] { return !sway->isDrunk; }, 30 * 60));
    engine.RunFrames(3);
    EXPECT_TRUE(pullIn->enabled());
    EXPECT_FALSE(sway->setSober);
    const Vector3 sober = camera->transform().eulerAngles();
    EXPECT_NEAR(Mathf::DeltaAngle(reference.x, sober.x), 0.0f, 1e-3f);
    EXPECT_NEAR(Mathf::DeltaAngle(reference.z, sober.z), 0.0f, 1e-3f);
    EXPECT_TRUE(PostProcessingManager::Instance()->normalPP->activeInHierarchy());
    EXPECT_FALSE(PostProcessingManager::Instance()->highPP->activeInHierarchy());
}

TEST(CitySounds, TheRadioLinesAreSubtitledInTheScenesLanguage) {
    for (const Languages language : {Languages::EN, Languages::ES}) {
        // Each pass has its own engine, so the search below finds only the player built in that
        // pass.
        Engine engine;
        Text& subtitle = GameObject::Create("Subtitle").AddComponent<Text>();
        content::BuildVoicedLines(&subtitle, language);
        const auto table = CSVReader::ReadFile("Data", static_cast<int>(language) + 1);
        ASSERT_TRUE(table);
        const auto players = engine.FindAll<OstrelAudioPlayer>();
        ASSERT_EQ(players.size(), 1u);
        ASSERT_EQ(players[0]->ostrelDialogs.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            const std::string& text = players[0]->ostrelDialogs[i].dialog;
            EXPECT_EQ(text, table->at("OSTREL_LINE_" + std::to_string(i + 1)));
            // An empty table entry would equal an empty subtitle, which the comparison above would
            // let through.
            EXPECT_FALSE(text.empty());
        }
        EXPECT_EQ(players[0]->ostrelText.Get(), &subtitle);
    }
    // The two languages differ.
    EXPECT_NE(CSVReader::ReadFile("Data", 1)->at("OSTREL_LINE_1"), CSVReader::ReadFile("Data", 2)->at("OSTREL_LINE_1"));
}
