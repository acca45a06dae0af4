/*
 * Drives the main menu inside a live engine, stepped by hand with RunFrames. Each test registers
 * the content, builds the engine, hangs the cloud testbed on it and loads the scene, in that
 * order, since the testbed takes the engine by reference. Tests that need the start button log in
 * first; the double-tap test works on the message panel alone. The panel is reached through the
 * UIMessagesManager singleton and judged by its animator's state name, so frames have to run
 * between a request and its check.
 */
#include <gtest/gtest.h>

#include "app/window/PointerInput.h"
#include "app/window/ScreenSpace.h"
#include "content/ContentRegistry.h"
#include "core/StartButtonManager.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "online/FirebaseCloudFirestoreManager.h"
#include "ui/UIMessagesManager.h"
#include "support/CityVisit.h"
#include "support/CloudTestbed.h"

TEST(MainMenuScene, LoadsWithAStartButtonWiredToTheStartManager) {
    content::RegisterContent();
    engine::Engine engine;
    testing_support::CloudTestbed cloud(engine);
    engine::LogCapture capture;
    engine.LoadScene(content::MainMenuScene);
    engine.RunFrames(3);
    EXPECT_EQ(engine.ActiveScene().buildIndex(), 0);
    ASSERT_TRUE(testing_support::LogInFromMenu(engine));

    engine::GameObject* start = engine::GameObject::Find("StartButton");
    ASSERT_NE(start, nullptr);
    auto* button = start->GetComponent<engine::Button>();
    auto* manager = start->GetComponent<StartButtonManager>();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(manager, nullptr);
    int clicks = 0;
    // The counter hangs on the manager's event, not on the button, so it grows only if a press of
    // the button reaches the manager.
    manager->doOnMobileClick.AddListener([&] { ++clicks; });
    EXPECT_TRUE(button->Press());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
}

TEST(MainMenuScene, HoldsTheMessagePanelTheCloudManagerAndALocalizedStartLabel) {
    content::RegisterContent();
    engine::Engine engine;
    testing_support::CloudTestbed cloud(engine);
    engine.LoadScene(content::MainMenuScene);
    engine.RunFrames(2);
    ASSERT_TRUE(testing_support::LogInFromMenu(engine));
    ASSERT_NE(UIMessagesManager::Instance(), nullptr);
    EXPECT_EQ(UIMessagesManager::Instance()->messageList.List.size(), 5u);
    EXPECT_NE(FirebaseCloudFirestoreManager::Instance(), nullptr);
    engine::Transform* label = engine::GameObject::Find("StartButton")->transform().Find("Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->gameObject().GetComponent<engine::Text>()->text, "Play");

    UIMessagesManager::Instance()->SetMessage(4, UIMessageType::Choice);
    engine.RunFrames(30);
    EXPECT_EQ(UIMessagesManager::Instance()->animator->CurrentStateName(), "Shown");
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
}

// A shown message keeps fingers off the menu beneath it; its own buttons take them.
TEST(MainMenuScene, AShownMessageKeepsFingersOffTheMenuBeneath) {
    content::RegisterContent();
    engine::Engine engine;
    testing_support::CloudTestbed cloud(engine);
    engine.LoadScene(content::MainMenuScene);
    engine.RunFrames(2);
    ASSERT_TRUE(testing_support::LogInFromMenu(engine));
    const app::ScreenSpace space{1920, 1080};
    // Gives the middle of a widget's rectangle in screen units: edges at 900 and 1020 give 960.
    // The found object is used unchecked, so the name must belong to one that Find can return.
    auto centreOf = [&](const char* name) {
        const auto rect = space.WidgetRect(*engine::GameObject::Find(name)->GetComponent<engine::Graphic>());
        return engine::Vector2{(rect.min.x + rect.max.x) / 2.0f, (rect.min.y + rect.max.y) / 2.0f};
    };
    auto* start = engine::GameObject::Find("StartButton")->GetComponent<engine::Graphic>();
    EXPECT_EQ(app::PointerInput::ControlAt(centreOf("StartButton"), space), start);  // hidden: no backdrop

    UIMessagesManager::Instance()->SetMessage(4, UIMessageType::Choice);
    engine.RunFrames(30);
    ASSERT_EQ(UIMessagesManager::Instance()->animator->CurrentStateName(), "Shown");
    // The answer is null rather than some other widget: the backdrop stops the finger without
    // being a control itself.
    EXPECT_EQ(app::PointerInput::ControlAt(centreOf("StartButton"), space), nullptr);
    auto* yes = engine::GameObject::Find("YesButton")->GetComponent<engine::Graphic>();
    EXPECT_EQ(app::PointerInput::ControlAt(centreOf("YesButton"), space), yes);
}

// A double tap on a closing message's button leaves no stray close waiting for the next one.
TEST(MainMenuScene, ADoubleTapOnCloseDoesNotSwallowTheNextMessage) {
    content::RegisterContent();
    engine::Engine engine;
    testing_support::CloudTestbed cloud(engine);
    engine.LoadScene(content::MainMenuScene);
    engine.RunFrames(2);
    UIMessagesManager& messages = *UIMessagesManager::Instance();
    messages.SetMessage(4, UIMessageType::Choice);
    engine.RunFrames(30);
    // Fetched once while the panel is shown; both presses go to this same button, the second while
    // the panel is already leaving.
    auto* close = engine::GameObject::Find("NoButton")->GetComponent<engine::Button>();
    close->Press();
    engine.RunFrames(5);  // sliding out, still shown
    close->Press();
    engine.RunFrames(60);
    ASSERT_EQ(messages.animator->CurrentStateName(), "Hidden");

    messages.SetMessage(4, UIMessageType::Choice);
    // Sixty frames instead of the thirty used for the first showing, so that a close left over
    // from the second press would have time to slide the panel out again and be seen as "Hidden".
    engine.RunFrames(60);
    EXPECT_EQ(messages.animator->CurrentStateName(), "Shown");
}
