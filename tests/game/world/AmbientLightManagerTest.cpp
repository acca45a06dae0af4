/*
 * Checks the day cycle that tints the sun, the ambient light and the sky, and a bar that turns at
 * a steady speed. A Day builds the scene first and the manager last, then RunTo steps frames up to
 * a moment on the game clock. The manager blends light and ambient in one small step every ten
 * seconds, so the tests stop just before and just after a multiple of ten. Index, speed and stage
 * colours are chosen so that a single step gives a predictable result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RenderSettings.h"
#include "world/AmbientLightManager.h"
#include "world/RotateBar.h"

using namespace engine;

namespace {

// White, unlike the default evening stage, so the first blend step is bound to change it.
constexpr Color SceneLight{1.0f, 1.0f, 1.0f};
constexpr Color SceneAmbient{0.4f, 0.4f, 0.4f};

// The ambient colour is the same 0.2 grey for all stages, which is the target the ambient checks
// count on.
DayStage Stage(const char* name, Color light, Color sky = {0.1f, 0.2f, 0.3f}) {
    return {name, light, {0.2f, 0.2f, 0.2f}, sky};
}

// A scene with a sun, an ambient colour and a sky material, and the day's manager.
struct Day {
    // Declared first, so it exists before the constructor body creates objects and is destroyed
    // after the sky material is released.
    Engine engine;
    Light* sun = nullptr;
    std::shared_ptr<Material> sky;
    AmbientLightManager* manager = nullptr;

    // Index 2 is the last of ThreeStages, the evening one; for shorter lists it is out of range
    // unless the test passes another.
    explicit Day(std::vector<DayStage> stages, int stageIndex = 2, float transitionSpeed = 1.0f) {
        sun = &GameObject::Create("Sun").AddComponent<Light>();
        sun->color = SceneLight;
        RenderSettings::SetAmbientLight(SceneAmbient);
        sky = std::make_shared<Material>("Sky", Color::White());
        // The tint is a property the material has to be given; it starts white so that an
        // untouched sky can be recognised.
        sky->AddColorProperty(AmbientLightManager::SkyTint, Color::White());
        RenderSettings::SetSkybox(sky);
        Engine::BuildScope scope;
        manager = &GameObject::Create("AmbientLightManager").AddComponent<AmbientLightManager>();
        manager->realtimeLight = Ref<Light>(*sun);
        manager->dayStages = std::move(stages);
        manager->stageIndex = stageIndex;
        manager->transitionSpeed = transitionSpeed;
    }
    // Frames until the clock has passed that many seconds.
    void RunTo(double seconds) {
        while (Time::TimeSinceStart() < seconds - 1e-9) engine.Frame();
    }
};

std::vector<DayStage> ThreeStages() {
    return {Stage("Morning", {0.9f, 0.6f, 0.4f}), Stage("Noon", {1.0f, 1.0f, 0.9f}),
            Stage("Evening", {0.2f, 0.2f, 0.5f}, {0.5f, 0.3f, 0.2f})};
}

TEST(AmbientLightManager, TheSkyTakesTheStageAtOnceTheLightBlendsInStepsEveryTenSeconds) {
    Day day(ThreeStages());
    day.engine.Frame();
    EXPECT_EQ(day.sky->GetColor(AmbientLightManager::SkyTint), (Color{0.5f, 0.3f, 0.2f}));
    EXPECT_EQ(day.manager->currentSkyboxColor, (Color{0.5f, 0.3f, 0.2f}));
    EXPECT_EQ(day.manager->currentRealtimeLightColor, SceneLight);
    EXPECT_EQ(day.manager->currentAmbientColor, SceneAmbient);

    day.RunTo(9.9);
    EXPECT_EQ(day.sun->color, SceneLight);
    EXPECT_EQ(RenderSettings::ambientLight(), SceneAmbient);
    day.RunTo(10.05);
    // One frame's fraction: 1/60 of the way.
    const float t = 1.0f / 60.0f;
    // Red goes from 1.0 toward 0.2, so one step gives 1 - 0.8 / 60, about 0.987; ambient green
    // goes from 0.4 to about 0.397.
    EXPECT_NEAR(day.sun->color.r, 1.0f + (0.2f - 1.0f) * t, 1e-5f);
    EXPECT_NEAR(RenderSettings::ambientLight().g, 0.4f + (0.2f - 0.4f) * t, 1e-5f);
    EXPECT_EQ(RenderSettings::skybox(), day.sky);
    EXPECT_NEAR(day.manager->lerpValue, t, 1e-6f);
    const Color first = day.sun->color;
    // Nothing may move between two steps, so the colour must be exactly equal, not just near.
    day.RunTo(19.9);
    EXPECT_EQ(day.sun->color, first);
    day.RunTo(20.05);
    EXPECT_NEAR(day.manager->lerpValue, 2.0f * t, 1e-6f) << "the fraction grows by one frame's delta per step";
}

TEST(AmbientLightManager, MovesOnWhenTheLightIsWithinAFifthOfTheStage) {
    // With a speed of 0 nothing blends: the distance is the one between the scene's light and
    // the stage's, on the first step at 10 s.
    const struct {
        float red;  // of the stage's light, the scene's being black
        bool movesOn;
    } cases[] = {{0.1f, true}, {0.2f, true}, {0.21f, false}};
    for (const auto& c : cases) {
        // Starts at index 1, so moving on shows as 2 and "C". Green and blue are 0 as in the black
        // scene light, which makes the distance equal to red: 0.2 still counts as reached, 0.21
        // does not.
        Day day({Stage("A", {c.red, 0, 0}), Stage("B", {c.red, 0, 0}), Stage("C", {c.red, 0, 0})}, 1, 0.0f);
        day.sun->color = Color::Black();
        day.RunTo(10.05);
        EXPECT_EQ(day.manager->stageIndex, c.movesOn ? 2 : 1) << c.red;
        EXPECT_EQ(day.manager->currentStage.Name, c.movesOn ? "C" : "B") << c.red;
        EXPECT_EQ(day.manager->lerpValue, 0.0f) << c.red;
    }
    // From the last stage the cycle wraps to the first.
    Day last(ThreeStages(), 2, 0.0f);
    // Exactly the evening light, so the distance is 0 and the first step moves on from index 2 to
    // 0.
    last.sun->color = {0.2f, 0.2f, 0.5f};
    last.RunTo(10.05);
    EXPECT_EQ(last.manager->stageIndex, 0);
}

TEST(AmbientLightManager, OneStageIsBlendedTowardAgainOnceReached) {
    Day day({Stage("Only", {0.5f, 0.5f, 0.5f})}, 0);
    day.RunTo(5.0);
    // The first round is forced, because the distance means nothing until a step has measured it.
    // Round n runs just past 10 * n seconds, so it holds one step.
    for (int step = 1; day.manager->colorsDistance > AmbientLightManager::StageReachedDistance || step == 1; ++step) {
        // Ends the test if the blend never gets near enough, instead of looping forever.
        ASSERT_LT(step, 200);
        day.RunTo(10.0 * step + 0.05);
        EXPECT_EQ(day.manager->stageIndex, 0);
    }
    EXPECT_EQ(day.manager->lerpValue, 0.0f) << "reached: the blend starts again";
    EXPECT_EQ(day.manager->currentStage.Name, "Only");
}

TEST(AmbientLightManager, StandsWhilePausedAndWithoutAUsableStage) {
    {
        Day paused(ThreeStages());
        paused.RunTo(5.0);
        Time::SetTimeScale(0.0f);
        // 1200 frames would be 20 seconds at normal speed, enough for a step. They are counted
        // because RunTo waits for a clock that stands still here.
        for (int i = 0; i < 1200; ++i) paused.engine.Frame();
        EXPECT_EQ(paused.sun->color, SceneLight);
        Time::SetTimeScale(1.0f);
        paused.RunTo(15.1);
        EXPECT_NE(paused.sun->color, SceneLight);
    }

    // One past the end and one before the start: neither may be used as an index, at the start or
    // in the three step times that follow.
    for (int index : {3, -1}) {
        Day outside(ThreeStages(), index);
        outside.RunTo(30.1);
        EXPECT_EQ(outside.sun->color, SceneLight) << index;
        EXPECT_EQ(outside.sky->GetColor(AmbientLightManager::SkyTint), Color::White()) << index;
    }
    Day empty({});
    empty.RunTo(30.1);
    EXPECT_EQ(empty.sun->color, SceneLight);
}

TEST(AmbientLightManager, AMissingLightOrSkySkipsItsColour) {
    Day day(ThreeStages());
    // Both go before the first frame, so the manager has to cope with them missing from its start
    // as well as in the step.
    Destroy(day.sun->gameObject());
    RenderSettings::SetSkybox(nullptr);
    day.RunTo(10.05);
    EXPECT_LT(RenderSettings::ambientLight().r, SceneAmbient.r);
    EXPECT_EQ(RenderSettings::skybox(), nullptr);
}

TEST(RotateBar, TurnsAboutItsOwnZAxisBySpeedPerSecond) {
    Engine engine;
    GameObject& bar = GameObject::Create("Bar");
    // Turned a quarter about y, so the bar's own z axis points along world x; a turn about the
    // world's z would move its forward and fail the last check.
    bar.transform().SetRotation(Quaternion::Euler(0, 90, 0));
    bar.AddComponent<RotateBar>().speed = 30.0f;
    // Sixty frames of 1/60 second make one second, hence 30 degrees.
    engine.RunFrames(60);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 90, 0), bar.transform().rotation()), 30.0f, 0.05f);
    EXPECT_EQ(bar.transform().forward(), Vector3::Right()) << "about its own forward axis";
}

} // namespace
