/*
 * Checks a dropdown's chosen index, its caption and its events, first with the list closed and
 * then with it open. The index is clamped to the options, the caption shows the chosen option's
 * text, and the change event fires only when the clamped index differs from the one held. In the
 * open list the scrollbar decides which rows are shown, and a press on an item's button chooses
 * its entry and closes the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/SelectionService.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Build it only while an Engine is alive, because its members create objects as they initialise.
// The listener captures this, so a scene must not be copied or moved and has to outlive the
// changes it records.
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
    // The first 1 is a change and the second is not; 7 clamps to 2, -3 clamps to 0, and 2 is a
    // change again. Five calls therefore leave four entries: 1, 2, 0, 2.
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
    // The silent setter clamps like the other one: 5 becomes the last index, 2.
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

    // With no options left, a refresh blanks the caption, and setting 2 has no index to clamp to,
    // so the value falls to 0.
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
    // Each switch is turned off alone and back on before the next, so every refusal has a single
    // cause. Refused choices leave no trace in the recorded changes.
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

// The open list: one item per entry named after it, stacked below a window of `visibleItems`
// rows that the scrollbar moves; opening raises its event and selects the chosen entry's item.
TEST(Dropdown, TheOpenListNamesItsItemsAndFollowsItsScrollbar) {
    Engine engine;
    // The selection is read through Current() further down, so a service has to exist before the
    // list opens.
    GameObject::Create("EventSystem").AddComponent<SelectionService>();
    DropdownScene scene;
    scene.dropdown.options = {{"A", nullptr}, {"B", nullptr}, {"C", nullptr}, {"D", nullptr}};
    // Two of the four rows fit. A scrollbar value of 1 shows items 0 and 1, and a value of 0 shows
    // items 2 and 3.
    scene.dropdown.visibleItems = 2;
    scene.dropdown.SetValueWithoutNotify(2);
    GameObject& barObject = GameObject::Create("Bar", &scene.object.transform());
    Scrollbar& bar = barObject.AddComponent<Scrollbar>();
    bar.SetValueWithoutNotify(1.0f);
    // Starts hidden so that the checks can see Show() bring the bar up and closing take it down
    // again.
    barObject.SetActive(false);
    scene.dropdown.scrollbar = Ref<Scrollbar>(bar);
    std::vector<std::string> journal;
    scene.dropdown.onShow.AddListener([&] { journal.push_back("show"); });
    scene.dropdown.onItemSelect.AddListener([&](GameObject& item) { journal.push_back(item.name()); });

    ASSERT_TRUE(scene.dropdown.Show());
    EXPECT_FALSE(scene.dropdown.Show());  // open already
    // The show event comes before the item is selected. An item's name joins its index and its
    // text, as in "Item 2: C".
    EXPECT_EQ(journal, (std::vector<std::string>{"show", "Item 2: C"}));
    EXPECT_EQ(SelectionService::Current()->currentSelectedGameObject(), scene.dropdown.Item(2));
    EXPECT_TRUE(barObject.activeSelf());
    const float row = scene.dropdown.size.y;
    auto shownAt = [&](int index) {
        GameObject* item = scene.dropdown.Item(index);
        // Gives 0 for a missing or hidden item. Shown rows sit at -row and -2 * row, so with a
        // nonzero row height the two results cannot be confused.
        return item && item->activeSelf() ? item->GetComponent<Button>()->anchoredPosition.y : 0.0f;
    };
    EXPECT_FLOAT_EQ(shownAt(0), -row);
    EXPECT_FLOAT_EQ(shownAt(1), -2.0f * row);
    // The chosen item is selected although it lies outside the window: opening does not scroll to
    // it.
    EXPECT_FALSE(scene.dropdown.Item(2)->activeSelf());
    // The window moves down by two rows, so item 2 takes the first slot at -row and item 3 the
    // second at -2 * row.
    bar.SetValue(0.0f);  // the bottom of the list
    EXPECT_FALSE(scene.dropdown.Item(0)->activeSelf());
    EXPECT_FLOAT_EQ(shownAt(2), -row);
    EXPECT_FLOAT_EQ(shownAt(3), -2.0f * row);

    // A click on an item chooses its entry and closes the list.
    ASSERT_TRUE(scene.dropdown.Item(3)->GetComponent<Button>()->Press());
    EXPECT_EQ(journal.back(), "Item 3: D");
    EXPECT_EQ(scene.dropdown.value(), 3);
    EXPECT_EQ(scene.changes, std::vector<int>{3});
    EXPECT_FALSE(scene.dropdown.IsExpanded());
    EXPECT_FALSE(barObject.activeSelf());
    EXPECT_EQ(scene.dropdown.Item(0), nullptr);
    // Item() gives null as soon as the list closes, but the hierarchy is searched for the list
    // object only after a frame has run.
    engine.Frame();
    EXPECT_EQ(scene.object.transform().Find("Dropdown List"), nullptr);

    // Not while it cannot be used; switching it off closes the list.
    scene.dropdown.interactable = false;
    EXPECT_FALSE(scene.dropdown.Show());
    scene.dropdown.interactable = true;
    ASSERT_TRUE(scene.dropdown.Show());
    scene.object.SetActive(false);
    EXPECT_FALSE(scene.dropdown.IsExpanded());
}
