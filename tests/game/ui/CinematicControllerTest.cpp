#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GlobalVariables.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "ui/CinematicController.h"

using namespace engine;

// Outside the main game scene it plays at every start, and its end runs the designer's
// actions, switches its objects on, removes the others and switches itself off.
TEST(CinematicController, TheEndRunsTheActionsSwitchesOnAndRemovesInOrder) {
    GlobalVariables::RestarVariables();
    GlobalVariables::VigilonModeLoaded = true;  // only the main game scene looks at it
    LogCapture log;
    Engine engine;
    std::vector<std::string> journal;
    GameObject& shown = GameObject::Create("Shown");
    shown.SetActive(false);
    GameObject& gone = GameObject::Create("Gone");
    GameObject& object = GameObject::Create("Cinematic");
    CinematicController& cinematic = object.AddComponent<CinematicController>();
    cinematic.objectsToActivate = {Ref<GameObject>(shown)};
    cinematic.objectsToDestroy = {Ref<GameObject>(gone)};
    cinematic.doAfterCinematics.AddPersistentListener([&] {
        journal.push_back(std::string("actions, shown ") + (shown.activeSelf() ? "on" : "off"));
    });
    engine.Frame();
    EXPECT_TRUE(log.Contains("GlobalVariables.VigilonModeLoaded True"));
    EXPECT_TRUE(GlobalVariables::IsDoingCinematic);
    EXPECT_TRUE(cinematic.IsInvoking("StartAnimation"));

    cinematic.OnCinematicEnd();
    EXPECT_EQ(journal, std::vector<std::string>{"actions, shown off"});
    EXPECT_TRUE(shown.activeSelf());
    EXPECT_FALSE(GlobalVariables::IsDoingCinematic);
    EXPECT_FALSE(object.activeSelf());
    engine.Frame();
    EXPECT_EQ(GameObject::Find("Gone"), nullptr);
    // The delayed "Play" still comes, and finds nothing to start.
    engine.RunSeconds(3.5);
    EXPECT_FALSE(cinematic.IsInvoking("StartAnimation"));
    cinematic.OnCinematicEnd();
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_EQ(cinematic.HowItEnded(), CinematicController::Ending::Played);
}
