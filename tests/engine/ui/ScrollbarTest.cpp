/*
 * Feeds the same inputs to a scrollbar's value and to its handle size, both of which are held
 * within 0 to 1, and checks that the change event carries the kept value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Scrollbar.h"

using namespace engine;

TEST(Scrollbar, ValueAndHandleSizeAreClampedAndOnlyRealChangesNotify) {
    Engine engine;
    auto& scrollbar = GameObject::Create("scrollbar").AddComponent<Scrollbar>();
    std::vector<float> changes;
    scrollbar.onValueChanged.AddListener([&](float value) { changes.push_back(value); });

    // The second 0.4 repeats, and NaN becomes 0 when 0 is already held, so six inputs raise four
    // changes.
    const struct {
        float given, kept;
    } cases[] = {{0.4f, 0.4f}, {0.4f, 0.4f}, {1.3f, 1.0f}, {-2.0f, 0.0f}, {NAN, 0.0f}, {1.0f, 1.0f}};
    for (auto [given, kept] : cases) {
        scrollbar.SetValue(given);
        EXPECT_EQ(scrollbar.value(), kept) << given;
    }
    EXPECT_EQ(changes, (std::vector<float>{0.4f, 1.0f, 0.0f, 1.0f}));
    scrollbar.SetValueWithoutNotify(0.25f);
    EXPECT_EQ(scrollbar.value(), 0.25f);
    EXPECT_EQ(changes.size(), 4u);

    for (auto [given, kept] : cases) {
        scrollbar.SetHandleSize(given);
        EXPECT_EQ(scrollbar.handleSize(), kept) << given;
    }
}
