/*
 * Runs the in-game HUD inside a live engine and checks what it does to texts, bars, panels, the
 * clock, the cursor, the selection and scene loading. HudScene builds and wires the HUD,
 * SmallPlayer adds the receiving end of the action buttons, and RegisterGameScene puts the same
 * HUD behind a build index so that it can be reloaded. Tests change GlobalVariables, let frames or
 * physics steps pass and read the widgets, or call the HUD's button handlers by name through
 * CallWired. The Engine has to be created before HudScene, and tests that depend on the static
 * GlobalVariables reset them before building the scene.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/GameController.h"
#include "core/GlobalVariables.h"
#include "core/LoadingScreenBarSystem.h"
#include "engine/Cursor.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Time.h"
#include "engine/ui/SelectionService.h"
#include "player/PlayerActions.h"
#include "player/PlayerBehaviour.h"
#include "ui/GameUIManager.h"

using namespace engine;

namespace {

using SpritePtr = std::shared_ptr<const Sprite>;

// The sprite has a name and nothing else; tests tell the pictures apart by that name or by the
// shared pointer.
SpritePtr MakeSprite(std::string name) { return std::make_shared<Sprite>(Sprite{std::move(name), nullptr}); }

Text& AddText(GameObject& parent, const char* name, const char* initial = "") {
    Text& text = GameObject::Create(name, &parent.transform()).AddComponent<Text>();
    text.text = initial;
    return text;
}

GameObject& AddPanel(GameObject& parent, const char* name, bool active) {
    GameObject& panel = GameObject::Create(name, &parent.transform());
    panel.SetActive(active);
    return panel;
}

// A game scene's HUD with every element it shows, the rules object, the selection service and
// a loader switched off until a scene change. Built the way a scene build does it.
struct HudScene {
    // These raw pointers own nothing. The objects go away with their scene, so a test that loads
    // another scene must hold a Ref for whatever it checks afterwards.
    GameUIManager* hud = nullptr;
    GameObject* mobileInputs = nullptr;
    GameObject* pcIndicators = nullptr;
    Text* score = nullptr;
    Text* life = nullptr;
    Image* lifeBar = nullptr;
    GameObject* evolutionButton = nullptr;
    Image* evolutionBar = nullptr;
    GameObject* questPanel = nullptr;
    Text* questTime = nullptr;
    Text* questReached = nullptr;
    Text* questRequired = nullptr;
    Text* questDescription = nullptr;
    Text* questReward = nullptr;
    GameObject* miniGamePanel = nullptr;
    Text* miniGameTime = nullptr;
    Text* miniGameName = nullptr;
    GameObject* pauseMenu = nullptr;
    GameObject* resumeButton = nullptr;
    GameObject* otherButton = nullptr;
    LoadingScreenBarSystem* loader = nullptr;
    SelectionService* selection = nullptr;
    SpritePtr full = MakeSprite("Full"), normal = MakeSprite("Normal"), middle = MakeSprite("Middle"),
              low = MakeSprite("Low");

    HudScene() {
        // The scope stays open to the end of the constructor. The HUD's references are assigned
        // after AddComponent, yet its set-up at creation finds them: the first test sees the
        // control groups switched before any frame has run.
        Engine::BuildScope scope;
        selection = &GameObject::Create("EventSystem").AddComponent<SelectionService>();
        GameObject::Create("GameController").AddComponent<GameController>();

        GameObject& canvas = GameObject::Create("HUD");
        hud = &canvas.AddComponent<GameUIManager>();
        // The starting states are the reverse of what the HUD sets, so its work can be seen:
        // creation swaps the two control groups, and the first frame switches off the evolution
        // button and the quest panel.
        mobileInputs = &AddPanel(canvas, "MobileInputs", false);
        pcIndicators = &AddPanel(canvas, "PcIndicators", true);
        score = &AddText(canvas, "Score");
        life = &AddText(canvas, "Life");
        lifeBar = &GameObject::Create("LifeBar", &canvas.transform()).AddComponent<Image>();
        evolutionButton = &AddPanel(canvas, "EvolutionButton", true);
        evolutionBar = &GameObject::Create("EvolutionBar", &canvas.transform()).AddComponent<Image>();
        questPanel = &AddPanel(canvas, "QuestPanel", true);
        questTime = &AddText(*questPanel, "QuestTime");
        questReached = &AddText(*questPanel, "QuestReached");
        questRequired = &AddText(*questPanel, "QuestRequired");
        questDescription = &AddText(*questPanel, "QuestDescription");
        questReward = &AddText(*questPanel, "QuestReward");
        miniGamePanel = &AddPanel(canvas, "MiniGamePanel", true);
        miniGameTime = &AddText(*miniGamePanel, "MiniGameTime");
        miniGameName = &AddText(*miniGamePanel, "MiniGameName");
        pauseMenu = &AddPanel(canvas, "PauseMenu", false);
        resumeButton = &GameObject::Create("Resume", &pauseMenu->transform());
        otherButton = &GameObject::Create("Exit", &pauseMenu->transform());
        GameObject& loaderObject = GameObject::Create("Loader", &canvas.transform());
        loader = &loaderObject.AddComponent<LoadingScreenBarSystem>();
        loader->backGroundImageAndLoop = false;
        loaderObject.SetActive(false);

        hud->mobileInputs = Ref<GameObject>(mobileInputs);
        hud->pcIndicators = Ref<GameObject>(pcIndicators);
        hud->loadingManager = Ref<LoadingScreenBarSystem>(loader);
        hud->scoreText = Ref<Text>(score);
        hud->lifeText = Ref<Text>(life);
        hud->lifeBar = Ref<Image>(lifeBar);
        hud->fullBarTexture = full;
        hud->normalBarTexture = normal;
        hud->middleBarTexture = middle;
        hud->lowBarTexture = low;
        hud->evolutionButton = Ref<GameObject>(evolutionButton);
        hud->evolutionBar = Ref<Image>(evolutionBar);
        hud->questContainer = Ref<GameObject>(questPanel);
        hud->questRemainingTimeText = Ref<Text>(questTime);
        hud->currentObjetivesReachedText = Ref<Text>(questReached);
        hud->requiredObjetivesText = Ref<Text>(questRequired);
        hud->questDescriptionText = Ref<Text>(questDescription);
        hud->rewardText = Ref<Text>(questReward);
        hud->miniGameContainer = Ref<GameObject>(miniGamePanel);
        hud->miniGameRemainingTimeText = Ref<Text>(miniGameTime);
        hud->miniGameNameText = Ref<Text>(miniGameName);
        hud->pauseMenu = Ref<GameObject>(pauseMenu);
        hud->resumeButtonSelectable = Ref<GameObject>(resumeButton);
    }
};

// Frames until `count` more physics steps have run.
void Steps(Engine& engine, int count) {
    // A frame may run no physics step at all, as the first one does, so the loop waits on the step
    // counter and not on a number of frames. With the time scale at 0 the counter stands still and
    // this would never return, so paused tests use RunFrames.
    const std::uint64_t target = Time::PhysicsStepCount() + static_cast<std::uint64_t>(count);
    while (Time::PhysicsStepCount() < target) engine.Frame();
}

// The player's hub, actions and a state machine that keeps every requested trigger pending.
inline const char* const HubMachine = R"({
  "name": "Hub",
  "parameters": [
    {"name": "AttackTrigger", "type": "trigger"}, {"name": "AttackType", "type": "float"},
    {"name": "RollTrigger", "type": "trigger"}, {"name": "JumpTrigger", "type": "trigger"},
    {"name": "DanceTrigger", "type": "trigger"}, {"name": "DanceType", "type": "float"}
  ],
  "states": [{"name": "MovementBlendTree", "length": 1.0, "loop": true}]
})";

// The receiving end of the HUD's action buttons. The machine has a single looping state and no
// transitions, so nothing consumes a trigger and a test can still read it with GetBool after the
// call.
struct SmallPlayer {
    PlayerBehaviour* hub = nullptr;
    PlayerActions* actions = nullptr;
    Animator* animator = nullptr;

    SmallPlayer() {
        std::string error;
        auto machine = AnimatorController::FromJson(nlohmann::ordered_json::parse(HubMachine), &error);
        // GoogleTest's fatal assertions cannot be used in a constructor, so a machine that fails
        // to load is reported with its message and the building goes on.
        EXPECT_TRUE(machine) << error;
        Engine::BuildScope scope;
        GameObject& player = GameObject::Create("Player");
        hub = &player.AddComponent<PlayerBehaviour>();
        actions = &player.AddComponent<PlayerActions>();
        animator = &GameObject::Create("Model", &player.transform()).AddComponent<Animator>();
        animator->SetController(machine);
        hub->playerActions = Ref<PlayerActions>(actions);
        hub->playerAnimator = Ref<Animator>(animator);
    }
};

} // namespace

TEST(GameUIManager, CreationAndFirstFrameSetUpTheControls) {
    GlobalVariables::RestarVariables();
    Engine engine;
    HudScene s;
    // The shared instance is set at creation; no frame has run yet.
    EXPECT_EQ(GameUIManager::Instance(), s.hud);
    EXPECT_TRUE(s.mobileInputs->activeSelf());
    EXPECT_FALSE(s.pcIndicators->activeSelf());

    // Any fill other than 0 will do here; it makes the reset during the first frame visible.
    s.evolutionBar->SetFillAmount(0.7f);
    engine.Frame();
    ASSERT_EQ(Time::PhysicsStepCount(), 0u);  // the rules object has not written the bar yet
    EXPECT_FALSE(s.evolutionButton->activeSelf());
    EXPECT_FALSE(s.questPanel->activeSelf());
    EXPECT_TRUE(s.miniGamePanel->activeSelf()) << "the mini-game panel keeps the scene's state";
    EXPECT_FLOAT_EQ(s.evolutionBar->fillAmount(), 0.0f);
    EXPECT_EQ(GlobalVariables::Life, 100);

    // A second HUD removes its component only, and still sets up its own control groups.
    GameObject& second = GameObject::Create("SecondHUD");
    GameObject& secondInputs = AddPanel(second, "SecondInputs", false);
    {
        Engine::BuildScope scope;
        GameUIManager& extra = second.AddComponent<GameUIManager>();
        extra.mobileInputs = Ref<GameObject>(secondInputs);
    }
    // The surplus component is gone after this frame, while its object stays and the first HUD
    // remains the shared instance.
    engine.Frame();
    EXPECT_EQ(GameUIManager::Instance(), s.hud);
    EXPECT_EQ(second.GetComponent<GameUIManager>(), nullptr);
    EXPECT_FALSE(second.IsDestroyRequested());
    EXPECT_TRUE(secondInputs.activeSelf());
}

TEST(GameUIManager, ScoreAndLifeTextsFollowTheRunEveryPhysicsStep) {
    GlobalVariables::RestarVariables();
    Engine engine;
    HudScene s;
    Steps(engine, 1);
    EXPECT_EQ(s.score->text, "0");
    EXPECT_EQ(s.life->text, "100%");

    // The texts do not clamp: a negative score and a negative life are printed as they are,
    // although the life bar stops at 0. The large score still fits a 32-bit int and is printed
    // without digit grouping.
    const struct {
        int score, life;
        bool gameOver;
        const char* lifeText;
    } cases[] = {
        {1234, 87, false, "87%"},
        {-5, -10, false, "-10%"},
        {2000000000, 55, true, "0%"},  // the game over shows 0 whatever the life holds
    };
    for (const auto& c : cases) {
        GlobalVariables::Score = c.score;
        GlobalVariables::Life = c.life;
        GlobalVariables::GameOver = c.gameOver;
        Steps(engine, 1);
        EXPECT_EQ(s.score->text, std::to_string(c.score));
        EXPECT_EQ(s.life->text, c.lifeText);
    }
}

TEST(GameUIManager, LifeBarEasesTowardLifeAndPicksThePictureByBand) {
    // The rows sit on both sides of each limit: 100 is Full, 70 to 99 Normal, 40 to 69 Middle, and
    // everything below 40 Low, negative life included.
    const struct {
        int life;
        const char* picture;
    } cases[] = {{100, "Full"}, {99, "Normal"}, {70, "Normal"}, {69, "Middle"}, {40, "Middle"}, {39, "Low"}, {-20, "Low"}};
    for (const auto& c : cases) {
        GlobalVariables::RestarVariables();
        // A new engine and HUD for each row keep the bar's fill and the step counter from carrying
        // over into the next.
        Engine engine;
        HudScene s;
        GlobalVariables::Life = c.life;
        s.lifeBar->SetFillAmount(1.0f);
        Steps(engine, 1);
        ASSERT_TRUE(s.lifeBar->sprite) << c.life;
        EXPECT_EQ(s.lifeBar->sprite->name, c.picture) << c.life;
        // One step of 0.02 s moves a tenth of the way from the full bar toward life / 100.
        const float target = static_cast<float>(c.life) / 100.0f;
        // With life 40 the target is 0.4 and the first step gives 1 + (0.4 - 1) * 0.1 = 0.94. With
        // life -20 the step heads for the unclamped -0.2 and gives 0.88.
        EXPECT_NEAR(s.lifeBar->fillAmount(), 1.0f + (target - 1.0f) * 0.1f, 1e-5f) << c.life;
        // Each step leaves nine tenths of the gap, so after 200 more of them it is far below the
        // tolerance. For life -20 the fill ends at 0, because it cannot follow the target below
        // that.
        Steps(engine, 200);
        EXPECT_NEAR(s.lifeBar->fillAmount(), std::clamp(target, 0.0f, 1.0f), 1e-3f) << c.life;
    }
}

TEST(GameUIManager, MoreLifeUpgradeStartsAtOneHundredFiftyWithAFullBar) {
    GlobalVariables::RestarVariables();
    // The upgrade flag must be set after the reset and before the first frame, which is when the
    // maximum and the current life are raised to 150.
    GlobalVariables::UseMoreLife = true;
    Engine engine;
    HudScene s;
    s.lifeBar->SetFillAmount(0.2f);
    engine.Frame();
    EXPECT_EQ(GlobalVariables::MaxLife, 150);
    EXPECT_EQ(GlobalVariables::Life, 150);
    // The text is right after the first frame, before the test waits for a physics step.
    EXPECT_EQ(s.life->text, "150%");

    Steps(engine, 100);
    EXPECT_EQ(s.life->text, "150%");
    EXPECT_FLOAT_EQ(s.lifeBar->fillAmount(), 1.0f);
    EXPECT_EQ(s.lifeBar->sprite, s.full);

    // Above 100 the bar stays full; it drains only once life falls below 100.
    GlobalVariables::Life = 110;
    // Life 110 makes a target of 1.1, which a fill limited to 1 cannot show, so the bar does not
    // move.
    Steps(engine, 5);
    EXPECT_FLOAT_EQ(s.lifeBar->fillAmount(), 1.0f);
    EXPECT_EQ(s.lifeBar->sprite, s.full);
    GlobalVariables::Life = 90;
    // The target is now 0.9, so one step takes the bar to about 1 + (0.9 - 1) * 0.1 = 0.99, and 90
    // falls in the Normal band.
    Steps(engine, 1);
    EXPECT_LT(s.lifeBar->fillAmount(), 1.0f);
    EXPECT_EQ(s.lifeBar->sprite, s.normal);
}

TEST(GameUIManager, EvolutionBarTakesOnlyValuesFromZeroToOne) {
    Engine engine;
    HudScene s;
    // Both ends of the range count as valid. A value outside it is ignored and not clamped: 1.01
    // leaves the bar at 0.5 instead of filling it. NaN and infinity are ignored in the same way.
    const struct {
        float value;
        float fillAfter;
    } cases[] = {
        {1.0f, 1.0f}, {0.0f, 0.0f}, {0.25f, 0.25f}, {1.01f, 0.5f}, {-0.01f, 0.5f},
        {std::numeric_limits<float>::quiet_NaN(), 0.5f}, {std::numeric_limits<float>::infinity(), 0.5f},
    };
    for (const auto& c : cases) {
        // No frame runs in this test, so the rules object never writes the bar and the fill comes
        // from these two calls alone.
        s.evolutionBar->SetFillAmount(0.5f);
        s.hud->SetEvolutionBarValue(c.value);
        EXPECT_FLOAT_EQ(s.evolutionBar->fillAmount(), c.fillAfter) << c.value;
    }
}

TEST(GameUIManager, RemainingTimeShowsMinutesAndSecondsInBothPanels) {
    Engine engine;
    HudScene s;
    // The text is the hh:mm:ss form without its first three characters: 65 is "00:01:05" and shows
    // "01:05", while 3600 is "01:00:00" and shows "00:00", because the hour is cut off. With a day
    // in front, "1.01:01:05" loses "1.0" and shows "1:01:05".
    const struct {
        int seconds;
        const char* text;
    } cases[] = {
        {5, "00:05"}, {65, "01:05"}, {600, "10:00"}, {3599, "59:59"}, {3600, "00:00"}, {3665, "01:05"},
        {86400 + 3665, "1:01:05"},  // "1.01:01:05": from a day on the count and a point lead
    };
    for (const auto& c : cases) {
        s.hud->SetQuestUIRemainingTime(c.seconds);
        EXPECT_EQ(s.questTime->text, c.text) << c.seconds;
        EXPECT_EQ(s.miniGameTime->text, c.text) << c.seconds;
        // The stored span keeps the full number of seconds, including the hours that the text
        // leaves out.
        EXPECT_EQ(s.hud->timeSpan.count(), c.seconds);
    }
}

TEST(GameUIManager, QuestAndMiniGamePanelsShowTheirValues) {
    Engine engine;
    HudScene s;
    // This frame hides the quest panel, so its being visible below is the work of
    // SetQuestUIValues.
    engine.Frame();

    // Showing a quest hides the mini-game panel, and SetMiniGameUIValues does the reverse. The
    // time goes in as plain seconds, "90"; the minutes form comes from SetQuestUIRemainingTime.
    s.hud->SetQuestUIValues(90, 2, 10, "Vence a 10 ratas", 500);
    EXPECT_TRUE(s.questPanel->activeSelf());
    EXPECT_FALSE(s.miniGamePanel->activeSelf());
    EXPECT_EQ(s.questTime->text, "90");
    EXPECT_EQ(s.questReached->text, "2");
    EXPECT_EQ(s.questRequired->text, "10");
    EXPECT_EQ(s.questDescription->text, "Vence a 10 ratas");
    EXPECT_EQ(s.questReward->text, "500");

    LogCapture capture;
    // The overload with one number changes just the count reached, so the required 10 from the
    // call before stays.
    s.hud->SetQuestUIValues(3);
    EXPECT_TRUE(capture.Contains("currentObjetives 3"));
    EXPECT_EQ(s.questReached->text, "3");
    EXPECT_EQ(s.questRequired->text, "10");

    s.hud->SetMiniGameUIValues(45, "Carrera");
    EXPECT_FALSE(s.questPanel->activeSelf());
    EXPECT_TRUE(s.miniGamePanel->activeSelf());
    EXPECT_EQ(s.miniGameName->text, "Carrera");
    EXPECT_EQ(s.miniGameTime->text, "45");

    // The status setters switch one object each and leave the other panel alone, unlike the two
    // calls that fill in values.
    s.hud->SetMiniGameContainerStatus(false);
    s.hud->SetQuestContainerStatus(true);
    s.hud->SetEvolutionButtonStatus(true);
    EXPECT_FALSE(s.miniGamePanel->activeSelf());
    EXPECT_TRUE(s.questPanel->activeSelf());
    EXPECT_TRUE(s.evolutionButton->activeSelf());
}

TEST(GameUIManager, PauseStopsTheGameAndKeepsAControlSelectedUntilResumed) {
    GlobalVariables::RestarVariables();
    Engine engine;
    HudScene s;
    // The cursor starts hidden and locked, the opposite of what a pause needs, so both changes can
    // be seen.
    Cursor::SetVisible(false);
    Cursor::SetLockState(CursorLockMode::Locked);
    // One step writes the score text "0", which must still stand while the game is paused.
    Steps(engine, 1);

    LogCapture capture;
    ASSERT_TRUE(s.hud->CallWired("PauseManager"));
    // The last word follows GameOver and not the pause state: both calls in this test log False,
    // and the test during the game over logs True.
    EXPECT_TRUE(capture.Contains("Pause Pause False"));
    EXPECT_TRUE(s.pauseMenu->activeSelf());
    EXPECT_EQ(s.selection->currentSelectedGameObject(), s.resumeButton);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_FALSE(GlobalVariables::GameIsPlaying);
    EXPECT_TRUE(Cursor::Visible());
    EXPECT_EQ(Cursor::LockState(), CursorLockMode::None);

    // Paused: no physics steps, so the texts stand still.
    const std::uint64_t steps = Time::PhysicsStepCount();
    GlobalVariables::Score = 300;
    // RunFrames and not Steps, since no physics step comes while the time scale is 0.
    engine.RunFrames(30);
    EXPECT_EQ(Time::PhysicsStepCount(), steps);
    EXPECT_EQ(s.score->text, "0");

    // The selection memory: a lost selection comes back, a new one is remembered.
    s.selection->SetSelectedGameObject(nullptr);
    engine.Frame();
    EXPECT_EQ(s.selection->currentSelectedGameObject(), s.resumeButton);
    s.selection->SetSelectedGameObject(s.otherButton);
    // The HUD notices the new selection during a frame. Without this one, clearing the selection
    // next would bring back the resume button.
    engine.Frame();
    s.selection->SetSelectedGameObject(nullptr);
    engine.Frame();
    EXPECT_EQ(s.selection->currentSelectedGameObject(), s.otherButton);

    capture.Clear();
    // The same handler ends the pause: it hides the menu and restores the time scale to 1. The
    // cursor is not hidden again.
    ASSERT_TRUE(s.hud->CallWired("PauseManager"));
    EXPECT_TRUE(capture.Contains("Pause Pause False"));
    EXPECT_FALSE(s.pauseMenu->activeSelf());
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_TRUE(GlobalVariables::GameIsPlaying);
    EXPECT_TRUE(Cursor::Visible());
    // The score set during the pause reaches the text with the first physics step after it.
    Steps(engine, 1);
    EXPECT_EQ(s.score->text, "300");

    // While the game runs, the selection is left alone.
    s.selection->SetSelectedGameObject(nullptr);
    engine.RunFrames(3);
    EXPECT_EQ(s.selection->currentSelectedGameObject(), nullptr);
}

TEST(GameUIManager, PausingDuringTheGameOverOnlyLogs) {
    GlobalVariables::RestarVariables();
    Engine engine;
    HudScene s;
    engine.Frame();
    // The flag is set directly and not through SetGameOver, so the refusal to pause depends on the
    // flag alone.
    GlobalVariables::GameOver = true;
    LogCapture capture;
    s.hud->PauseManager();
    EXPECT_TRUE(capture.Contains("Pause Pause True"));
    EXPECT_FALSE(s.pauseMenu->activeSelf());
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_TRUE(GlobalVariables::GameIsPlaying);
    EXPECT_EQ(s.selection->currentSelectedGameObject(), nullptr);
}

namespace {

constexpr int GameSceneIndex = 972;
// Counts the runs of the scene builder, which is how the restart test tells a real reload from a
// HUD that was merely reset: 1 after the first load, 2 after the restart.
int gameSceneBuilds = 0;

struct GameOverScene {
    HudScene* scene = nullptr;
    GameObject* gameOverPanel = nullptr;  // shown at game over
    GameObject* controls = nullptr;       // hidden at game over
};
// Describes the latest build only. The builder overwrites it at each load, so a test copies what
// it needs from the earlier scene before restarting.
GameOverScene built;

// A game scene by build index, so that a restart can reload it.
void RegisterGameScene() {
    SceneRegistry::Register(GameSceneIndex, "HudGame", [] {
        ++gameSceneBuilds;
        static std::unique_ptr<HudScene> holder;
        // The static holder keeps the HudScene alive after the builder returns. A reload replaces
        // it, which frees the old struct with its pointers and sprite handles; the scene objects
        // are not owned by it.
        holder = std::make_unique<HudScene>();
        built.scene = holder.get();
        built.gameOverPanel = &GameObject::Create("GameOverPanel");
        built.gameOverPanel->SetActive(false);
        built.controls = &GameObject::Create("Controls");
        // The flag beside each object is its state at the game over: the panel goes on and the
        // controls go off. RestartLevel applies the opposite states.
        holder->hud->gameOverObjects = {{Ref<GameObject>(built.gameOverPanel), true}, {Ref<GameObject>(built.controls), false}};
    });
}

} // namespace

TEST(GameUIManager, RestartUndoesTheGameOverAndReloadsTheActiveScene) {
    GlobalVariables::RestarVariables();
    RegisterGameScene();
    Engine engine;
    engine.LoadScene(GameSceneIndex);
    engine.RunFrames(2);
    ASSERT_EQ(gameSceneBuilds, 1);
    // Refs are taken here because the reload removes these objects and overwrites `built`; a Ref
    // tests false once its object is gone.
    Ref<GameUIManager> firstHud(GameUIManager::Instance());
    Ref<GameObject> panel(built.gameOverPanel), controls(built.controls);

    GlobalVariables::Score = 4000;
    GameController::Instance()->SetGameOver();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(controls->activeSelf());
    // The run left dirty, as a paused game over leaves it.
    GlobalVariables::Score = 4000;
    GlobalVariables::GameOver = true;
    GlobalVariables::Life = 0;
    Time::SetTimeScale(0.0f);

    // The checks up to the loader run before another frame, so the handler itself must undo the
    // panels, reset the run, set the time scale back to 1 and switch the loader on. The scene
    // change follows in later frames.
    ASSERT_TRUE(firstHud->CallWired("RestartLevel"));
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(controls->activeSelf());
    EXPECT_EQ(GlobalVariables::Score, 0);
    EXPECT_FALSE(GlobalVariables::GameOver);
    EXPECT_EQ(GlobalVariables::Life, 100);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_TRUE(built.scene->loader->gameObject().activeSelf());

    // The loader needs some frames to bring the scene in; the builder's second run shows that it
    // did.
    engine.RunFrames(6);
    EXPECT_EQ(gameSceneBuilds, 2);
    EXPECT_EQ(engine.ActiveScene().buildIndex(), GameSceneIndex);
    // The old HUD is gone with its scene, and the shared instance now belongs to the new one.
    EXPECT_FALSE(firstHud);
    EXPECT_NE(GameUIManager::Instance(), nullptr);
}

TEST(GameUIManager, MainMenuRunsTheGameOverThenLoadsSceneZero) {
    GlobalVariables::RestarVariables();
    // With Prefs empty, the log has to report an old score of 0, and the stored points can come
    // only from this run.
    Prefs::DeleteAll();
    SceneRegistry::Register(0, "Menu", [] { GameObject::Create("MenuMarker"); });
    Engine engine;
    HudScene s;
    GameObject& gameOverPanel = GameObject::Create("GameOverPanel");
    gameOverPanel.SetActive(false);
    s.hud->gameOverObjects = {{Ref<GameObject>(gameOverPanel), true}};
    engine.Frame();
    GlobalVariables::Score = 777;
    Time::SetTimeScale(0.0f);

    LogCapture capture;
    ASSERT_TRUE(s.hud->CallWired("LoadMainMenu"));
    EXPECT_TRUE(capture.Contains("GAME OVER-> Old Score: 0 Current Score: 777"));
    // The score has to be saved before the run is reset: 777 is in Prefs while
    // GlobalVariables::Score is already back at 0.
    EXPECT_EQ(Prefs::GetInt("HPPoints"), 777);
    // The game over stays applied on the way to the menu, whereas RestartLevel undoes it.
    EXPECT_TRUE(gameOverPanel.activeSelf());
    EXPECT_EQ(GlobalVariables::Score, 0);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_TRUE(s.loader->gameObject().activeSelf());

    engine.RunFrames(6);
    EXPECT_EQ(engine.ActiveScene().buildIndex(), 0);
    EXPECT_NE(GameObject::Find("MenuMarker"), nullptr);
    // The menu scene has no HUD, so the shared instance must be empty again and not point to the
    // destroyed one.
    EXPECT_EQ(GameUIManager::Instance(), nullptr);
}

TEST(GameUIManager, ActionButtonsReachThePlayerUnlessEvolvingButSprintAlwaysApplies) {
    const struct {
        const char* button;
        const char* trigger;
    } cases[] = {
        {"Attack", "AttackTrigger"}, {"Roll", "RollTrigger"}, {"Jump", "JumpTrigger"},
        {"Combo", "AttackTrigger"},  {"Dance", "DanceTrigger"},
    };
    for (bool evolving : {false, true}) {
        for (const auto& c : cases) {
            // Everything is rebuilt for each button, because a trigger stays pending in the
            // animator: the one left by Attack would otherwise make Combo, which uses the same
            // trigger, pass on its own.
            GlobalVariables::RestarVariables();
            GlobalVariables::UseComboCooldown = true;  // no cool-down: a combo is ready after one step
            Engine engine;
            HudScene s;
            SmallPlayer player;
            // The combo needs this physics step to become ready, and evolving is switched on only
            // after it.
            Steps(engine, 1);
            GlobalVariables::IsEvolving = evolving;
            ASSERT_TRUE(s.hud->CallWired(c.button)) << c.button;
            // The button is accepted in both rounds; evolving shows only in the trigger, which
            // must then stay unset.
            EXPECT_EQ(player.animator->GetBool(c.trigger), !evolving) << c.button << (evolving ? " evolving" : "");
        }
    }

    GlobalVariables::RestarVariables();
    Engine engine;
    HudScene s;
    SmallPlayer player;
    engine.Frame();
    GlobalVariables::IsEvolving = true;
    ASSERT_TRUE(s.hud->CallWired("Evolution"));
    // Sprint passes its pressed state straight to the hub, so both pressing and letting go work
    // while IsEvolving is set.
    ASSERT_TRUE(s.hud->CallWired("Sprint", true));
    EXPECT_TRUE(player.hub->doSprint);
    ASSERT_TRUE(s.hud->CallWired("Sprint", false));
    EXPECT_FALSE(player.hub->doSprint);
}

TEST(GameUIManager, CloseGameRequestsQuit) {
    Engine engine;
    HudScene s;
    EXPECT_FALSE(engine.QuitRequested());
    ASSERT_TRUE(s.hud->CallWired("CloseGame"));
    // Quitting is a request that the engine records, so the test goes on running and can read it.
    EXPECT_TRUE(engine.QuitRequested());
}
