/*
 * Checks NarrowPhase on bare shapes, with no engine or scene running. Three checks cover the gap
 * and normal between two shapes, the contact point, and rays cast at a single shape. Contact and
 * ray cases sit in tables whose expected values are worked out by hand from simple geometry, and
 * one loop runs each table. The contact loop puts every pair through Contact in both orders and
 * compares Overlap with the sign of the expected gap, so the functions are also held to agree with
 * one another.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/physics/NarrowPhase.h"

using namespace engine;

namespace {

// A box with half extents of 1, turned 45 degrees, reaches this far along x, because an edge now
// points that way instead of a face.
const float kRoot2 = std::sqrt(2.0f);

Shape Ball(Vector3 c, float r) { return Shape::Sphere(c, r); }
Shape Pill(Vector3 a, Vector3 b, float r) { return Shape::Capsule(a, b, r); }
// Takes half extents, so {1, 1, 1} is a cube two units wide. The rotation comes last here so that
// it can be left out, while Shape::Box wants it before the half extents.
Shape Block(Vector3 c, Vector3 half, Quaternion rot = Quaternion::Identity()) { return Shape::Box(c, rot, half); }

struct ContactCase {
    const char* name;
    Shape a;
    Shape b;
    // The gap between the surfaces, negative by the depth when the shapes overlap.
    float separation;
    // False where only the unit length of the normal is tested, as for the capsule end over a box
    // corner; `normal` is then not read.
    bool checkNormal;
    Vector3 normal;  // from b toward a
};

} // namespace

TEST(NarrowPhase, SeparationAndNormalAtAndAroundTouching) {
    const Quaternion yaw45 = Quaternion::Euler(0, 45, 0);
    const Quaternion roll45 = Quaternion::Euler(0, 0, 45);
    // The top face lies at y = 0 (-0.5 + 0.5), so the height of a capsule's lowest point is its
    // expected separation.
    const Shape floor = Block({0, -0.5f, 0}, {5, 0.5f, 5});
    // Deep cases measure the shortest way out. A sphere centre at x = 0.8 is 0.2 inside the face
    // at x = 1, and its radius adds 0.5, giving -0.7. The capsule core that dips to y = -0.8 must
    // rise 0.8 plus its radius of 0.5, giving -1.3. Where two capsule axes cross, the nearest
    // points coincide and give no direction, so the expected normal is perpendicular to both axes
    // and the depth is the sum of the radii, -1.
    const ContactCase cases[] = {
        {"spheres apart", Ball({0, 0, 0}, 1), Ball({3, 0, 0}, 1), 1.0f, true, {-1, 0, 0}},
        {"spheres touching", Ball({0, 0, 0}, 1), Ball({0, 2, 0}, 1), 0.0f, true, {0, -1, 0}},
        {"spheres overlapping", Ball({0, 0, 0}, 1), Ball({0, 0, 1.5f}, 1), -0.5f, true, {0, 0, -1}},
        {"sphere beside a box", Ball({2.5f, 0, 0}, 1), Block({0, 0, 0}, {1, 1, 1}), 0.5f, true, {1, 0, 0}},
        {"sphere near the edge of a turned box", Ball({2.5f, 0, 0}, 1), Block({0, 0, 0}, {1, 1, 1}, yaw45),
         2.5f - kRoot2 - 1.0f, true, {1, 0, 0}},
        {"sphere touching the edge of a turned box", Ball({1.0f + kRoot2, 0, 0}, 1), Block({0, 0, 0}, {1, 1, 1}, yaw45),
         0.0f, true, {1, 0, 0}},
        {"sphere into the edge of a turned box", Ball({2.3f, 0, 0}, 1), Block({0, 0, 0}, {1, 1, 1}, yaw45),
         2.3f - kRoot2 - 1.0f, true, {1, 0, 0}},
        {"sphere centre inside a box", Ball({0.8f, 0, 0}, 0.5f), Block({0, 0, 0}, {1, 1, 1}), -0.7f, true, {1, 0, 0}},
        {"box below a sphere", Block({0, 0, 0}, {1, 1, 1}), Ball({0, 2.2f, 0}, 1), 0.2f, true, {0, -1, 0}},
        {"upright capsule standing on a floor", Pill({0, 0.5f, 0}, {0, 1.5f, 0}, 0.5f), floor, 0.0f, true, {0, 1, 0}},
        {"upright capsule above a floor", Pill({0, 0.6f, 0}, {0, 1.6f, 0}, 0.5f), floor, 0.1f, true, {0, 1, 0}},
        {"upright capsule sunk into a floor", Pill({0, 0.3f, 0}, {0, 1.3f, 0}, 0.5f), floor, -0.2f, true, {0, 1, 0}},
        {"capsule core inside a box", Pill({0, -0.8f, 0}, {0, 0.2f, 0}, 0.5f), floor, -1.3f, true, {0, 1, 0}},
        {"lying capsule over a turned box's top edge", Pill({-1, 2, 0}, {1, 2, 0}, 0.5f), Block({0, 0, 0}, {1, 1, 1}, roll45),
         2.0f - kRoot2 - 0.5f, true, {0, 1, 0}},
        {"capsule end over a box corner", Pill({2, 2, 2}, {4, 4, 4}, 0.5f), Block({0, 0, 0}, {1, 1, 1}),
         std::sqrt(3.0f) - 0.5f, false, {}},
        {"capsule beside a sphere", Pill({0, 0, 0}, {0, 2, 0}, 0.5f), Ball({1.5f, 1, 0}, 0.5f), 0.5f, true, {-1, 0, 0}},
        {"capsule touching a sphere", Pill({0, 0, 0}, {0, 2, 0}, 0.5f), Ball({1.0f, 0.3f, 0}, 0.5f), 0.0f, true, {-1, 0, 0}},
        {"sphere above a capsule's cap", Ball({0, 3.2f, 0}, 0.5f), Pill({0, 0, 0}, {0, 2, 0}, 0.5f), 0.2f, true, {0, 1, 0}},
        {"crossed capsules", Pill({-2, 0, 0}, {2, 0, 0}, 0.5f), Pill({0, 1.5f, -2}, {0, 1.5f, 2}, 0.5f), 0.5f, true, {0, -1, 0}},
        {"capsule axes crossing exactly", Pill({-2, 0, 0}, {2, 0, 0}, 0.5f), Pill({0, -2, 0}, {0, 2, 0}, 0.5f), -1.0f,
         true, {0, 0, 1}},
        {"parallel capsules overlapping", Pill({0, 0, 0}, {0, 2, 0}, 0.5f), Pill({0.8f, 1, 0}, {0.8f, 3, 0}, 0.5f), -0.2f,
         true, {-1, 0, 0}},
        {"boxes touching face to face", Block({0, 0, 0}, {0.5f, 0.5f, 0.5f}), Block({1, 0, 0}, {0.5f, 0.5f, 0.5f}), 0.0f,
         true, {-1, 0, 0}},
        {"boxes apart", Block({0, 0, 0}, {0.5f, 0.5f, 0.5f}), Block({0, 1.2f, 0}, {0.5f, 0.5f, 0.5f}), 0.2f, true, {0, -1, 0}},
        {"box into a turned box's edge", Block({0, 0, 0}, {0.5f, 0.5f, 0.5f}), Block({1.2f, 0, 0}, {0.5f, 0.5f, 0.5f}, yaw45),
         1.2f - 0.5f - 0.5f * kRoot2, true, {-1, 0, 0}},
    };
    for (const ContactCase& c : cases) {
        // Adds the case's name to any failure below, since all cases share the same lines.
        SCOPED_TRACE(c.name);
        const ContactPoint contact = NarrowPhase::Contact(c.a, c.b);
        EXPECT_NEAR(contact.separation, c.separation, 1e-4f);
        // Touching counts as overlapping; cases that touch only up to rounding are left out here.
        if (c.separation == 0.0f && c.a.kind == Shape::Kind::Sphere && c.b.kind == Shape::Kind::Sphere) {
            // Centres 2 apart with radii of 1 and 1 are exact in floating point, so the equality
            // case can be tested without a tolerance.
            EXPECT_TRUE(NarrowPhase::Overlap(c.a, c.b));
        } else if (std::fabs(c.separation) > 1e-4f) {
            // Beyond the tolerance the sign is certain, so Overlap has to give the same answer as
            // the expected gap.
            EXPECT_EQ(NarrowPhase::Overlap(c.a, c.b), c.separation < 0.0f);
        }
        // Holds for every case, including the crossing axes, where normalising a zero offset would
        // not give a unit vector.
        EXPECT_NEAR(contact.normal.Magnitude(), 1.0f, 1e-4f);
        if (c.checkNormal) {
            EXPECT_NEAR(contact.normal.x, c.normal.x, 1e-4f);
            EXPECT_NEAR(contact.normal.y, c.normal.y, 1e-4f);
            EXPECT_NEAR(contact.normal.z, c.normal.z, 1e-4f);
        }
        // Swapping the two sides flips the normal and keeps the separation.
        const ContactPoint swapped = NarrowPhase::Contact(c.b, c.a);
        EXPECT_NEAR(swapped.separation, contact.separation, 1e-4f);
        if (c.checkNormal) {
            // Two unit vectors have a dot product of -1 only when they are exactly opposite, so
            // one number covers all three components.
            EXPECT_NEAR(Vector3::Dot(swapped.normal, contact.normal), -1.0f, 1e-3f);
        }
    }
}

TEST(NarrowPhase, ContactPointLiesBetweenTheSurfaces) {
    // A ball resting on a floor touches it at its lowest point.
    const ContactPoint onFloor = NarrowPhase::Contact(Ball({3, 1, -2}, 1), Block({0, -0.5f, 0}, {5, 0.5f, 5}));
    EXPECT_NEAR(onFloor.point.x, 3.0f, 1e-4f);
    EXPECT_NEAR(onFloor.point.y, 0.0f, 1e-4f);
    EXPECT_NEAR(onFloor.point.z, -2.0f, 1e-4f);
    // Two balls apart: halfway along the gap.
    const ContactPoint between = NarrowPhase::Contact(Ball({0, 0, 0}, 1), Ball({4, 0, 0}, 1));
    // The facing surfaces are at x = 1 and x = 3, which puts the middle of the gap at 2.
    EXPECT_NEAR(between.point.x, 2.0f, 1e-4f);
}

TEST(NarrowPhase, RaysEnterShapesAndIgnoreOnesTheyStartIn) {
    // For a case that should miss, `distance` and `normal` are not compared, so those rows carry 0
    // and an empty vector.
    struct RayCase {
        const char* name;
        Shape shape;
        Vector3 origin;
        Vector3 direction;
        float maxDistance;
        bool hits;
        float distance;
        Vector3 normal;
    };
    // The quarter turn swaps the box's x and z reach: half extents {2, 1, 0.5} become 0.5 along x
    // and 2 along z. A ray from x = -5 therefore enters after 4.5, a ray down at z = 1.9 hits the
    // top, and one passing at z = 2.1 misses.
    const Quaternion yaw90 = Quaternion::Euler(0, 90, 0);
    const float inf = std::numeric_limits<float>::infinity();
    // The length limit is tested on both sides: the sphere 4 away is missed at 3.9, while the
    // capsule whose cap is exactly 2.5 away is hit with a limit of 2.5, so the limit itself counts
    // as within reach.
    const RayCase cases[] = {
        {"sphere", Ball({0, 0, 0}, 1), {-5, 0, 0}, {1, 0, 0}, inf, true, 4.0f, {-1, 0, 0}},
        {"sphere beyond the length", Ball({0, 0, 0}, 1), {-5, 0, 0}, {1, 0, 0}, 3.9f, false, 0, {}},
        {"sphere behind the origin", Ball({0, 0, 0}, 1), {5, 0, 0}, {1, 0, 0}, inf, false, 0, {}},
        {"from inside a sphere", Ball({0, 0, 0}, 1), {0.5f, 0, 0}, {1, 0, 0}, inf, false, 0, {}},
        {"sphere missed", Ball({0, 0, 0}, 1), {-5, 1.01f, 0}, {1, 0, 0}, inf, false, 0, {}},
        {"turned box", Block({0, 0, 0}, {2, 1, 0.5f}, yaw90), {-5, 0, 0}, {1, 0, 0}, inf, true, 4.5f, {-1, 0, 0}},
        {"turned box from above", Block({0, 0, 0}, {2, 1, 0.5f}, yaw90), {0, 5, 1.9f}, {0, -1, 0}, inf, true, 4.0f, {0, 1, 0}},
        {"turned box passed by", Block({0, 0, 0}, {2, 1, 0.5f}, yaw90), {-5, 0, 2.1f}, {1, 0, 0}, inf, false, 0, {}},
        {"from inside a box", Block({0, 0, 0}, {1, 1, 1}), {0, 0, 0}, {0, 1, 0}, inf, false, 0, {}},
        {"capsule side", Pill({0, -1, 0}, {0, 1, 0}, 0.5f), {-5, 0.5f, 0}, {1, 0, 0}, inf, true, 4.5f, {-1, 0, 0}},
        {"capsule cap", Pill({0, -1, 0}, {0, 1, 0}, 0.5f), {0, 5, 0}, {0, -1, 0}, inf, true, 3.5f, {0, 1, 0}},
        {"capsule along its length", Pill({0, 0, -1}, {0, 0, 1}, 0.5f), {0, 0, -4}, {0, 0, 1}, 2.5f, true, 2.5f, {0, 0, -1}},
        {"from inside a capsule", Pill({0, -1, 0}, {0, 1, 0}, 0.5f), {0, 1.2f, 0}, {1, 0, 0}, inf, false, 0, {}},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // No case expects a negative distance, so a hit that leaves this unwritten fails the
        // comparison.
        float distance = -1.0f;
        Vector3 normal;
        const bool hit = NarrowPhase::Raycast(c.shape, c.origin, c.direction, c.maxDistance, distance, normal);
        // A wrong answer ends the whole test here, because the distance and normal below have
        // meaning only when hit and expectation agree.
        ASSERT_EQ(hit, c.hits);
        if (!hit) continue;
        EXPECT_NEAR(distance, c.distance, 1e-4f);
        EXPECT_NEAR(normal.x, c.normal.x, 1e-4f);
        EXPECT_NEAR(normal.y, c.normal.y, 1e-4f);
        EXPECT_NEAR(normal.z, c.normal.z, 1e-4f);
    }
}
