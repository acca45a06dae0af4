/*
 * Checks that InputInstructionsManager selects the touch help and switches it on when its panel
 * shows, again on each reactivation, and that it shows nothing when there is no touch help.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "input/InputInstructionsManager.h"

using namespace engine;

namespace {

// Plain pointers into the scene, owned by the engine's objects. The mobile pointer stays null when
// the panel is built without touch help.
struct HelpPanel {
    InputInstructionsManager* manager = nullptr;
    GameObject* standalone = nullptr;
    GameObject* mobile = nullptr;
};

// The panel with both helps switched off, as the scene keeps them until the panel shows.
HelpPanel BuildHelpPanel(bool withMobileHelp = true) {
    HelpPanel p;
    // Open until the function returns, so the component is added and both references are set
    // within one scope.
    Engine::BuildScope scope;
    GameObject& panel = GameObject::Create("ControlsHelp");
    p.manager = &panel.AddComponent<InputInstructionsManager>();
    p.standalone = &GameObject::Create("StandaloneHelp", &panel.transform());
    p.standalone->SetActive(false);
    p.manager->standaloneInstructions = Ref<GameObject>(p.standalone);
    if (withMobileHelp) {
        p.mobile = &GameObject::Create("MobileHelp", &panel.transform());
        p.mobile->SetActive(false);
        p.manager->mobileInstructions = Ref<GameObject>(p.mobile);
    }
    return p;
}

} // namespace

TEST(InputInstructionsManager, ShowingThePanelShowsTheTouchHelpEveryTime) {
    Engine engine;
    HelpPanel p = BuildHelpPanel();
    EXPECT_TRUE(p.mobile->activeSelf());
    EXPECT_EQ(p.manager->instructions.Get(), p.mobile);
    EXPECT_FALSE(p.standalone->activeSelf());

    // Hidden by hand first, so the check after reactivation can pass only if the manager shows it
    // again. The second round does the same with the component's own switch.
    p.mobile->SetActive(false);
    p.manager->gameObject().SetActive(false);
    p.manager->gameObject().SetActive(true);
    EXPECT_TRUE(p.mobile->activeSelf());

    p.mobile->SetActive(false);
    p.manager->SetEnabled(false);
    p.manager->SetEnabled(true);
    EXPECT_TRUE(p.mobile->activeSelf());
    EXPECT_FALSE(p.standalone->activeSelf());
}

TEST(InputInstructionsManager, APanelWithoutTouchHelpShowsNothing) {
    Engine engine;
    HelpPanel p = BuildHelpPanel(false);
    EXPECT_FALSE(p.manager->instructions);
    EXPECT_FALSE(p.standalone->activeSelf());
}
