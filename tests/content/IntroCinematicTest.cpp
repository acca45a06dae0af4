#include <gtest/gtest.h>

#include <vector>

#include "app/RunSummary.h"
#include "content/ContentRegistry.h"
#include "core/GlobalVariables.h"
#include "enemies/AiBase.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/CityVisit.h"
#include "ui/CinematicController.h"

using namespace engine;

namespace {

// The city's own cinematic, entered straight into scene 1.
class CityCinematic : public ::testing::Test {
protected:
    LogCapture log;
    Engine engine;
    app::RunSummary summary;

    void SetUp() override {
        content::RegisterContent();
        GlobalVariables::RestarVariables();
    }
    void Enter() {
        engine.LoadScene(content::CityScene);
        engine.Frame();  // the switch
        engine.Frame();  // the first frame of the city
        ASSERT_NE(Controller(), nullptr);
    }
    void Run(double seconds) {
        for (double t = 0.0; t < seconds - 1e-9; t += engine.options().frameDelta) {
            engine.Frame();
            summary.Observe(engine);
        }
    }
    // Found switched off too (a finished one).
    static CinematicController* Controller() {
        const auto found = Engine::Current().FindAll<CinematicController>(true);
        return found.empty() ? nullptr : found.front();
    }
    static Animator& Film() { return *Controller()->animator.Get(); }
    static GameObject& Overlay() { return Controller()->cinematicCanvas->gameObject(); }
    static AudioSource& Voice() { return *Controller()->audioSource.Get(); }
};

} // namespace

// The first entry of a run: the run starts, "Play" fires 3 s of game time later (never while
// the game stands still), the film shows its overlay and its voice, and its last event ends it.
TEST_F(CityCinematic, TheFirstEntryOfARunPlaysTheFilmToItsEnd) {
    GlobalVariables::GameOver = true;
    GlobalVariables::GameIsPlaying = false;
    ASSERT_NO_FATAL_FAILURE(Enter());
    EXPECT_TRUE(log.Contains("GlobalVariables.VigilonModeLoaded False"));
    EXPECT_TRUE(GlobalVariables::VigilonModeLoaded);
    EXPECT_TRUE(GlobalVariables::GameIsPlaying);
    EXPECT_FALSE(GlobalVariables::GameOver);
    EXPECT_TRUE(GlobalVariables::IsDoingCinematic);

    engine.clock().timeScale = 0.0f;
    Run(5.0);
    EXPECT_EQ(Film().CurrentStateName(), "Waiting");
    engine.clock().timeScale = 1.0f;
    Run(2.9);
    EXPECT_EQ(Film().CurrentStateName(), "Waiting");
    Run(0.2);
    EXPECT_EQ(Film().CurrentStateName(), "Intro");

    // While it plays the crowd stands where it is.
    Run(1.5);
    EXPECT_TRUE(Voice().isPlaying());
    EXPECT_TRUE(Overlay().activeInHierarchy());
    EXPECT_EQ(Controller()->cinematicCanvas->CurrentStateName(), "Shown");
    std::vector<std::pair<AiBase*, Vector3>> crowd;
    for (AiBase* enemy : engine.FindAll<AiBase>()) crowd.emplace_back(enemy, enemy->transform().position());
    ASSERT_FALSE(crowd.empty()) << "no crowd to watch";
    Run(2.0);
    for (auto& [enemy, at] : crowd) EXPECT_TRUE(enemy->transform().position() == at);

    Run(5.0);  // past the film's 8 s
    EXPECT_FALSE(GlobalVariables::IsDoingCinematic);
    EXPECT_FALSE(Controller()->gameObject().activeSelf());
    EXPECT_EQ(Controller()->HowItEnded(), CinematicController::Ending::Played);
    EXPECT_EQ(summary.CinematicsPlayed(), 1);
}

// Back from a mini-game within the run: no film; it ends at once.
TEST_F(CityCinematic, ALaterEntryOfTheRunEndsAtOnce) {
    GlobalVariables::VigilonModeLoaded = true;
    ASSERT_NO_FATAL_FAILURE(Enter());
    EXPECT_TRUE(log.Contains("GlobalVariables.VigilonModeLoaded True"));
    EXPECT_FALSE(GlobalVariables::IsDoingCinematic);
    EXPECT_FALSE(Controller()->gameObject().activeSelf());
    summary.Observe(engine);
    EXPECT_EQ(summary.CinematicsPassedOver(), 1);
    Run(12.0);
    EXPECT_EQ(Film().CurrentStateName(), "Waiting");
}

// A skip during the wait ends it once; the "Play" that comes later meets a switched-off film.
TEST_F(CityCinematic, ASkipDuringTheWaitEndsItOnceAndTheFilmNeverPlays) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    int ends = 0;
    Controller()->doAfterCinematics.AddListener([&] { ++ends; });
    Run(1.0);
    ASSERT_TRUE(testing_support::Tap("SkipCinematicButton"));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(GlobalVariables::IsDoingCinematic);
    Run(12.0);
    Controller()->OnCinematicEnd();
    Controller()->SkipIntroCinematic();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Film().CurrentStateName(), "Waiting");
    EXPECT_FALSE(Voice().isPlaying());
    EXPECT_FALSE(GlobalVariables::IsDoingCinematic);
    EXPECT_EQ(summary.CinematicsSkipped(), 1);
}

// A skip in mid-film hides the overlay and stops the voice with it.
TEST_F(CityCinematic, ASkipInMidFilmHidesTheOverlayAndStopsTheVoice) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    Run(4.5);
    ASSERT_TRUE(Voice().isPlaying());
    ASSERT_TRUE(testing_support::Tap("SkipCinematicButton"));
    EXPECT_FALSE(Voice().isPlaying());
    EXPECT_FALSE(Overlay().activeInHierarchy());
    EXPECT_EQ(testing_support::FindButton("SkipCinematicButton"), nullptr);  // gone from the screen
}
