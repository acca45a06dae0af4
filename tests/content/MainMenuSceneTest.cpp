#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "core/StartButtonManager.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"

TEST(MainMenuScene, LoadsWithAStartButtonWiredToTheStartManager) {
    content::RegisterContent();
    engine::Engine engine;
    engine::LogCapture capture;
    engine.LoadScene(content::MainMenuScene);
    engine.RunFrames(3);
    EXPECT_EQ(engine.ActiveScene().buildIndex(), 0);

    engine::GameObject* start = engine::GameObject::Find("StartButton");
    ASSERT_NE(start, nullptr);
    auto* button = start->GetComponent<engine::Button>();
    auto* manager = start->GetComponent<StartButtonManager>();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(manager, nullptr);
    int clicks = 0;
    manager->doOnMobileClick.AddListener([&] { ++clicks; });
    EXPECT_TRUE(button->Press());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
}
