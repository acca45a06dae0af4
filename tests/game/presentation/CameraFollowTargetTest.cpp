/*
 * Checks how a camera rig trails a moving target, using exact positions after one and two steps
 * and a longer run that watches the rig's rotation. The tests first let one frame pass with the
 * target standing still, because the component measures its offset then. They then move the target
 * and step the engine, so the order of placing, first frame and moving matters.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "presentation/CameraFollowTarget.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

} // namespace

TEST(CameraFollowTarget, ClosesTheFractionOfTheWayToTheTargetPlusItsOffsetEveryStep) {
    struct Case {
        const char* name;
        float positionSpeed;
        Vector3 rigStart, targetStart, targetMoved;
        Vector3 afterOneStep, afterTwoSteps;
    };
    // Worked through for the first row: the rig at 5 and the target at 10 give an offset of -5, so
    // a target at 20 means a goal of 15. Half of the way from 5 is 10, and half of the rest is
    // 12.5. In the second row the offset is zero.
    const Case cases[] = {
        // Along one line from the origin the interpolation only blends the length.
        {"straight away from the origin", 0.5f, {0, 0, 5}, {0, 0, 10}, {0, 0, 20}, {0, 0, 10}, {0, 0, 12.5f}},
        // Around the origin it turns the direction by half the angle: 45 degrees, then 22.5 more.
        {"around the origin", 0.5f, {10, 0, 0}, {10, 0, 0}, {0, 0, 10}, {7.0710678f, 0, 7.0710678f},
         {3.8268343f, 0, 9.2387953f}},
        {"full speed snaps", 1.0f, {0, 0, 5}, {0, 0, 10}, {0, 0, 20}, {0, 0, 15}, {0, 0, 15}},
    };
    for (const Case& c : cases) {
        Engine engine;
        GameObject& target = GameObject::Create("Player");
        GameObject& rig = GameObject::Create("CameraRig");
        {
            Engine::BuildScope scope;
            auto& follow = rig.AddComponent<CameraFollowTarget>();
            follow.target = target.transform();
            follow.positionSpeed = c.positionSpeed;
        }
        // The offset is taken at the first frame, from where both stand then.
        target.transform().SetPosition(c.targetStart);
        // Both start positions must be set before the first frame; a later change would count as
        // movement and not as part of the offset.
        rig.transform().SetPosition(c.rigStart);
        engine.Frame(0.02);
        ExpectNear(rig.transform().position(), c.rigStart, c.name);  // a standing target keeps the rig still

        target.transform().SetPosition(c.targetMoved);
        engine.Frame(0.02);
        ExpectNear(rig.transform().position(), c.afterOneStep, c.name);
        engine.Frame(0.02);
        ExpectNear(rig.transform().position(), c.afterTwoSteps, c.name);
    }
}

TEST(CameraFollowTarget, NeverTurnsTheRig) {
    Engine engine;
    GameObject& target = GameObject::Create("Player");
    GameObject& rig = GameObject::Create("CameraRig");
    rig.transform().SetPosition({0, 3, -6});
    rig.transform().SetEulerAngles({0, 30, 0});
    rig.AddComponent<CameraFollowTarget>().target = target.transform();
    engine.Frame(0.02);
    for (int i = 0; i < 20; ++i) {
        target.transform().Translate({0, 0, 0.5f}, Space::World);
        target.transform().Rotate({0, 5, 0});
        engine.Frame(0.02);
    }
    // The target has turned by 20 * 5 = 100 degrees by now, so a rig that copied even a small part
    // of that would fail here.
    EXPECT_NEAR(Quaternion::Angle(rig.transform().rotation(), Quaternion::Euler(0, 30, 0)), 0.0f, 1e-3f);
    EXPECT_GT(rig.transform().position().z, 0.0f);  // it did follow
}
