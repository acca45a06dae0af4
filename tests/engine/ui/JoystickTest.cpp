/*
 * Checks a joystick that centres on the point where the finger goes down and reads the drag as a
 * vector no longer than 1. PointerDown fixes the centre, Drag moves the finger, and the direction
 * is worked out from the two and the radius. Releasing, disabling or hiding brings the reading
 * back to zero, and a drag without a press is refused.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Joystick.h"

using namespace engine;

namespace {

struct JoystickScene {
    GameObject& object = GameObject::Create("joystick");
    Joystick& joystick = object.AddComponent<Joystick>();
};

// Compares each axis within 1e-5, since dividing by the radius and scaling to unit length both
// round.
void ExpectNear(Vector2 actual, Vector2 expected, const char* label) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << label;
}

} // namespace

TEST(Joystick, DirectionIsTheDragFromWhereTheFingerWentDownOverTheRadius) {
    Engine engine;
    JoystickScene scene;
    scene.joystick.deadZone = 0.1f;
    const Vector2 down = {300.0f, 200.0f};
    // The expected values imply a default radius of 80: 40 to the right reads 0.5, and (24, 32)
    // reads (0.3, 0.4). The offset (-400, 300) becomes (-5, 3.75), of length 6.25, and is scaled
    // back to (-0.8, 0.6). A dead zone of 0.1 covers 8 units: (6, 4) is about 7.2 long and 8 is on
    // the edge, so both read zero. 8.8 reads 0.11, so values past the edge are not stretched.
    const struct {
        const char* label;
        Vector2 finger;
        Vector2 direction;
    } cases[] = {
        {"centre", down, {0.0f, 0.0f}},
        {"half right", {340.0f, 200.0f}, {0.5f, 0.0f}},
        {"full down", {300.0f, 120.0f}, {0.0f, -1.0f}},
        {"diagonal", {324.0f, 232.0f}, {0.3f, 0.4f}},
        {"beyond the radius", {300.0f - 400.0f, 200.0f + 300.0f}, {-0.8f, 0.6f}},
        {"far beyond", {1e30f, 200.0f}, {1.0f, 0.0f}},
        {"inside the dead zone", {306.0f, 204.0f}, {0.0f, 0.0f}},
        {"on the dead zone's edge", {300.0f, 208.0f}, {0.0f, 0.0f}},
        {"just past the dead zone", {300.0f, 208.8f}, {0.0f, 0.11f}},
        {"not a number", {NAN, 200.0f}, {0.0f, 0.0f}},
        {"infinite", {INFINITY, 200.0f}, {0.0f, 0.0f}},
    };
    // One press serves all cases. Every drag is measured from it and not from the previous finger
    // position, so the cases do not affect each other.
    ASSERT_TRUE(scene.joystick.PointerDown(down));
    EXPECT_EQ(scene.joystick.PressPosition(), down);
    for (const auto& c : cases) {
        // A drag to NaN or infinity is still accepted; only the reading falls to zero. At 1e30,
        // squaring the offset in float would overflow to infinity, yet the reading has to be (1,
        // 0).
        ASSERT_TRUE(scene.joystick.Drag(c.finger)) << c.label;
        ExpectNear(scene.joystick.Direction(), c.direction, c.label);
        EXPECT_NEAR(scene.joystick.Horizontal(), c.direction.x, 1e-5f) << c.label;
        EXPECT_NEAR(scene.joystick.Vertical(), c.direction.y, 1e-5f) << c.label;
        EXPECT_LE(scene.joystick.Direction().Magnitude(), 1.0f + 1e-6f) << c.label;
    }
}

TEST(Joystick, FloatsToEachNewPressAndReadsZeroAfterRelease) {
    Engine engine;
    JoystickScene scene;
    EXPECT_FALSE(scene.joystick.IsPressed());
    EXPECT_FALSE(scene.joystick.Drag({50.0f, 0.0f}));  // no finger down yet
    EXPECT_EQ(scene.joystick.Direction(), Vector2::Zero());

    scene.joystick.PointerDown({0.0f, 0.0f});
    scene.joystick.Drag({80.0f, 0.0f});
    EXPECT_EQ(scene.joystick.Direction(), Vector2(1.0f, 0.0f));
    scene.joystick.PointerUp();
    EXPECT_FALSE(scene.joystick.IsPressed());
    EXPECT_EQ(scene.joystick.Direction(), Vector2::Zero());
    EXPECT_FALSE(scene.joystick.Drag({80.0f, 0.0f}));
    EXPECT_EQ(scene.joystick.Direction(), Vector2::Zero());

    // The next press centres on the new finger, not on the old one.
    scene.joystick.PointerDown({500.0f, 500.0f});
    EXPECT_TRUE(scene.joystick.IsPressed());
    EXPECT_EQ(scene.joystick.PressPosition(), Vector2(500.0f, 500.0f));
    EXPECT_EQ(scene.joystick.Direction(), Vector2::Zero());
    // 40 above the new centre over 80 gives 0.5. Measured from the old centre at the origin, it
    // would read about (0.68, 0.73).
    scene.joystick.Drag({500.0f, 540.0f});
    EXPECT_EQ(scene.joystick.Direction(), Vector2(0.0f, 0.5f));
}

TEST(Joystick, RadiusAndHandleRangeScaleTheReadingAndTheDrawnHandle) {
    Engine engine;
    JoystickScene scene;
    scene.joystick.radius = 40.0f;
    scene.joystick.handleRange = 0.5f;
    scene.joystick.PointerDown({0.0f, 0.0f});
    // 20 over a radius of 40 reads 0.5. The handle is drawn at 0.5 * 40 * 0.5 = 10, so its range
    // alters the drawing but not the reading.
    scene.joystick.Drag({20.0f, 0.0f});
    EXPECT_EQ(scene.joystick.Direction(), Vector2(0.5f, 0.0f));
    EXPECT_EQ(scene.joystick.HandleOffset(), Vector2(10.0f, 0.0f));
    // Changed during the press: the radius is looked up at each reading, not fixed when the finger
    // goes down.
    scene.joystick.radius = 0.0f;  // a broken layout reads zero rather than dividing by it
    EXPECT_EQ(scene.joystick.Direction(), Vector2::Zero());
}

TEST(Joystick, SwitchedOffOrDisabledIgnoresFingersAndReadsZero) {
    Engine engine;
    JoystickScene scene;
    scene.joystick.SetEnabled(false);
    EXPECT_FALSE(scene.joystick.PointerDown({0.0f, 0.0f}));
    EXPECT_FALSE(scene.joystick.IsPressed());
    scene.joystick.SetEnabled(true);

    scene.object.SetActive(false);
    EXPECT_FALSE(scene.joystick.PointerDown({0.0f, 0.0f}));
    scene.object.SetActive(true);

    // Switching off mid-press drops the press: it neither reads nor resumes afterwards.
    scene.joystick.PointerDown({0.0f, 0.0f});
    scene.joystick.Drag({80.0f, 0.0f});
    scene.object.SetActive(false);
    EXPECT_EQ(scene.joystick.Direction(), Vector2::Zero());
    EXPECT_FALSE(scene.joystick.Drag({40.0f, 0.0f}));
    scene.object.SetActive(true);
    EXPECT_FALSE(scene.joystick.IsPressed());
    EXPECT_EQ(scene.joystick.Direction(), Vector2::Zero());
}
