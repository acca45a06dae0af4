/*
 * Plays the city scene through its own on-screen buttons and checks how the HUD, the player and
 * the stored state answer. The fixture enters the city before each test, so a test body starts
 * with a live GameUIManager and PlayerBehaviour. Presses go through Tap or a Button found by name,
 * and effects that take time are awaited with StepUntil or a fixed number of frames. Life, score
 * and the play flags are static in GlobalVariables and the best score is in Prefs, so neither is
 * tied to a scene, and the tests compare them before and after scene changes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/ContentRegistry.h"
#include "content/scenes/CityScene.h"
#include "core/GlobalVariables.h"
#include "core/LoadingScreenBarSystem.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/SelectionService.h"
#include "engine/ui/Text.h"
#include "player/PlayerActions.h"
#include "player/PlayerBehaviour.h"
#include "support/CityVisit.h"
#include "support/CloudTestbed.h"
#include "ui/GameUIManager.h"

using namespace engine;
using testing_support::FindButton;
using testing_support::Tap;

namespace {

// The city as a player reaches it: the menu's start button through the loading screen.
class City : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the capture spans the engine's
    // whole life, and the testbed, which takes the engine by reference, comes last.
    LogCapture log;
    Engine engine;
    testing_support::CloudTestbed cloud{engine};

    // A fatal failure inside EnterCity only leaves that helper. The macro makes SetUp return too,
    // and gtest then skips the test body, which would otherwise dereference missing singletons.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(testing_support::EnterCity(engine)); }

    // Callers assert on the result, so a condition that is not met within the frame budget fails
    // the test instead of looping forever.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 300) {
        return testing_support::StepUntil(engine, done, maxFrames);
    }


    // Both accessors dereference the singleton on each call. Call them only while the city is
    // loaded, and don't keep the reference across a reload, because the new scene brings its own
    // instance.
    GameUIManager& Hud() { return *GameUIManager::Instance(); }
    PlayerBehaviour& Hub() { return *PlayerBehaviour::Instance(); }
    // The one object the game over shows.
    GameObject* PanelOfGameOver() {
        // An entry with status set is one the game over switches on; the rest are switched off.
        // The first match is returned, which is enough because the first test proves that just one
        // entry has it. Null means the list has none.
        for (const GameOverObject& entry : Hud().gameOverObjects)
            if (entry.status) return entry.ObjectToManage.Get();
        return nullptr;
    }

    // With Life at 10 a single hit ends the run. The game over happens inside the Hit call, so
    // callers check its effects without stepping a frame.
    void DieOfAHit() {
        GlobalVariables::Life = 10;
        Hub().PlayerActions()->Hit();
    }

    // Warnings are checked line by line, so that a failure prints the text of the line that caused
    // it.
    void ExpectNoProblems() {
        EXPECT_EQ(Log::Count(LogLevel::Error), 0);
        for (const LogLine& line : log.Lines()) EXPECT_NE(line.level, LogLevel::Warning) << line.text;
    }
};

// Searching backwards from position 0 can match only at the very start, so this is a prefix test.
// A line that begins with the marker adds 1; a line with the marker further in gives npos and adds
// 0.
int GameOverLines(const LogCapture& log) {
    int count = 0;
    for (const LogLine& line : log.Lines()) count += line.text.rfind("GAME OVER->", 0) == 0;
    return count;
}

} // namespace

TEST_F(City, StartLoadsTheCityWithEveryHudFieldAssignedAndThePlayerAtItsSpawn) {
    GameUIManager& hud = Hud();
    EXPECT_EQ(engine.ActiveScene().name(), "City");

    // The left operand guards the right one: an unassigned field makes the expression false and
    // fails the check without being dereferenced. The same pattern is used for the containers
    // below.
    EXPECT_TRUE(hud.mobileInputs && hud.mobileInputs->activeSelf());
    EXPECT_TRUE(hud.pcIndicators && !hud.pcIndicators->activeSelf());
    EXPECT_TRUE(hud.moveJoystick && hud.rotateJoystick);
    EXPECT_TRUE(hud.rollButton && hud.scoreText && hud.lifeText && hud.lifeBar);
    for (const auto* picture : {&hud.fullBarTexture, &hud.normalBarTexture, &hud.middleBarTexture, &hud.lowBarTexture})
        EXPECT_TRUE(*picture && (*picture)->texture && (*picture)->texture->width() == 8);
    // Different names show that the full and the low bar did not end up with the same picture.
    EXPECT_NE(hud.fullBarTexture->name, hud.lowBarTexture->name);
    EXPECT_EQ(hud.lifeBar->sprite, hud.fullBarTexture);
    // These sizes are asserted, not just expected, because element 0 of both lists is read right
    // after.
    ASSERT_EQ(hud.comboCooldownImages.size(), 1u);
    ASSERT_EQ(hud.sprintCooldownImage.size(), 1u);
    EXPECT_TRUE(hud.comboCooldownImages[0] && hud.sprintCooldownImage[0]);
    EXPECT_TRUE(hud.evolutionButton && !hud.evolutionButton->activeSelf());  // until the ladder offers it
    EXPECT_TRUE(hud.evolutionBar);
    EXPECT_TRUE(hud.questContainer && !hud.questContainer->activeSelf());
    EXPECT_TRUE(hud.questRemainingTimeText && hud.currentObjetivesReachedText && hud.requiredObjetivesText &&
                hud.questDescriptionText && hud.rewardText);
    EXPECT_TRUE(hud.miniGameContainer && !hud.miniGameContainer->activeSelf());
    EXPECT_TRUE(hud.miniGameRemainingTimeText && hud.miniGameNameText);
    EXPECT_TRUE(hud.pauseMenu && !hud.pauseMenu->activeSelf());
    ASSERT_TRUE(hud.resumeButtonSelectable);
    EXPECT_NE(hud.resumeButtonSelectable->GetComponent<Button>(), nullptr);

    // The loader: switched off, with its bar, tip text, both tip lists and a slideshow.
    ASSERT_TRUE(hud.loadingManager);
    LoadingScreenBarSystem& loader = *hud.loadingManager;
    EXPECT_FALSE(loader.gameObject().activeSelf());
    EXPECT_TRUE(loader.bar && loader.tipText);
    EXPECT_GE(loader.tips.size(), 3u);
    EXPECT_EQ(loader.tips.size(), loader.tips_EN.size());
    EXPECT_GE(loader.backgroundImages.size(), 2u);
    for (const auto& picture : loader.backgroundImages) EXPECT_TRUE(picture);

    // Game-over list: the panel with its two buttons shows, every on-screen control hides.
    ASSERT_EQ(hud.gameOverObjects.size(), 11u);  // the panel, two joysticks and eight action buttons
    for (const GameOverObject& entry : hud.gameOverObjects) ASSERT_TRUE(entry.ObjectToManage);
    ASSERT_NE(PanelOfGameOver(), nullptr);
    GameObject& panel = *PanelOfGameOver();
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_NE(panel.transform().Find("RestartButton"), nullptr);
    EXPECT_NE(panel.transform().Find("MenuButton"), nullptr);
    // Each status adds 0 or 1. A sum of 1 over 11 entries means that the panel is shown and the
    // other ten are hidden.
    int shownAtGameOver = 0;
    for (const GameOverObject& entry : hud.gameOverObjects) shownAtGameOver += entry.status;
    EXPECT_EQ(shownAtGameOver, 1);
    // A joystick counts as listed only if one entry holds the same object and has status off, so
    // one listed as shown would still fail. The |= keeps a match found earlier in the list.
    for (const auto& joystick : {hud.moveJoystick, hud.rotateJoystick}) {
        bool listed = false;
        for (const GameOverObject& entry : hud.gameOverObjects)
            listed |= entry.ObjectToManage == Ref<GameObject>(joystick->gameObject()) && !entry.status;
        EXPECT_TRUE(listed) << joystick->gameObject().name();
    }

    // Captions are localized, the numbers are the HUD's own.
    EXPECT_EQ(GameObject::Find("AttackButton")->transform().Find("Label")->gameObject().GetComponent<Text>()->text, "Attack");
    EXPECT_EQ(hud.scoreText->text, "0");
    EXPECT_EQ(hud.lifeText->text, "100%");

    // The height is compared with 0 and not with the spawn point's own y, unlike the other two
    // axes.
    const Vector3 at = Hub().transform().position();
    EXPECT_NEAR(at.x, content::CitySpawnPoint.x, 0.05f);
    EXPECT_NEAR(at.z, content::CitySpawnPoint.z, 0.05f);
    EXPECT_NEAR(at.y, 0.0f, 0.05f);
    ExpectNoProblems();
}

TEST_F(City, TheActionButtonsSprintAndPauseReachThePlayerAndTheHud) {
    struct Case {
        const char* button;
        const char* state;  // the state the press leads into (a prefix)
    };
    const Case cases[] = {
        {"AttackButton", "Attack"}, {"RollButton", "Roll"},           {"JumpButton", "Jump"},
        {"ComboButton", "Combo"},   {"DanceButton", "DanceBlendTree"},
    };
    // The reference stays good for the whole test because nothing here reloads the scene.
    Animator& animator = *Hub().PlayerAnimator();
    engine.RunSeconds(3.1);  // the combo's first cool-down
    for (const Case& c : cases) {
        // Each press waits for a settled movement state. Otherwise the state seen after it could
        // still be the previous case's action, or a blend out of it.
        ASSERT_TRUE(StepUntil([&] { return animator.CurrentStateName() == "MovementBlendTree" && !animator.IsInTransition(); }))
            << c.button;
        EXPECT_TRUE(Tap(c.button)) << c.button;
        // The limit of 40 frames, against the default 300, demands a prompt reaction. The rfind at
        // position 0 compares only the beginning, so a state whose name continues after the prefix
        // also passes.
        EXPECT_TRUE(StepUntil([&] { return animator.CurrentStateName().rfind(c.state, 0) == 0; }, 40))
            << c.button << " left the player in " << animator.CurrentStateName();
    }
    EXPECT_LT(Hud().comboCooldownImages[0]->fillAmount(), 1.0f);  // the combo's dial runs again

    // Sprint lasts as long as the button is held, so the press and the release are sent
    // separately. The ten frames between them show that the state holds and is not a pulse of one
    // frame.
    Button& sprint = *FindButton("SprintButton");
    ASSERT_TRUE(sprint.PointerDown());
    EXPECT_TRUE(Hub().DoSprint());
    engine.RunFrames(10);
    EXPECT_TRUE(Hub().DoSprint());
    ASSERT_TRUE(sprint.PointerUp());
    EXPECT_FALSE(Hub().DoSprint());

    ASSERT_TRUE(Tap("PauseButton"));
    EXPECT_TRUE(Hud().pauseMenu->activeSelf());
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_FALSE(GlobalVariables::GameIsPlaying);
    EXPECT_EQ(SelectionService::Current()->currentSelectedGameObject(), Hud().resumeButtonSelectable.Get());
    // Frames still advance while the time scale is 0, which lets the menu update during the pause.
    engine.RunFrames(2);
    // Shown for the first time, the menu's captions take the current language.
    EXPECT_EQ(Hud().resumeButtonSelectable->transform().Find("Label")->gameObject().GetComponent<Text>()->text, "Resume");
    ASSERT_TRUE(Tap("ResumeButton"));
    EXPECT_FALSE(Hud().pauseMenu->activeSelf());
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_TRUE(GlobalVariables::GameIsPlaying);
    ExpectNoProblems();
}

TEST_F(City, ADeathShowsTheGameOverPanelAndRestartReloadsTheCityWithTheRunReset) {
    DieOfAHit();
    EXPECT_TRUE(PanelOfGameOver()->activeSelf());
    EXPECT_FALSE(Hud().moveJoystick->gameObject().activeSelf());
    EXPECT_FALSE(Hud().rotateJoystick->gameObject().activeSelf());
    EXPECT_EQ(FindButton("AttackButton"), nullptr);  // hidden: no finger finds it
    EXPECT_EQ(GlobalVariables::Life, 100);           // the game over reset the run

    // What happened since the game over belongs to the run the restart throws away.
    GlobalVariables::Score = 700;
    GlobalVariables::UseSecondLife = true;
    // The Ref turns false once the old HUD is destroyed, which a raw pointer could not tell.
    const Ref<GameUIManager> before(GameUIManager::Instance());
    ASSERT_TRUE(Tap("RestartButton"));
    // Checked before any frame runs: the reset happens within the tap itself, ahead of the scene
    // load.
    EXPECT_EQ(GlobalVariables::Score, 0);
    EXPECT_FALSE(GlobalVariables::UseSecondLife);
    // Both halves are needed. Testing Instance alone would pass at once on the old HUD, before the
    // reload has happened.
    ASSERT_TRUE(StepUntil([&] { return !before && GameUIManager::Instance(); }));
    engine.RunFrames(3);

    EXPECT_EQ(engine.ActiveScene().buildIndex(), content::CityScene);
    EXPECT_FALSE(PanelOfGameOver()->activeSelf());
    EXPECT_TRUE(Hud().moveJoystick->gameObject().activeInHierarchy());
    EXPECT_NE(FindButton("AttackButton"), nullptr);
    EXPECT_EQ(Hud().scoreText->text, "0");
    EXPECT_NEAR(Hub().transform().position().x, content::CitySpawnPoint.x, 0.05f);
    // The score was 700 when restart was tapped, so a save at that point would show here as 700
    // and not as the default 0.
    EXPECT_EQ(Prefs::GetInt("HPPoints", 0), 0);  // a restart saves nothing
    ExpectNoProblems();
}

TEST_F(City, TheMenuButtonsRunTheGameOverAndReturnToTheMenu) {
    // From the pause menu during a run: the run's score is saved as the device's best.
    GlobalVariables::Score = 1234;
    // The pause menu has to be open first, since its menu button is hidden until then.
    ASSERT_TRUE(Tap("PauseButton"));
    ASSERT_TRUE(Tap("PauseMenuButton"));
    EXPECT_EQ(Prefs::GetInt("HPPoints", 0), 1234);
    // Leaving by way of the pause must undo it, or the time scale of 0 would carry over into the
    // next scene.
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_TRUE(GlobalVariables::GameIsPlaying);
    ASSERT_TRUE(StepUntil([&] { return engine.ActiveScene().buildIndex() == content::MainMenuScene; }));

    // Back in, and out again from the game-over panel, which runs its own game over first.
    ASSERT_TRUE(Tap("StartButton"));
    ASSERT_TRUE(StepUntil([&] { return engine.ActiveScene().buildIndex() == content::CityScene; }));
    // DieOfAHit dereferences the player's singleton, so the reloaded city gets a few frames to
    // start up first.
    engine.RunFrames(3);
    DieOfAHit();
    // Counted after the death, so the line from that game over is already included and the one
    // extra line expected below can only come from the menu button.
    const int gameOvers = GameOverLines(log);
    ASSERT_TRUE(Tap("MenuButton"));
    EXPECT_EQ(GameOverLines(log), gameOvers + 1);
    ASSERT_TRUE(StepUntil([&] { return engine.ActiveScene().buildIndex() == content::MainMenuScene; }));
    engine.RunFrames(2);
    // The singleton is cleared along with its scene, so Hud() must not be called from here on.
    EXPECT_EQ(GameUIManager::Instance(), nullptr);
    EXPECT_NE(FindButton("StartButton"), nullptr);
    ExpectNoProblems();
}
