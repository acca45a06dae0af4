#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "core/GlobalVariables.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "online/FireBaseAuthentication.h"
#include "player/PlayerBehaviour.h"
#include "ui/GameUIManager.h"

namespace testing_support {

// The shown button whose object has that name, or null (a hidden one is not found).
inline engine::Button* FindButton(const char* name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    return object ? object->GetComponent<engine::Button>() : nullptr;
}

// A finger's tap on that button; false when there is none to tap.
inline bool Tap(const char* name) {
    engine::Button* button = FindButton(name);
    return button && button->Press();
}

// Steps frames until `done` holds, at most `maxFrames` of them; answers whether it held.
inline bool StepUntil(engine::Engine& engine, const std::function<bool()>& done, int maxFrames = 300) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        engine.Frame();
    }
    return done();
}

// In the loaded menu: once the account service is there, signs in as a guest from the log-in
// panel when it is shown (a first launch), then waits for the menu. Answers whether the menu
// came. Needs the online side of a CloudTestbed.
inline bool LogInFromMenu(engine::Engine& engine) {
    const bool ready = StepUntil(engine, [] {
        return FireBaseAuthentication::Auth && (FindButton("AnonymousLoginButton") || FindButton("StartButton"));
    });
    if (!ready) return false;
    if (FindButton("StartButton")) return true;
    return Tap("AnonymousLoginButton") && StepUntil(engine, [] { return FindButton("StartButton") != nullptr; });
}

// Loads the menu, logs in from its panel and goes into the city through its start button, as
// a player does on a first launch. Needs the online side of a CloudTestbed.
inline bool StartCityFromMenu(engine::Engine& engine) {
    engine.LoadScene(content::MainMenuScene);
    engine.RunFrames(3);
    return LogInFromMenu(engine) && Tap("StartButton") &&
           StepUntil(engine, [&] { return engine.ActiveScene().buildIndex() == content::CityScene; });
}

// A fresh run's city reached from the menu, settled, with its HUD and player in place. Call it
// inside ASSERT_NO_FATAL_FAILURE, with a CloudTestbed in place.
inline void EnterCity(engine::Engine& engine) {
    content::RegisterContent();
    GlobalVariables::RestarVariables();
    ASSERT_TRUE(StartCityFromMenu(engine));
    engine.RunFrames(3);
    ASSERT_NE(GameUIManager::Instance(), nullptr);
    ASSERT_NE(PlayerBehaviour::Instance(), nullptr);
}

} // namespace testing_support
