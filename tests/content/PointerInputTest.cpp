/*
 * Follows a finger from a window pixel to the control it presses. ScreenSpace turns pixels into
 * screen units and places the widgets, and PointerInput picks the control under the point and ties
 * it to the finger's number. That tie lasts from Down until Up or Cancel, so Move and Up go to the
 * control taken at Down, wherever the finger is by then. The Fingers tests lay out their own
 * widgets in an otherwise empty engine; the HudFingers tests use the city's real HUD.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

#include "app/window/PointerInput.h"
#include "app/window/ScreenSpace.h"
#include "app/window/ShownWidgets.h"
#include "content/ContentRegistry.h"
#include "core/GlobalVariables.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "player/PlayerBehaviour.h"
#include "support/CityVisit.h"
#include "support/CloudTestbed.h"
#include "ui/GameUIManager.h"

using namespace engine;

namespace {

TEST(ScreenSpace, TheScreenIs1080UnitsHighWithTheOriginBottomLeft) {
    // At 720 pixels high a pixel is 1080 / 720 = 1.5 units, so 1280 pixels across make 1920 units.
    const app::ScreenSpace space{1280, 720};
    EXPECT_FLOAT_EQ(space.Size().x, 1920.0f);
    EXPECT_FLOAT_EQ(space.Size().y, 1080.0f);
    // Pixels count downwards from the top and units upwards from the bottom: pixel (640, 360)
    // becomes (640 * 1.5, (720 - 360) * 1.5) = (960, 540).
    const struct {
        Vector2 pixel, screen;
    } cases[] = {
        {{0.0f, 720.0f}, {0.0f, 0.0f}},
        {{0.0f, 0.0f}, {0.0f, 1080.0f}},
        {{640.0f, 360.0f}, {960.0f, 540.0f}},
        {{1280.0f, 0.0f}, {1920.0f, 1080.0f}},
    };
    for (const auto& c : cases) {
        const Vector2 screen = space.FromPixels(c.pixel.x, c.pixel.y);
        EXPECT_NEAR(screen.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(screen.y, c.screen.y, 1e-3f);
        const Vector2 back = space.ToPixels(screen);
        EXPECT_NEAR(back.x, c.pixel.x, 1e-3f);
        EXPECT_NEAR(back.y, c.pixel.y, 1e-3f);
    }
    // A wider window is wider in units, not taller.
    EXPECT_FLOAT_EQ((app::ScreenSpace{2560, 1080}).Size().x, 2560.0f);
}

// An in-world widget stands where the main camera sees its object, sized in world units, and
// only while it lies between the camera's planes; it is never among the HUD's widgets.
TEST(ScreenSpace, AnInWorldWidgetStandsWhereTheMainCameraSeesItsObject) {
    Engine engine;
    GameObject& eye = GameObject::Create("Camera");
    Camera& camera = eye.AddComponent<Camera>();
    camera.isMain = true;
    camera.fieldOfView = 60.0f;
    camera.farClipPlane = 100.0f;
    Image& bar = GameObject::Create("Bar").AddComponent<Image>();
    bar.inWorld = true;
    bar.size = {1.0f, 0.5f};
    const app::ScreenSpace space{1920, 1080};
    // Half the 60 degree field of view gives 10 * tan(30°), about 5.77, so the 1080 units of
    // height span about 11.55 world units at this distance. One world unit is then about 93.5
    // screen units, and the bar measures about 93.5 by 46.8.
    const float halfHeight = 10.0f * std::tan(30.0f * 3.14159265f / 180.0f);  // at 10 units ahead
    const float unitsPerMetre = 1080.0f / (2.0f * halfHeight);

    // The camera stays at the origin looking along +z. The second and third objects stand exactly
    // on the top and left edges of the view and still count as seen; in the last three rows it is
    // depth alone that hides the bar.
    const struct {
        Vector3 at;
        bool seen;
        Vector2 centre;
    } cases[] = {
        {{0.0f, 0.0f, 10.0f}, true, {960.0f, 540.0f}},
        {{0.0f, halfHeight, 10.0f}, true, {960.0f, 1080.0f}},
        {{-halfHeight * 16.0f / 9.0f, 0.0f, 10.0f}, true, {0.0f, 540.0f}},
        {{0.0f, 0.0f, -5.0f}, false, {}},
        {{0.0f, 0.0f, 0.1f}, false, {}},   // nearer than the near plane
        {{0.0f, 0.0f, 150.0f}, false, {}},  // beyond the far plane
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y << ", " << c.at.z);
        bar.transform().SetPosition(c.at);
        const auto rect = space.WorldRect(bar);
        ASSERT_EQ(rect.has_value(), c.seen);
        if (!rect) continue;
        EXPECT_NEAR((rect->min.x + rect->max.x) / 2.0f, c.centre.x, 0.05f);
        EXPECT_NEAR((rect->min.y + rect->max.y) / 2.0f, c.centre.y, 0.05f);
        // One size fits all the seen cases because they share the depth of 10; a bar further away
        // would come out smaller.
        EXPECT_NEAR(rect->max.x - rect->min.x, unitsPerMetre, 0.05f);
        EXPECT_NEAR(rect->max.y - rect->min.y, unitsPerMetre * 0.5f, 0.05f);
    }
    EXPECT_TRUE(app::ShownWidgets::InDrawOrder().empty());
    EXPECT_EQ(app::ShownWidgets::InWorld(), std::vector<Graphic*>{&bar});
    eye.SetActive(false);  // no main camera: out of sight
    EXPECT_FALSE(space.WorldRect(bar).has_value());
}

class Fingers : public ::testing::Test {
protected:
    Engine engine;
    app::ScreenSpace space{1920, 1080};  // one pixel per unit
    app::PointerInput pointers;

    // Makes an object with one widget centred on the anchor, which is given as a share of the
    // screen, while the size is in units. Among widgets in the same place, the one created later
    // lies on top, so the order of calls in a test matters.
    template <class T>
    T& Widget(const char* name, Vector2 anchor, Vector2 size, Transform* parent = nullptr) {
        T& widget = GameObject::Create(name, parent).AddComponent<T>();
        widget.anchor = anchor;
        widget.size = size;
        return widget;
    }
    // Turns an anchor into the screen point of that widget's centre: {0.5, 0.5} gives {960, 540}.
    // The factors repeat the size of space above and have to change with it.
    static Vector2 At(Vector2 anchor) { return {anchor.x * 1920.0f, anchor.y * 1080.0f}; }
};

TEST_F(Fingers, TheTopmostShownControlUnderTheFingerTakesIt) {
    Button& below = Widget<Button>("Below", {0.5f, 0.5f}, {200.0f, 100.0f});
    Button& above = Widget<Button>("Above", {0.5f, 0.5f}, {100.0f, 50.0f});
    // A picture over the buttons (a cool-down dial) lets the finger through.
    Widget<Image>("Dial", {0.5f, 0.5f}, {400.0f, 400.0f});
    int belowClicks = 0, aboveClicks = 0;
    below.onClick.AddListener([&] { ++belowClicks; });
    above.onClick.AddListener([&] { ++aboveClicks; });

    pointers.Down(0, At({0.5f, 0.5f}), space);
    EXPECT_TRUE(above.IsPressed());
    EXPECT_FALSE(below.IsPressed());
    pointers.Up(0, At({0.5f, 0.5f}), space);
    EXPECT_EQ(aboveClicks, 1);

    // Outside the smaller button, the larger one below it is reached.
    pointers.Down(0, At({0.5f, 0.5f}) + Vector2{80.0f, 0.0f}, space);
    pointers.Up(0, At({0.5f, 0.5f}) + Vector2{80.0f, 0.0f}, space);
    // The finger was 80 units right of the centre: outside the upper button, which reaches 50, and
    // inside the lower one, which reaches 100.
    EXPECT_EQ(belowClicks, 1);

    // Switched off or not interactable, the top button is passed over.
    above.interactable = false;
    pointers.Down(0, At({0.5f, 0.5f}), space);
    pointers.Up(0, At({0.5f, 0.5f}), space);
    // Made interactable again before it is switched off, so that the next tap is turned away for
    // that reason alone.
    above.interactable = true;
    above.gameObject().SetActive(false);
    pointers.Down(0, At({0.5f, 0.5f}), space);
    pointers.Up(0, At({0.5f, 0.5f}), space);
    EXPECT_EQ(aboveClicks, 1);
    // One tap beside the upper button, one while it wasn't interactable and one while it was
    // switched off.
    EXPECT_EQ(belowClicks, 3);

    // Nothing under the finger: nothing happens.
    pointers.Down(0, {10.0f, 10.0f}, space);
    EXPECT_FALSE(pointers.IsHeld(0));
}

TEST_F(Fingers, APanelRestingInItsHiddenStateShowsNoControls) {
    GameObject& panel = GameObject::Create("Panel");
    Animator& animator = panel.AddComponent<Animator>();
    animator.SetController(AnimatorController::Load("Animators/MessagePanel"));
    // Created before the panel's button and in the same place, so it can only be reached while the
    // panel's button doesn't count.
    Button& covered = Widget<Button>("Covered", {0.5f, 0.5f}, {200.0f, 100.0f});
    Button& onPanel = Widget<Button>("OnPanel", {0.5f, 0.5f}, {200.0f, 100.0f}, &panel.transform());
    engine.RunFrames(2);
    ASSERT_EQ(animator.CurrentStateName(), "Hidden");

    // The panel and its button are still active objects here; it is the animator's resting state
    // that takes the button out of reach.
    EXPECT_EQ(app::PointerInput::ControlAt(At({0.5f, 0.5f}), space), &covered);
    animator.SetTrigger("Enter");
    engine.RunFrames(30);
    ASSERT_EQ(animator.CurrentStateName(), "Shown");
    EXPECT_EQ(app::PointerInput::ControlAt(At({0.5f, 0.5f}), space), &onPanel);
}

TEST_F(Fingers, TwoFingersDriveTwoJoysticksApart) {
    Joystick& move = Widget<Joystick>("Move", {0.25f, 0.3f}, {400.0f, 400.0f});
    Joystick& turn = Widget<Joystick>("Turn", {0.75f, 0.3f}, {400.0f, 400.0f});
    move.radius = turn.radius = 80.0f;
    // Deliberately off the joystick's middle, so that a stick centred on its widget would fail the
    // checks on the press position.
    const Vector2 left = At({0.25f, 0.3f}) + Vector2{-50.0f, 20.0f};
    const Vector2 right = At({0.75f, 0.3f});

    pointers.Down(0, left, space);
    pointers.Down(1, right, space);
    // A third finger landing on a held joystick reaches nothing.
    pointers.Down(2, left, space);
    EXPECT_FALSE(pointers.IsHeld(2));
    // The joystick floats: it is centred where its finger went down.
    EXPECT_NEAR(move.PressPosition().x, left.x, 1e-3f);
    EXPECT_NEAR(move.PressPosition().y, left.y, 1e-3f);

    pointers.Move(0, left + Vector2{0.0f, 80.0f}, space);
    pointers.Move(1, right + Vector2{-40.0f, 0.0f}, space);
    // The direction is the way from the press point divided by the radius: 80 up of 80 gives 1,
    // and 40 to the left of 80 gives -0.5.
    EXPECT_NEAR(move.Direction().x, 0.0f, 1e-4f);
    EXPECT_NEAR(move.Direction().y, 1.0f, 1e-4f);
    EXPECT_NEAR(turn.Direction().x, -0.5f, 1e-4f);

    pointers.Up(1, right, space);
    EXPECT_FALSE(turn.IsPressed());
    EXPECT_TRUE(move.IsPressed());
    EXPECT_NEAR(move.Direction().y, 1.0f, 1e-4f);
    // Finger 0 is still down at this point; Cancel lets go of it without an Up.
    pointers.Cancel();
    EXPECT_FALSE(move.IsPressed());
}

TEST_F(Fingers, SlidersFollowTheFingerAndDropdownsStepThroughTheirOptions) {
    Slider& slider = Widget<Slider>("Volume", {0.5f, 0.8f}, {400.0f, 40.0f});
    slider.minValue = 0.0f;
    slider.maxValue = 10.0f;
    const Vector2 track = At({0.5f, 0.8f});
    // The track is 400 wide and begins 200 left of its centre, so 100 left of centre is a quarter
    // of the way along: 2.5 of 10.
    pointers.Down(0, track + Vector2{-100.0f, 0.0f}, space);
    EXPECT_FLOAT_EQ(slider.value(), 2.5f);
    pointers.Move(0, track + Vector2{500.0f, 0.0f}, space);  // past the end: clamped
    EXPECT_FLOAT_EQ(slider.value(), 10.0f);
    pointers.Up(0, track, space);
    // Up carries a position as well, and the slider takes it: lifting at the centre sets 5,
    // although the last move had left it at 10.
    EXPECT_FLOAT_EQ(slider.value(), 5.0f);

    Dropdown& list = Widget<Dropdown>("Resolution", {0.5f, 0.2f}, {300.0f, 60.0f});
    list.options = {{"A", nullptr}, {"B", nullptr}, {"C", nullptr}};
    int changes = 0;
    list.onValueChanged.AddListener([&](int) { ++changes; });
    // Each tap moves on by one entry and wraps after the last: 0 to 1, 1 to 2, and 2 back to 0.
    for (int expected : {1, 2, 0}) {
        pointers.Down(0, At({0.5f, 0.2f}), space);
        pointers.Up(0, At({0.5f, 0.2f}), space);
        EXPECT_EQ(list.value(), expected);
    }
    EXPECT_EQ(changes, 3);
}

TEST_F(Fingers, EscapePressesTheShownPauseButtonOnly) {
    Button& pause = Widget<Button>("PauseButton", {0.9f, 0.9f}, {100.0f, 60.0f});
    int clicks = 0;
    pause.onClick.AddListener([&] { ++clicks; });
    // No finger is involved: the call is static and asks only whether the button is within reach
    // in this screen space.
    EXPECT_TRUE(app::PointerInput::PressPause(space));
    // Not through an overlay above it (the loading screen of a restart).
    Image& overlay = Widget<Image>("Loading", {0.5f, 0.5f}, {1920.0f, 1080.0f});
    // An image normally lets fingers through, as the dial does in the first test of this fixture;
    // this flag makes it stop them.
    overlay.blocksFingers = true;
    EXPECT_FALSE(app::PointerInput::PressPause(space));
    // The overlay goes first, so that the refusal below can only come from the button being
    // switched off.
    overlay.gameObject().SetActive(false);
    pause.gameObject().SetActive(false);
    EXPECT_FALSE(app::PointerInput::PressPause(space));
    EXPECT_EQ(clicks, 1);
}

// The city's HUD under fingers as the window hands them over, without a window.
class HudFingers : public ::testing::Test {
protected:
    // Built in this order and destroyed in reverse: the log captures from before the engine
    // starts, and the testbed goes before the engine it refers to.
    LogCapture log;
    Engine engine;
    testing_support::CloudTestbed cloud{engine};
    // A unit is not a pixel here, one pixel being 1.5 units, so a mix-up of the two would move the
    // fingers off their widgets.
    const app::ScreenSpace space{1280, 720};
    app::PointerInput pointers;

    void SetUp() override { ASSERT_NO_FATAL_FAILURE(testing_support::EnterCity(engine)); }
    // Throws instead of returning null, so a test ends with the widget's name in the message. An
    // object that can't be found and one without a T fail alike.
    template <class T = Graphic>
    T& Widget(const char* name) const {
        GameObject* object = GameObject::Find(name);
        T* widget = object ? object->GetComponent<T>() : nullptr;
        if (!widget) throw std::runtime_error(std::string("no shown widget ") + name);
        return *widget;
    }
    Vector2 CentreOf(const char* name) const {
        const app::ScreenSpace::Rect rect = space.WidgetRect(Widget(name));
        return {(rect.min.x + rect.max.x) / 2.0f, (rect.min.y + rect.max.y) / 2.0f};
    }
    // The centre is looked up again for the Up, so the widget must still be there after the Down,
    // or Widget throws.
    void Tap(const char* name) {
        pointers.Down(0, CentreOf(name), space);
        pointers.Up(0, CentreOf(name), space);
    }
    // Both must hold: the menu is up and time stands still.
    static bool Paused() { return GameUIManager::Instance()->pauseMenu->activeSelf() && Time::TimeScale() == 0.0f; }
};

TEST_F(HudFingers, AFingerThatSlidesOffOrIsLostClicksNothing) {
    ASSERT_TRUE(testing_support::Tap("PauseButton"));
    ASSERT_TRUE(Paused());
    Button& leave = Widget<Button>("PauseMenuButton");
    int clicks = 0;
    leave.onClick.AddListener([&] { ++clicks; });
    const Vector2 on = CentreOf("PauseMenuButton");
    const Vector2 off = on + Vector2{500.0f, 0.0f};  // beside it, still on the pause menu
    const struct {
        const char* how;
        std::function<void()> release;
    } cases[] = {
        {"slid off before lifting", [&] {
             pointers.Move(0, off, space);
             pointers.Up(0, off, space);
         }},
        {"the window lost focus", [&] { pointers.Cancel(); }},
    };
    // Both ways of losing the finger use the same button without a reset, so the second also shows
    // that the first left nothing pressed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        pointers.Down(0, on, space);
        ASSERT_TRUE(leave.IsPressed());
        c.release();
        EXPECT_FALSE(leave.IsPressed());
        EXPECT_FALSE(pointers.IsHeld(0));
        EXPECT_EQ(clicks, 0);
    }
    // Half a second for the button's action to show itself, had either release counted as a click;
    // the city must still be there and paused.
    engine.RunFrames(30);
    EXPECT_EQ(engine.ActiveScene().buildIndex(), content::CityScene);
    EXPECT_TRUE(Paused());

    // Back on the button before lifting, the finger clicks it.
    pointers.Down(0, on, space);
    pointers.Move(0, off, space);
    pointers.Up(0, on, space);
    // What counts is where the finger lifts, not where it has been in between.
    EXPECT_EQ(clicks, 1);
}

TEST_F(HudFingers, ALostFingerStillEndsTheSprintItHeld) {
    pointers.Down(0, CentreOf("SprintButton"), space);
    ASSERT_TRUE(PlayerBehaviour::Instance()->DoSprint());
    // The sprint lasts as long as its button is held, so Cancel has to release the button even
    // though it must not click it. Otherwise the player would run on after the window lost its
    // focus.
    pointers.Cancel();
    EXPECT_FALSE(PlayerBehaviour::Instance()->DoSprint());
}

TEST_F(HudFingers, ThePauseMenuKeepsFingersOffTheControlsBeneathIt) {
    const char* beneath[] = {"AttackButton", "JumpButton", "MoveJoystick", "RotateJoystick"};
    // Each control must be reachable before the pause; without this, finding nothing under the
    // menu later would prove nothing.
    for (const char* name : beneath)
        ASSERT_EQ(app::PointerInput::ControlAt(CentreOf(name), space), &Widget(name)) << name << " is out of reach";
    int attacks = 0;
    Widget<Button>("AttackButton").onClick.AddListener([&] { ++attacks; });

    Tap("PauseButton");
    ASSERT_TRUE(Paused());
    for (const char* name : beneath) {
        pointers.Down(0, CentreOf(name), space);
        EXPECT_FALSE(pointers.IsHeld(0)) << name << " took a finger under the pause menu";
        pointers.Up(0, CentreOf(name), space);
    }
    // On a window wider than 16:9 the menu still covers the controls at the sides.
    const app::ScreenSpace wide{2560, 1080};
    // At 2560 units wide, a menu limited to 1920 would leave 320 free on either side, where
    // controls anchored near the edges could be touched.
    for (const char* name : beneath) {
        // Worked out here because CentreOf is tied to the 1280x720 space, and the widgets stand
        // elsewhere on the wider one.
        const app::ScreenSpace::Rect rect = wide.WidgetRect(Widget(name));
        const Vector2 centre{(rect.min.x + rect.max.x) / 2.0f, (rect.min.y + rect.max.y) / 2.0f};
        EXPECT_EQ(app::PointerInput::ControlAt(centre, wide), nullptr) << name << " beside the pause menu";
    }
    EXPECT_EQ(attacks, 0);
    EXPECT_FALSE(Widget<Joystick>("MoveJoystick").IsPressed());

    // The menu's own buttons lie above its panel and take the finger.
    Tap("ResumeButton");
    EXPECT_FALSE(Paused());
    Tap("AttackButton");
    // The same listener now counts a tap, so the zero above came from the menu and not from a
    // listener that never fires.
    EXPECT_EQ(attacks, 1);
}

} // namespace
