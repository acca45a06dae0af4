/*
 * Drives a button through holds, taps and releases, checking the returned flags and the order of
 * the events. The fixture's listeners append one letter per event to a shared string, so each
 * comparison covers the whole history since the test began. A click follows the up event only when
 * the release lands on a button that is still usable.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace {

// A button whose events write one letter each: d(own), u(p), c(lick).
class ButtonPress : public ::testing::Test {
protected:
    // Members initialise in declaration order, so the engine exists before the object is created,
    // and the object before its button.
    Engine engine;
    GameObject& object = GameObject::Create("button");
    Button& button = object.AddComponent<Button>();
    std::string events;

    void SetUp() override {
        button.onPointerDown.AddListener([this] { events += 'd'; });
        button.onPointerUp.AddListener([this] { events += 'u'; });
        button.onClick.AddListener([this] { events += 'c'; });
    }
};

} // namespace

TEST_F(ButtonPress, AHoldRaisesDownThenUpAndClickOnRelease) {
    EXPECT_TRUE(button.PointerDown());
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(events, "d");
    EXPECT_FALSE(button.PointerDown());  // already held
    EXPECT_TRUE(button.PointerUp());
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(events, "duc");
    EXPECT_FALSE(button.PointerUp());  // nothing holds it any more
    EXPECT_EQ(events, "duc");
}

TEST_F(ButtonPress, ATapIsAWholePressAndLeavesAHoldingFingerAlone) {
    EXPECT_TRUE(button.Press());
    EXPECT_EQ(events, "duc");
    EXPECT_FALSE(button.IsPressed());

    // A tap during a hold raises its own full set and leaves the hold in place. The string grows
    // as duc for the first tap, d for the hold, duc for the second tap and uc for the release.
    ASSERT_TRUE(button.PointerDown());
    EXPECT_TRUE(button.Press());
    EXPECT_TRUE(button.IsPressed());
    EXPECT_TRUE(button.PointerUp());
    EXPECT_EQ(events, "ducdducuc");
}

TEST_F(ButtonPress, AnInertDisabledOrHiddenButtonTakesNoPress) {
    struct Case {
        const char* name;
        // Passing true applies the state and false undoes it, so each case starts from a usable
        // button.
        void (*apply)(GameObject&, Button&, bool off);
    };
    const Case cases[] = {
        {"inert", [](GameObject&, Button& b, bool off) { b.interactable = !off; }},
        {"disabled", [](GameObject&, Button& b, bool off) { b.SetEnabled(!off); }},
        {"hidden", [](GameObject& o, Button&, bool off) { o.SetActive(!off); }},
    };
    for (const Case& c : cases) {
        c.apply(object, button, true);
        EXPECT_FALSE(button.PointerDown()) << c.name;
        EXPECT_FALSE(button.Press()) << c.name;
        EXPECT_FALSE(button.IsPressed()) << c.name;
        c.apply(object, button, false);
        // Checked after the button is usable again: a refused press is not delivered late.
        EXPECT_EQ(events, "") << c.name;
    }
    EXPECT_TRUE(button.Press());
    EXPECT_EQ(events, "duc");
}

TEST_F(ButtonPress, SwitchingOffDuringAHoldDropsThePressSilently) {
    ASSERT_TRUE(button.PointerDown());
    // Hiding clears the pressed state without an up event, so the finger's later release finds
    // nothing to end.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_FALSE(button.IsPressed());
    EXPECT_FALSE(button.PointerUp());
    EXPECT_EQ(events, "d");
    EXPECT_TRUE(button.PointerDown());  // a new finger may press again
    EXPECT_EQ(events, "dd");
}

TEST_F(ButtonPress, AReleaseOfAButtonMadeInertRaisesUpWithoutAClick) {
    ASSERT_TRUE(button.PointerDown());
    // Being inert blocks the click but not the release; otherwise the button would stay pressed.
    button.interactable = false;
    EXPECT_TRUE(button.PointerUp());
    EXPECT_EQ(events, "du");

    // A release listener that hides the button also stops the click.
    button.interactable = true;
    // This listener runs after the fixture's, so the u is written before the object is hidden.
    // Whether to click is decided after the up listeners have run.
    button.onPointerUp.AddListener([this] { object.SetActive(false); });
    ASSERT_TRUE(button.PointerDown());
    EXPECT_TRUE(button.PointerUp());
    EXPECT_EQ(events, "dudu");
}

TEST_F(ButtonPress, AReleaseAwayFromTheButtonRaisesUpWithoutAClick) {
    ASSERT_TRUE(button.PointerDown());
    EXPECT_TRUE(button.PointerUp(false));
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(events, "du");
    EXPECT_FALSE(button.PointerUp(false));  // nothing holds it any more
    EXPECT_TRUE(button.PointerDown());      // a new finger may press again
    EXPECT_TRUE(button.PointerUp(true));
    EXPECT_EQ(events, "duduc");
}
