/*
 * Builds, in code, the scene a mini-game test runs in and keeps raw pointers to the parts a test
 * inspects. The constructor resets the global run state and the random seed, registers a main game
 * scene to return to, then creates the HUD, the canvas and the finish objects within one build
 * scope. A test creates its own manager afterwards and hands it to Frame, which wires in the
 * canvas, its animator and the countdown text. From then on Steps and Seconds move the engine
 * forward, and InMainGame tells whether the return scene has become the active one.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "JsonMultiLanguage/MultiLanguageController.h"
#include "core/GlobalVariables.h"
#include "core/LoadingScreenBarSystem.h"
#include "core/quests/MiniGameManager.h"
#include "engine/Random.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Time.h"
#include "game/enemies/EnemyYard.h"
#include "support/Stepping.h"
#include "engine/ui/Text.h"
#include "ui/GameUIManager.h"

namespace minigame_yard {

// The canvas's fades and the finish canvas's way in, as the mini-game scenes' machines offer them.
inline const char* const CanvasMachine = R"({
  "name": "YardCanvas",
  "parameters": [{"name": "FadeIn", "type": "trigger"}, {"name": "FadeOut", "type": "trigger"}],
  "states": [{"name": "Shown", "length": 1.0, "loop": true}]
})";
// The looping Hidden state holds until the Exit trigger is set, and no transition leads back from
// Exit.
inline const char* const FinishMachine = R"({
  "name": "YardFinish",
  "parameters": [{"name": "Exit", "type": "trigger"}],
  "states": [{"name": "Hidden", "length": 1.0, "loop": true}, {"name": "Exit", "length": 1.0}],
  "defaultState": "Hidden",
  "transitions": [{"from": "Hidden", "to": "Exit", "conditions": [{"parameter": "Exit", "mode": "If"}]}]
})";

using enemy_yard::Machine;

// A mini-game scene in code: the HUD with its loader, the mini-game canvas with its countdown
// text, the finish canvas (off) with the win and lose sequences (off), and a main game scene to
// return to, which holds an object named "MainGame". The run state is reset.
struct MiniGameYard {
    static constexpr int MainGame = 1;

    // Constructed before the constructor body runs, so GameObject::Create has an engine to work
    // in. The pointers below own nothing: they must not be used once their objects are destroyed.
    engine::Engine engine;
    GameUIManager* hud = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::Animator* canvasAnimator = nullptr;
    engine::Text* timeText = nullptr;
    engine::Animator* finish = nullptr;
    engine::GameObject* win = nullptr;
    engine::GameObject* lose = nullptr;

    MiniGameYard() {
        // These globals outlive a yard, so without the reset one test's values would reach the
        // next. The fixed seed makes random draws repeatable.
        GlobalVariables::RestarVariables();
        engine::Random::InitState(5);
        engine::SceneRegistry::Register(MainGame, "MainGame", [] { engine::GameObject::Create("MainGame"); });
        // Stays open to the end of the constructor, so the hierarchy is wired and its hidden parts
        // are switched off before the scope closes.
        engine::Engine::BuildScope scope;
        engine::GameObject::Create("Localization").AddComponent<MultiLanguageController>();
        engine::GameObject& hudObject = engine::GameObject::Create("HUD");
        hud = &hudObject.AddComponent<GameUIManager>();
        engine::GameObject& loaderObject = engine::GameObject::Create("Loader", &hudObject.transform());
        LoadingScreenBarSystem& loader = loaderObject.AddComponent<LoadingScreenBarSystem>();
        loader.tips = {"consejo"};
        loader.tips_EN = {"tip"};
        loaderObject.SetActive(false);
        hud->loadingManager = engine::Ref<LoadingScreenBarSystem>(loader);

        canvas = &engine::GameObject::Create("MiniGameCanvas");
        canvasAnimator = &canvas->AddComponent<engine::Animator>();
        canvasAnimator->SetController(Machine(CanvasMachine));
        timeText = &engine::GameObject::Create("TimeText", &canvas->transform()).AddComponent<engine::Text>();
        timeText->text = "scene text";

        engine::GameObject& finishObject = engine::GameObject::Create("FinishCanvas");
        finish = &finishObject.AddComponent<engine::Animator>();
        finish->SetController(Machine(FinishMachine));
        win = &engine::GameObject::Create("Win", &finishObject.transform());
        lose = &engine::GameObject::Create("Lose", &finishObject.transform());
        // Both sequences are off in their own right, so switching on the finish canvas alone shows
        // neither.
        win->SetActive(false);
        lose->SetActive(false);
        finishObject.SetActive(false);
    }

    // Gives `manager` the yard's canvas and countdown.
    void Frame(MiniGameManager& manager) const {
        // The manager refers to the same objects as the yard's pointers, so its changes can be
        // read through them.
        manager.miniGameCanvas = engine::Ref<engine::GameObject>(canvas);
        manager.miniGameCanvasAnimator = engine::Ref<engine::Animator>(canvasAnimator);
        manager.timeText = engine::Ref<engine::Text>(timeText);
    }

    bool InMainGame() { return engine.ActiveScene().buildIndex() == MainGame; }
    void Steps(int count) { testing_support::PhysicsSteps(engine, count); }
    void Seconds(double seconds) { testing_support::GameSeconds(engine, seconds); }
};

} // namespace minigame_yard
