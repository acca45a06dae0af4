/*
 * Checks a slider whose value is held between two limits and can be rounded to whole numbers. The
 * input is fitted to the range before it is compared with the current value, so the change event
 * reports fitted values and skips repeats. The limits are plain fields that may change later, and
 * the value then reads as fitted to the new ones. A drag gives a fraction of the track.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Slider.h"

using namespace engine;

namespace {

struct SliderScene {
    GameObject& object = GameObject::Create("slider");
    Slider& slider = object.AddComponent<Slider>();
    std::vector<float> changes;

    SliderScene() {
        slider.onValueChanged.AddListener([this](float value) { changes.push_back(value); });
    }
};

} // namespace

TEST(Slider, SetValueClampsToTheRangeAndNotifiesOnlyRealChanges) {
    Engine engine;
    SliderScene scene;
    scene.slider.minValue = 0.5f;
    scene.slider.maxValue = 6.0f;
    EXPECT_EQ(scene.slider.value(), 0.5f);  // a fresh value sits at the range's start
    // 9 and 7 both clamp to 6, so the second raises nothing, and NaN falls to the minimum that -1
    // has already set. Seven inputs leave four changes.
    const struct {
        float given, kept;
    } cases[] = {{2.9f, 2.9f}, {2.9f, 2.9f}, {9.0f, 6.0f}, {7.0f, 6.0f}, {-1.0f, 0.5f}, {NAN, 0.5f}, {6.0f, 6.0f}};
    for (auto [given, kept] : cases) {
        scene.slider.SetValue(given);
        EXPECT_EQ(scene.slider.value(), kept) << given;
    }
    EXPECT_EQ(scene.changes, (std::vector<float>{2.9f, 6.0f, 0.5f, 6.0f}));
}

TEST(Slider, WholeNumbersRoundToTheNearestAndStayInsideTheRange) {
    Engine engine;
    SliderScene scene;
    scene.slider.minValue = 0.0f;
    scene.slider.maxValue = 10.5f;
    scene.slider.wholeNumbers = true;
    // Halves go to the even neighbour: 2.5 to 2 and 3.5 to 4. 10.7 is clamped to 10.5 first and
    // then rounds to 10; rounding first would give 11, which clamps to 10.5 and is not whole.
    const struct {
        float given, kept;
    } cases[] = {{3.4f, 3.0f}, {3.6f, 4.0f}, {2.5f, 2.0f}, {3.5f, 4.0f}, {-0.4f, 0.0f}, {10.4f, 10.0f}, {10.7f, 10.0f}};
    for (auto [given, kept] : cases) {
        scene.slider.SetValueWithoutNotify(given);
        EXPECT_EQ(scene.slider.value(), kept) << given;
    }
    EXPECT_TRUE(scene.changes.empty());

    // No whole number lies between 0.1 and 0.3, so the clamped 0.3 itself is kept. Rounding it to
    // 0 and clamping again would give 0.1.
    scene.slider.minValue = 0.1f;
    scene.slider.maxValue = 0.3f;
    scene.slider.SetValueWithoutNotify(1.0f);
    EXPECT_EQ(scene.slider.value(), 0.3f);

    // Changing the range later refits the value it reads.
    scene.slider.minValue = 0.0f;
    scene.slider.maxValue = 10.0f;
    scene.slider.SetValueWithoutNotify(8.0f);
    scene.slider.maxValue = 5.0f;
    EXPECT_EQ(scene.slider.value(), 5.0f);
    // The comparison is made with the refitted 5, not with the 8 set earlier, so this is no
    // change.
    scene.slider.SetValue(5.0f);
    EXPECT_TRUE(scene.changes.empty());  // already there
}

TEST(Slider, DragMovesAlongTheTrackOnlyWhenInteractableEnabledAndShown) {
    Engine engine;
    SliderScene scene;
    scene.slider.minValue = 10.0f;
    scene.slider.maxValue = 20.0f;
    // 10 + 0.25 * (20 - 10) = 12.5. The later 1.7 counts as the end of the track.
    EXPECT_TRUE(scene.slider.Drag(0.25f));
    EXPECT_FLOAT_EQ(scene.slider.value(), 12.5f);
    EXPECT_FLOAT_EQ(scene.slider.normalizedValue(), 0.25f);
    EXPECT_TRUE(scene.slider.Drag(1.7f));
    EXPECT_EQ(scene.slider.value(), 20.0f);

    scene.slider.interactable = false;
    EXPECT_FALSE(scene.slider.Drag(0.0f));
    scene.slider.interactable = true;
    scene.slider.SetEnabled(false);
    EXPECT_FALSE(scene.slider.Drag(0.0f));
    scene.slider.SetEnabled(true);
    scene.object.SetActive(false);
    EXPECT_FALSE(scene.slider.Drag(0.0f));
    scene.object.SetActive(true);
    EXPECT_EQ(scene.slider.value(), 20.0f);
    // Only the two accepted drags are recorded.
    EXPECT_EQ(scene.changes.size(), 2u);
}
