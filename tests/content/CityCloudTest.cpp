#include <gtest/gtest.h>

#include <functional>

#include "content/ContentRegistry.h"
#include "core/GlobalVariables.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "online/FirebaseCloudFirestoreManager.h"
#include "support/CityVisit.h"
#include "support/CloudTestbed.h"

using namespace engine;

using testing_support::StepUntil;
using testing_support::Tap;

// A signed-in player goes from the menu into the city and back: the run's coins reach the
// player's document through the manager that the menu left behind.
TEST(CityCloud, ReturningToTheMenuSavesTheRunsCoinsToTheCloudDocument) {
    Engine engine;
    testing_support::CloudTestbed cloud(engine);
    cloud.Database().Set(cloud.UserPath(), {{"DisplayName", "Gorvo Tester"}, {"GorvoLevel", 1}, {"Money", 300}});
    content::RegisterContent();
    GlobalVariables::RestarVariables();
    ASSERT_TRUE(testing_support::StartCityFromMenu(engine));
    ASSERT_TRUE(FirebaseCloudFirestoreManager::Instance()->IsFilled());
    engine.RunFrames(3);

    GlobalVariables::Score = 4321;
    ASSERT_TRUE(Tap("PauseButton"));
    ASSERT_TRUE(Tap("PauseMenuButton"));
    ASSERT_TRUE(StepUntil(engine, [&] { return engine.ActiveScene().buildIndex() == content::MainMenuScene; }));
    engine.RunFrames(3);

    auto stored = cloud.Document();
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)["Money"], 343);
    EXPECT_EQ(GlobalVariables::Score, 0);
}
