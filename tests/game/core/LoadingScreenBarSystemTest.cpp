/*
 * Drives a loading screen through the engine's frames and checks its tip, its progress bar, its
 * slideshow and the moment it hands over to the new scene. BuildLoaderScene picks the language and
 * wires the loader while building the scene, then a test starts it with loadingScreen or by
 * switching its object on. Target scenes have to be registered before they are loaded. Taking over
 * destroys the loader with its scene, so what a test still needs afterwards must be copied or held
 * in a Ref before that frame.
 */
#include <gtest/gtest.h>

#include "JsonMultiLanguage/MultiLanguageController.h"
#include "core/LoadingScreenBarSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneRegistry.h"

using namespace engine;

namespace {

// The tests register this build index and, for a second scene, the one after it, so both must stay
// free.
constexpr int TargetScene = 961;

// Plain pointers into the built scene: they own nothing and dangle once another scene has taken
// over.
struct LoaderScene {
    LoadingScreenBarSystem* loader = nullptr;
    Image* bar = nullptr;
    Text* tip = nullptr;
    std::vector<GameObject*> pictures;
};

// A game scene's loader, switched off until a load, and a localization controller.
LoaderScene BuildLoaderScene(Languages language, int pictures = 0, bool slideshow = true) {
    LoaderScene s;
    Engine::BuildScope scope;
    GameObject::Create("Localization").AddComponent<MultiLanguageController>().SetCurrentLanguage(language);
    GameObject& loaderObject = GameObject::Create("Loader");
    s.loader = &loaderObject.AddComponent<LoadingScreenBarSystem>();
    s.bar = &GameObject::Create("Bar", &loaderObject.transform()).AddComponent<Image>();
    s.tip = &GameObject::Create("Tip", &loaderObject.transform()).AddComponent<Text>();
    // A marker text: if it is still there after a load was asked for, no tip was written, which is
    // what Languages::NONE expects.
    s.tip->text = "scene text";
    s.loader->bar = Ref<Image>(s.bar);
    s.loader->tipText = Ref<Text>(s.tip);
    s.loader->tips = {"consejo"};
    s.loader->tips_EN = {"tip"};
    s.loader->backGroundImageAndLoop = slideshow;
    for (int i = 0; i < pictures; ++i) {
        GameObject& picture = GameObject::Create("Picture" + std::to_string(i), &loaderObject.transform());
        s.pictures.push_back(&picture);
        s.loader->backgroundImages.emplace_back(picture);
    }
    // Switched off last, when the fields are filled, so that the first activation already finds
    // the bar, tips and pictures in place.
    loaderObject.SetActive(false);
    return s;
}

} // namespace

TEST(LoadingScreenBarSystem, TheTipFollowsTheCurrentLanguage) {
    const std::pair<Languages, const char*> cases[] = {
        {Languages::ES, "consejo"}, {Languages::EN, "tip"}, {Languages::NONE, "scene text"}};
    SceneRegistry::Register(TargetScene, "Target", [] {});
    for (auto [language, expected] : cases) {
        Engine engine;
        LoaderScene s = BuildLoaderScene(language);
        s.loader->loadingScreen(TargetScene);
        EXPECT_TRUE(s.loader->gameObject().activeSelf());
        EXPECT_EQ(s.tip->text, expected);
    }
}

TEST(LoadingScreenBarSystem, TheBarFollowsProgressAndTheSceneActivatesAtPointNine) {
    SceneRegistry::Register(TargetScene, "Target", [] { GameObject::Create("InTarget"); });
    Engine engine;  // a load takes three frames: 0.3, 0.6, then the held 0.9
    LoaderScene s = BuildLoaderScene(Languages::EN);
    // The Ref turns false when the bar is destroyed, while s.bar would then be a dangling pointer.
    Ref<Image> bar(s.bar);
    s.loader->loadingScreen(TargetScene);
    engine.Frame();
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.3f);
    EXPECT_FALSE(s.loader->async->allowSceneActivation());
    engine.Frame();
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.6f);
    EXPECT_FALSE(s.loader->async->allowSceneActivation());
    // Copied now because the next frame destroys the loader, and s.loader must not be read after
    // it.
    auto async = s.loader->async;
    engine.Frame();  // progress 0.9: the bar fills and the scene takes over at the end of this frame
    EXPECT_TRUE(async->isDone());
    EXPECT_EQ(engine.ActiveScene().buildIndex(), TargetScene);
    EXPECT_NE(GameObject::Find("InTarget"), nullptr);
    EXPECT_FALSE(bar);  // the loader went with its scene
}

// Asked again while loading (a second tap on Play): a new tip, the same load, and the scene
// still takes over; a later load is not stalled behind a forgotten one.
TEST(LoadingScreenBarSystem, AskingAgainWhileLoadingKeepsTheRunningLoad) {
    SceneRegistry::Register(TargetScene, "Target", [] { GameObject::Create("InTarget"); });
    SceneRegistry::Register(TargetScene + 1, "Other", [] { GameObject::Create("InOther"); });
    Engine engine;
    LoaderScene s = BuildLoaderScene(Languages::EN);
    s.loader->loadingScreen(TargetScene);
    engine.Frame();
    // There is just one English tip, so only an emptied text can show that the second call wrote
    // it again.
    s.tip->text.clear();
    s.loader->loadingScreen(TargetScene + 1);
    EXPECT_EQ(s.tip->text, "tip");
    // One frame of the three has run, so five more are enough for the load to finish with some to
    // spare.
    engine.RunFrames(5);
    EXPECT_EQ(engine.ActiveScene().buildIndex(), TargetScene);
    engine.LoadSceneAsync(TargetScene + 1);
    engine.RunFrames(5);
    EXPECT_EQ(engine.ActiveScene().buildIndex(), TargetScene + 1);
}

TEST(LoadingScreenBarSystem, TheSlideshowStepsOnceThroughItsPictures) {
    Engine engine;
    LoaderScene s = BuildLoaderScene(Languages::EN, 4);
    s.loader->gameObject().SetActive(true);  // its first showing starts the slideshow
    // Gives the index of the one active picture, or -1 when none or several are on: with pictures
    // 1 and 2 both on, count is 2 and the result is -1.
    auto shown = [&] {
        int on = -1, count = 0;
        for (int i = 0; i < 4; ++i)
            if (s.pictures[static_cast<std::size_t>(i)]->activeSelf()) on = i, ++count;
        return count == 1 ? on : -1;
    };
    engine.Frame();
    for (int picture = 0; picture < 4; ++picture) {
        EXPECT_EQ(shown(), picture);
        engine.RunSeconds(5.0);
    }
    // The loop has already run 20 s, five for each picture. Ten more would move a show that starts
    // over away from picture 3.
    engine.RunSeconds(10.0);
    EXPECT_EQ(shown(), 3);
}

TEST(LoadingScreenBarSystem, WithoutTheSlideshowThePicturesKeepTheirSceneState) {
    Engine engine;
    LoaderScene s = BuildLoaderScene(Languages::EN, 3, false);
    // One picture is off beforehand, so a loader that switched them all on or all off would be
    // noticed. Twelve seconds would cover two slideshow steps.
    s.pictures[1]->SetActive(false);
    s.loader->gameObject().SetActive(true);
    engine.RunSeconds(12.0);
    EXPECT_TRUE(s.pictures[0]->activeSelf());
    EXPECT_FALSE(s.pictures[1]->activeSelf());
    EXPECT_TRUE(s.pictures[2]->activeSelf());
}
