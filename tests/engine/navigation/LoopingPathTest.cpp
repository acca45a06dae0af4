/*
 * Builds closed paths from child objects in a live engine and checks the point and rotation they
 * give for a distance along the loop. MakePath turns a list of points into a posed parent with
 * ordered children, and the tests then query the path it returns. One test walks a rectangle by
 * distance, the other feeds paths with little or no usable direction.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/LoopingPath.h"

using namespace engine;

namespace {

// The parent is posed before its children are placed, yet the tests expect the same coordinates
// back, so points are world positions. The 30-degree yaw keeps the path's own rotation distinct
// from identity and from the rectangle's headings.
LoopingPath& MakePath(const std::vector<Vector3>& points, Vector3 origin = Vector3::Zero()) {
    GameObject& object = GameObject::Create("Path");
    object.transform().SetPosition(origin);
    object.transform().SetRotation(Quaternion::Euler(0.0f, 30.0f, 0.0f));
    for (Vector3 at : points) GameObject::Create("Point", &object.transform()).transform().SetPosition(at);
    return object.AddComponent<LoopingPath>();
}

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

TEST(LoopingPath, IsClosedThroughItsChildrenInOrderAndWrapsBothWays) {
    Engine engine;
    // A 10 by 5 rectangle: 30 units round.
    LoopingPath& path = MakePath({{0, 0, 0}, {0, 0, 10}, {5, 0, 10}, {5, 0, 0}});
    EXPECT_FLOAT_EQ(path.length(), 30.0f);
    const struct {
        float distance;
        Vector3 point;
        Vector3 facing;
    } cases[] = {
        {0.0f, {0, 0, 0}, Vector3::Forward()},
        {4.0f, {0, 0, 4}, Vector3::Forward()},
        {10.0f, {0, 0, 10}, Vector3::Forward()},  // a corner belongs to the segment it ends
        {12.0f, {2, 0, 10}, Vector3::Right()},
        {27.0f, {3, 0, 0}, Vector3::Left()},      // the closing segment back to the first point
        {34.0f, {0, 0, 4}, Vector3::Forward()},   // past the end: round again
        {94.0f, {0, 0, 4}, Vector3::Forward()},
        {-3.0f, {3, 0, 0}, Vector3::Left()},      // before the start: back from the end
    };
    // The sides end at 10, 15, 25 and 30. Distance 27 is therefore 2 into the closing side, at x =
    // 5 - 2 = 3; 94 is three laps plus 4, and -3 wraps to 27.
    for (const auto& c : cases) {
        EXPECT_EQ(path.GetPointAtDistance(c.distance), c.point) << c.distance;
        EXPECT_EQ(path.GetRotationAtDistance(c.distance) * Vector3::Forward(), c.facing) << c.distance;
        EXPECT_EQ(path.GetRotationAtDistance(c.distance) * Vector3::Up(), Vector3::Up()) << c.distance;
    }
}

TEST(LoopingPath, ADegeneratePathAnswersAPoseNeverNaN) {
    Engine engine;
    const Vector3 origin{3, 1, 4};
    const struct {
        const char* name;
        std::vector<Vector3> points;
        Vector3 point;
    } cases[] = {
        {"no point", {}, origin},
        {"one point", {{7, 0, 7}}, {7, 0, 7}},
        {"all on one spot", {{2, 0, 2}, {2, 0, 2}, {2, 0, 2}}, {2, 0, 2}},
    };
    for (const auto& c : cases) {
        LoopingPath& path = MakePath(c.points, origin);
        EXPECT_EQ(path.length(), 0.0f) << c.name;
        // With a length of zero there is no lap to wrap by, so a plain remainder would give NaN
        // for each of these distances.
        for (float distance : {0.0f, 5.0f, -5.0f, 1e30f}) {
            EXPECT_EQ(path.GetPointAtDistance(distance), c.point) << c.name;
            EXPECT_EQ(path.GetRotationAtDistance(distance), path.transform().rotation()) << c.name;
        }
    }
    // A segment straight up keeps the path's own rotation; a repeated point is passed over.
    LoopingPath& climb = MakePath({{0, 0, 0}, {0, 0, 0}, {0, 5, 0}}, origin);
    // The repeated point adds nothing; 5 up and 5 back down make 10.
    EXPECT_FLOAT_EQ(climb.length(), 10.0f);
    EXPECT_EQ(climb.GetPointAtDistance(2.0f), (Vector3{0, 2, 0}));
    EXPECT_EQ(climb.GetRotationAtDistance(2.0f), climb.transform().rotation());
    EXPECT_TRUE(Finite(climb.GetPointAtDistance(std::nanf(""))));
}

} // namespace
