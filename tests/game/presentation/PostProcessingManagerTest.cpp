/*
 * Checks the switch between a normal and a high post-processing look, which are two child objects
 * under one root that carries the manager. The manager swaps the children, while the option in the
 * global variables decides at the first frame whether the root shows at all. Each test resets
 * those shared variables before building its scene, since one test changes them.
 */
#include <gtest/gtest.h>

#include "core/GlobalVariables.h"
#include "engine/core/Engine.h"
#include "presentation/PostProcessingManager.h"

using namespace engine;

namespace {

struct Looks {
    GameObject* root = nullptr;
    GameObject* normal = nullptr;
    GameObject* high = nullptr;
    PostProcessingManager* manager = nullptr;

    explicit Looks(const char* name = "PostProcessing") {
        Engine::BuildScope scope;
        root = &GameObject::Create(name);
        manager = &root->AddComponent<PostProcessingManager>();
        normal = &GameObject::Create("NormalPP", &root->transform());
        high = &GameObject::Create("HighPP", &root->transform());
        // Starts with the normal look alone showing, the state that the manager is expected to
        // take over.
        high->SetActive(false);
        manager->normalPP = *normal;
        manager->highPP = *high;
    }
};

} // namespace

TEST(PostProcessingManager, ShowsExactlyTheRequestedLook) {
    Engine engine;
    GlobalVariables::RestarVariables();
    Looks looks;
    engine.Frame();
    // Covers both directions as well as repeated requests, which must leave the look as it is.
    for (const bool high : {true, true, false, true, false, false}) {
        looks.manager->SetHighStatus(high);
        EXPECT_EQ(looks.high->activeInHierarchy(), high);
        EXPECT_EQ(looks.normal->activeInHierarchy(), !high);
    }
}

TEST(PostProcessingManager, SwitchedOffInTheOptionsItHidesAtTheFirstFrameAndTheLooksStillSwapUnseen) {
    Engine engine;
    GlobalVariables::RestarVariables();
    // Has to be set before the first frame, when the manager reads it.
    GlobalVariables::PostProcessingStatus = false;
    Looks looks;
    EXPECT_TRUE(looks.root->activeSelf());
    engine.Frame();
    EXPECT_FALSE(looks.root->activeSelf());
    // Hiding the root does not give up the shared instance, so callers can still reach the manager
    // and swap looks.
    EXPECT_EQ(PostProcessingManager::Instance(), looks.manager);

    looks.manager->SetHighStatus(true);
    EXPECT_TRUE(looks.high->activeSelf());
    EXPECT_FALSE(looks.normal->activeSelf());
    // The child is active by itself, but its inactive parent keeps it from showing.
    EXPECT_FALSE(looks.high->activeInHierarchy()) << "nothing shows";

    // The setting is read only at the first frame.
    GlobalVariables::PostProcessingStatus = true;
    engine.RunFrames(3);
    EXPECT_FALSE(looks.root->activeSelf());
}

TEST(PostProcessingManager, ASecondSwitchRemovesItselfAndLeavesItsLooksAlone) {
    Engine engine;
    GlobalVariables::RestarVariables();
    Looks first;
    engine.Frame();
    // Built only after the first manager has had its frame, so the instance is already taken.
    Looks second("SecondPostProcessing");
    engine.Frame();
    EXPECT_EQ(PostProcessingManager::Instance(), first.manager);
    EXPECT_EQ(second.root->GetComponent<PostProcessingManager>(), nullptr);
    EXPECT_TRUE(second.root->activeSelf()) << "its object stays";
}
