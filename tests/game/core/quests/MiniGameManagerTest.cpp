/*
 * Checks the frame that the mini-games share: the countdown and its text, the delayed voice-over,
 * the canvas fades, the switching off of objects and the return to the main game. Each test builds
 * a fresh yard with a bare MiniGameManager, sets its public fields and lets time pass. Physics
 * steps of 0.02 s drive the countdown, while the voice-over is scheduled in the first frame. The
 * frame only counts, so the mini-game has to decide for itself when it is over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MiniGameYard.h"
#include "core/GlobalVariables.h"
#include "core/quests/MiniGameManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

using namespace engine;
using minigame_yard::MiniGameYard;

namespace {

struct Frame : MiniGameYard {
    MiniGameManager* manager = nullptr;

    Frame() {
        Engine::BuildScope scope;
        manager = &GameObject::Create("MiniGame").AddComponent<MiniGameManager>();
        // The qualification is needed, because inside this struct a plain Frame means the struct
        // itself and not the yard's function.
        MiniGameYard::Frame(*manager);
    }
};

struct CountdownRow {
    const char* name;
    float duration;
    bool started;
    bool playing;
    bool over;
    // "scene text" means that the step wrote nothing.
    const char* text;     // after one physics step
    float durationAfter;
};

} // namespace

TEST(MiniGameManager, TheCountdownRunsOnlyWhileStartedPlayingAndNotOverAndShowsMinutesAndSeconds) {
    // One step takes 0.02 s off and the text drops the fraction, so 60 becomes 59.98 and shows
    // "00:59". 3725.42 becomes 3725.4, which is 1 h 2 min 5.4 s, and shows "02:05" without the
    // hour.
    const CountdownRow rows[] = {
        {"not started", 60.0f, false, true, false, "scene text", 60.0f},
        {"paused", 60.0f, true, false, false, "scene text", 60.0f},
        {"over", 60.0f, true, true, true, "scene text", 60.0f},
        {"a full minute", 60.0f, true, true, false, "00:59", 59.98f},
        {"59.4 s", 59.4f, true, true, false, "00:59", 59.38f},
        {"0.2 s", 0.2f, true, true, false, "00:00", 0.18f},
        {"below zero, no sign", -5.5f, true, true, false, "00:05", -5.52f},
        {"hours dropped", 3725.42f, true, true, false, "02:05", 3725.4f},
    };
    for (const CountdownRow& row : rows) {
        SCOPED_TRACE(row.name);
        Frame yard;
        yard.manager->minigameDuration = row.duration;
        yard.manager->SetStarted(row.started);
        // These flags are global, so each row sets both and leaves nothing over from the row
        // before.
        GlobalVariables::GameIsPlaying = row.playing;
        GlobalVariables::GameOver = row.over;
        // A pause or a game over holds the time scale at 1 here: only the flags stop the countdown.
        yard.Steps(1);
        EXPECT_EQ(yard.timeText->text, row.text);
        EXPECT_FLOAT_EQ(yard.manager->minigameDuration, row.durationAfter);
        yard.Steps(10);
        if (!row.started || !row.playing || row.over) {
            // A stopped countdown must not have lost even one step after eleven of them.
            EXPECT_FLOAT_EQ(yard.manager->minigameDuration, row.duration);
        }
        // The 0.2 s row is already below zero here, 0.18 - 10 * 0.02 = -0.02, and still nothing
        // has ended.
        EXPECT_TRUE(yard.manager->doOnce) << "the frame never ends a mini-game by itself";
    }
}

TEST(MiniGameManager, TheCountdownTextRoundsToTheMillisecondAndDropsTheSign) {
    using std::chrono::milliseconds;
    EXPECT_EQ(MiniGameManager::CountdownText(milliseconds(59999)), "00:59");
    EXPECT_EQ(MiniGameManager::CountdownText(milliseconds(60000)), "01:00");
    EXPECT_EQ(MiniGameManager::CountdownText(milliseconds(-1000)), "00:01");
    // 3661000 ms are 1 h 1 min 1 s, and the hour is left out.
    EXPECT_EQ(MiniGameManager::CountdownText(milliseconds(3600000 + 61000)), "01:01");

    Frame yard;
    yard.manager->SetStarted(true);
    // 1.0007 s left after one step: the nearest millisecond, not the one below.
    yard.manager->minigameDuration = 1.0207f;
    yard.Steps(1);
    // 1.0207 - 0.02 leaves 1000.7 ms, which rounds to 1001 where cutting off would give 1000.
    EXPECT_EQ(yard.manager->timeSpan.count(), 1001);
    yard.manager->minigameDuration = -0.9799f;
    yard.Steps(1);
    // -0.9799 - 0.02 is -999.9 ms. The nearest millisecond is -1000, so rounding also works away
    // from zero below zero.
    EXPECT_EQ(yard.manager->timeSpan.count(), -1000);
}

TEST(MiniGameManager, TheVoiceOverPlaysOnceByNameAfterItsDelayAndNotWithoutAClip) {
    for (const bool withClip : {true, false}) {
        SCOPED_TRACE(withClip ? "with a clip" : "without a clip");
        Frame yard;
        AudioSource* voice = nullptr;
        {
            Engine::BuildScope scope;
            voice = &GameObject::Create("Voice").AddComponent<AudioSource>();
        }
        yard.manager->miniGameAudioSource = Ref<AudioSource>(voice);
        yard.manager->timeToStartAudio = 1.5f;
        if (withClip) yard.manager->minigameVoiceOver = std::make_shared<AudioClip>("Intro", 4.0f);
        yard.engine.Frame();
        // The call is scheduled with or without a clip, so a missing clip has to be handled when
        // the call comes due.
        EXPECT_TRUE(yard.manager->IsInvoking("PlayIntroAudio"));
        yard.Seconds(1.4);
        EXPECT_EQ(voice->LastPlayedClip(), nullptr);
        // Together with the 1.4 s before, this makes 1.6 s and passes the delay of 1.5 s.
        yard.Seconds(0.2);
        EXPECT_EQ(voice->LastPlayedClip() != nullptr, withClip);
        EXPECT_EQ(voice->isPlaying(), withClip);
        // The clip lasts 4 s and began at about 1.5 s, so it is over by 5.6 s unless it loops.
        yard.Seconds(4.0);
        EXPECT_FALSE(voice->isPlaying()) << "played once";
    }
}

TEST(MiniGameManager, TheFadesFireTheCanvasTriggersByNameAndTheEndSwitchesOffItsObjectsAndLoadsTheMainGame) {
    Frame yard;
    yard.engine.Frame();
    EXPECT_TRUE(yard.manager->CallWired("OnPlayFadeIn"));
    // A fired trigger reads as true until the animator uses it up, so it is checked before another
    // frame runs.
    EXPECT_TRUE(yard.canvasAnimator->GetBool("FadeIn"));
    EXPECT_FALSE(yard.canvasAnimator->GetBool("FadeOut"));
    EXPECT_TRUE(yard.manager->CallWired("OnPlayFadeOut"));
    EXPECT_TRUE(yard.canvasAnimator->GetBool("FadeOut"));

    GameObject* kept = nullptr;
    {
        Engine::BuildScope scope;
        for (const char* name : {"Rat", "Coins"})
            yard.manager->objectsToDeactivateOnFinish.emplace_back(GameObject::Create(name));
        yard.manager->objectsToDeactivateOnFinish.emplace_back();  // a gone entry is skipped
        // Left out of the list, to show that nothing beyond the listed objects is switched off.
        kept = &GameObject::Create("Kept");
    }
    yard.manager->DeactivateObjectsOnFinish();
    for (const auto& object : yard.manager->objectsToDeactivateOnFinish)
        if (object) {
            EXPECT_FALSE(object->activeSelf()) << object->name();
        }
    EXPECT_TRUE(kept->activeSelf());

    // Called directly, without the delay of a finish, so only the load itself has to run. The test
    // stops here if the name is not wired.
    ASSERT_TRUE(yard.manager->CallWired("LoadVigilonMode"));
    EXPECT_FALSE(yard.canvas->activeSelf());
    EXPECT_TRUE(yard.hud->LoadingManager()->gameObject().activeSelf()) << "the loading screen shows";
    yard.engine.RunFrames(20);
    EXPECT_TRUE(yard.InMainGame());
    EXPECT_NE(GameObject::Find("MainGame"), nullptr);
}
