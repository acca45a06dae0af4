#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

struct DropdownScene {
    GameObject& object = GameObject::Create("dropdown");
    Dropdown& dropdown = object.AddComponent<Dropdown>();
    Text& caption = GameObject::Create("caption").AddComponent<Text>();
    std::vector<int> changes;

    DropdownScene() {
        dropdown.options = {{"Low", nullptr}, {"Mid", nullptr}, {"High", nullptr}};
        dropdown.captionText = caption;
        dropdown.onValueChanged.AddListener([this](int value) { changes.push_back(value); });
    }
};

} // namespace

TEST(Dropdown, SetValueClampsToTheOptionsAndNotifiesOnlyRealChanges) {
    Engine engine;
    DropdownScene scene;
    const struct {
        int given;
        int kept;
    } cases[] = {{1, 1}, {1, 1}, {7, 2}, {-3, 0}, {2, 2}};
    for (auto [given, kept] : cases) {
        scene.dropdown.SetValue(given);
        EXPECT_EQ(scene.dropdown.value(), kept) << given;
        EXPECT_EQ(scene.caption.text, scene.dropdown.options[static_cast<std::size_t>(kept)].text) << given;
    }
    EXPECT_EQ(scene.changes, (std::vector<int>{1, 2, 0, 2}));
}

TEST(Dropdown, SetValueWithoutNotifyMovesAndShowsButRaisesNothing) {
    Engine engine;
    DropdownScene scene;
    scene.dropdown.SetValueWithoutNotify(5);
    EXPECT_EQ(scene.dropdown.value(), 2);
    EXPECT_EQ(scene.caption.text, "High");
    EXPECT_TRUE(scene.changes.empty());
}

TEST(Dropdown, RefreshShowsTheRelabelledOptionAndNothingWhenTheOptionIsGone) {
    Engine engine;
    DropdownScene scene;
    scene.dropdown.SetValue(1);
    scene.dropdown.options[1].text = "Medio";
    EXPECT_EQ(scene.caption.text, "Mid");  // a relabel shows only after a refresh
    scene.dropdown.RefreshShownValue();
    EXPECT_EQ(scene.caption.text, "Medio");

    scene.dropdown.options.clear();
    scene.dropdown.RefreshShownValue();
    EXPECT_EQ(scene.caption.text, "");
    scene.dropdown.SetValue(2);
    EXPECT_EQ(scene.dropdown.value(), 0);

    scene.dropdown.captionText = nullptr;
    scene.dropdown.RefreshShownValue();  // no caption to write: nothing happens
    EXPECT_EQ(scene.caption.text, "");
}

TEST(Dropdown, AFingerChoosesOnlyWhenInteractableEnabledAndShown) {
    Engine engine;
    DropdownScene scene;
    EXPECT_TRUE(scene.dropdown.Choose(1));
    scene.dropdown.interactable = false;
    EXPECT_FALSE(scene.dropdown.Choose(2));
    scene.dropdown.interactable = true;
    scene.dropdown.SetEnabled(false);
    EXPECT_FALSE(scene.dropdown.Choose(2));
    scene.dropdown.SetEnabled(true);
    scene.object.SetActive(false);
    EXPECT_FALSE(scene.dropdown.Choose(2));
    scene.object.SetActive(true);
    EXPECT_TRUE(scene.dropdown.Choose(2));
    EXPECT_EQ(scene.changes, (std::vector<int>{1, 2}));
    EXPECT_EQ(scene.caption.text, "High");
}
