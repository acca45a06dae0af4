/*
 * Checks that an image's fill amount stays within 0 to 1 and that a button counts clicks only
 * while it is usable.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

TEST(Image, FillIsClampedToZeroOne) {
    Engine engine;
    auto& image = GameObject::Create("bar").AddComponent<Image>();
    // NaN has to end as 0. A plain clamp would let it through, because its comparisons with both
    // bounds are false.
    const std::pair<float, float> cases[] = {{0.5f, 0.5f}, {-0.2f, 0.0f}, {1.7f, 1.0f}, {NAN, 0.0f}, {1.0f, 1.0f}};
    for (auto [given, kept] : cases) {
        image.SetFillAmount(given);
        EXPECT_EQ(image.fillAmount(), kept) << given;
    }
}

TEST(Button, APressClicksOnlyWhenInteractableEnabledAndShown) {
    Engine engine;
    GameObject& o = GameObject::Create("button");
    auto& button = o.AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });

    EXPECT_TRUE(button.Press());
    // Each of the three switches blocks a press by itself, so five presses give two clicks.
    button.interactable = false;
    EXPECT_FALSE(button.Press());
    button.interactable = true;
    button.SetEnabled(false);
    EXPECT_FALSE(button.Press());
    button.SetEnabled(true);
    o.SetActive(false);
    EXPECT_FALSE(button.Press());
    o.SetActive(true);
    EXPECT_TRUE(button.Press());
    EXPECT_EQ(clicks, 2);
}

