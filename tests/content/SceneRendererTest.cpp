/*
 * Paints small scenes of boxes, spheres, planes and skinned parts into lists of 2D triangles and
 * checks which are there, in what order and in what colour. The ScenePaint fixture holds an engine
 * and one camera; its tests add solids with Solid() and read the result of Paint(), so no window
 * is needed. IsColour() tells the solids apart in the mixed list, and SameBits() compares two
 * whole lists. Tests that paint case after case destroy their solid and run a frame before the
 * next one, since what is left in the scene is painted too. The last test stands apart from the
 * fixture and writes PNG files to paths that fail or succeed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/window/SceneRenderer.h"
#include "app/window/Screenshot.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/RenderSettings.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

using namespace engine;

namespace {

using Triangles = std::vector<app::SceneRenderer::Triangle>;

// GoogleTest builds a new fixture for each test, so solids and lights made in one test are not
// painted in the next.
class ScenePaint : public ::testing::Test {
protected:
    Engine engine;
    // Not owned: the component belongs to the game object made in SetUp(), and the pointer is null
    // until then.
    Camera* camera = nullptr;

    // The camera stands 5 units behind the origin on the z axis, so a solid at z = 10 is 15 units
    // away and one at x = 0, y = 0 lands in the middle of the picture.
    void SetUp() override {
        GameObject& eye = GameObject::Create("Camera");
        eye.transform().SetPosition({0.0f, 0.0f, -5.0f});  // looking along +z
        camera = &eye.AddComponent<Camera>();
        camera->isMain = true;
    }
    // The renderer returned lives in the scene, not with the caller; each call adds one more game
    // object, all of them named "Solid". The material is made anew each time, so changing one
    // solid's colour leaves the others alone.
    static MeshRenderer& Solid(Vector3 at, Vector3 size, Color color, MeshRenderer::Mesh mesh = MeshRenderer::Mesh::Box) {
        MeshRenderer& renderer = GameObject::Create("Solid").AddComponent<MeshRenderer>();
        renderer.transform().SetPosition(at);
        renderer.size = size;
        renderer.SetMaterial(std::make_shared<Material>("Solid", color));
        renderer.mesh = mesh;
        return renderer;
    }
    // The picture is 800 by 600, so its middle, and the horizon of a level camera, lie at x = 400,
    // y = 300. The tests count on these numbers.
    Triangles Paint() const { return app::SceneRenderer::Paint(*camera, 800, 600); }
    // A channel must be above 0 exactly where the colour has more than half of it: for red, {120,
    // 0, 0} matches and {120, 30, 0} does not. A triangle shaded fully black matches none of the
    // colours used here, so this works only while some light reaches the faces.
    static bool IsColour(const app::SceneRenderer::Triangle& t, Color c) {
        // Lighting only darkens: the strongest channel tells the colour apart.
        return (c.r > 0.5f) == (t.rgba[0] > 0) && (c.g > 0.5f) == (t.rgba[1] > 0) && (c.b > 0.5f) == (t.rgba[2] > 0);
    }
};

// A face is cut into tiles of up to 4 units, each of two triangles: 8 by 8 gives 2 x 2 tiles, so 8
// triangles. The box sits on the camera's axis, so its four sides and its back are turned away and
// add nothing.
TEST_F(ScenePaint, OnlyFacesTowardTheCameraAreDrawnTiledByFourUnits) {
    const struct {
        Vector3 size;
        std::size_t triangles;
    } cases[] = {
        {{1.0f, 1.0f, 1.0f}, 2},  // the front face alone
        {{8.0f, 1.0f, 1.0f}, 4},  // two tiles across
        {{8.0f, 8.0f, 1.0f}, 8},  // two by two
    };
    for (const auto& c : cases) {
        MeshRenderer& box = Solid({0.0f, 0.0f, 10.0f}, c.size, Color::Red());
        const Triangles triangles = Paint();
        EXPECT_EQ(triangles.size(), c.triangles);
        for (const auto& t : triangles)
            for (const auto& corner : t.corners) {
                // With all corners strictly inside the picture, no triangle was cut at an edge,
                // which would change the counts above.
                EXPECT_GT(corner.x, 0.0f);
                EXPECT_LT(corner.x, 800.0f);
                EXPECT_GT(corner.y, 0.0f);
                EXPECT_LT(corner.y, 600.0f);
            }
        // The box must be gone before the next case paints, or its triangles would be added to
        // that count.
        Engine::Current().Destroy(box.gameObject());
        engine.Frame();
    }
}

// Each solid has its own reason to be left out, and all are in the scene together: a single
// triangle from any of them fails the test.
TEST_F(ScenePaint, HiddenAndUnseenSolidsAreNotDrawn) {
    Solid({0.0f, 0.0f, -20.0f}, Vector3::One(), Color::Red());                         // behind the camera
    Solid({0.0f, 0.0f, 2000.0f}, Vector3::One(), Color::Red());                        // past the far plane
    Solid({0.0f, 0.0f, 10.0f}, Vector3::One(), Color::Red()).SetEnabled(false);        // switched off
    Solid({0.0f, 0.0f, 10.0f}, Vector3::One(), Color::Red()).gameObject().SetActive(false);
    Solid({0.0f, 0.0f, 10.0f}, Vector3::One(), Color::Clear());                        // see-through
    EXPECT_TRUE(Paint().empty());
}

TEST_F(ScenePaint, AFloorRunningUnderTheCameraIsClippedAtTheNearPlane) {
    // The floor is 40 units across and centred under the camera, so it runs from z = -25 to z =
    // 15, partly behind the eye. Unclipped, its points at depth 0 or less would project to
    // infinite or mirrored corners.
    Solid({0.0f, -1.0f, -5.0f}, {40.0f, 0.0f, 40.0f}, Color::Green(), MeshRenderer::Mesh::Plane);
    const Triangles triangles = Paint();
    ASSERT_FALSE(triangles.empty());
    for (const auto& t : triangles) {
        // The small allowance is for rounding where an edge is cut at the plane.
        EXPECT_GE(t.depth, camera->nearClipPlane - 1e-4f);
        for (const auto& corner : t.corners) {
            EXPECT_TRUE(std::isfinite(corner.x) && std::isfinite(corner.y));
            // Picture rows count downward, so below the horizon means y of 300 or more.
            EXPECT_GE(corner.y, 300.0f - 1e-3f) << "the floor shows above the horizon";
        }
    }
}

// The list is in painting order: what comes later covers what came before. The floor's nearest
// tiles are closer to the camera than the red box, so sorting by depth alone would paint them over
// it; the floor has to go first whatever its depth.
TEST_F(ScenePaint, FarSolidsComeFirstAndTheFloorBeforeAll) {
    Solid({0.0f, 0.0f, 30.0f}, {6.0f, 6.0f, 6.0f}, Color::Red());
    Solid({0.0f, 0.0f, 5.0f}, {2.0f, 2.0f, 2.0f}, Color::Blue(), MeshRenderer::Mesh::Sphere);
    Solid({0.0f, -3.0f, 10.0f}, {60.0f, 0.0f, 60.0f}, Color::Green(), MeshRenderer::Mesh::Plane);  // under both
    const Triangles triangles = Paint();
    // The two "first" values start at the list's size, which stands for "not found"; the
    // assertions after the loop catch a colour that was never painted.
    std::size_t lastFloor = 0, firstRed = triangles.size(), lastRed = 0, firstBlue = triangles.size();
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        if (IsColour(triangles[i], Color::Green())) lastFloor = i;
        if (IsColour(triangles[i], Color::Red())) firstRed = std::min(firstRed, i), lastRed = i;
        if (IsColour(triangles[i], Color::Blue())) firstBlue = std::min(firstBlue, i);
    }
    ASSERT_LT(firstRed, triangles.size());
    ASSERT_LT(firstBlue, triangles.size());
    EXPECT_LT(lastFloor, firstRed);
    EXPECT_LT(lastRed, firstBlue);
    // The depth order is checked from the first red triangle on, because the floor before it is
    // outside that order.
    for (std::size_t i = firstRed + 1; i < triangles.size(); ++i) EXPECT_GE(triangles[i - 1].depth, triangles[i].depth);
}

TEST_F(ScenePaint, FacesTowardTheLightAreBrighter) {
    // From above and behind: the lit top and the front turned from the light both show.
    camera->transform().SetPosition({0.0f, 10.0f, -5.0f});
    camera->transform().LookAt({0.0f, 0.0f, 10.0f});
    Solid({0.0f, 0.0f, 10.0f}, {2.0f, 2.0f, 2.0f}, Color::White());
    // Starting from the opposite ends makes an empty picture fail: 0 is not greater than 255 + 40.
    int brightest = 0, darkest = 255;
    for (const auto& t : Paint()) {
        brightest = std::max<int>(brightest, t.rgba[0]);
        darkest = std::min<int>(darkest, t.rgba[0]);
    }
    EXPECT_GT(brightest, darkest + 40);
    // One step is allowed for the rounding of the colour to a byte.
    EXPECT_GE(darkest, static_cast<int>(Scene::DefaultAmbientLight.r * 255.0f) - 1) << "the ambient light is missing";
}

TEST_F(ScenePaint, TheFirstMaterialGivesTheColourAndSkinnedPartsSitAtTheirBones) {
    MeshRenderer& box = Solid({0.0f, 0.0f, 10.0f}, Vector3::One(), Color::Red());
    // The list takes the place of the red material set by Solid(), and red is now second, so a
    // blue result can come only from the first entry.
    box.SetMaterials({std::make_shared<Material>("Blue", Color::Blue()), std::make_shared<Material>("Red", Color::Red())});
    for (const auto& t : Paint()) EXPECT_TRUE(IsColour(t, Color::Blue()));
    Engine::Current().Destroy(box.gameObject());
    engine.Frame();

    SkinnedMeshRenderer& body = GameObject::Create("Body").AddComponent<SkinnedMeshRenderer>();
    body.transform().SetPosition({0.0f, 0.0f, 10.0f});
    body.boneNames = {"Hand"};
    body.bindPoses = {{Vector3::Zero(), Quaternion::Identity()}};
    body.parts = {{MeshRenderer::Mesh::Box, Vector3::One(), Vector3::Zero(), 0}};
    body.SetMaterial(std::make_shared<Material>("Green", Color::Green()));
    // The average x of all corners, in pixels. An empty picture gives -1, which fails both checks
    // below instead of dividing by zero.
    auto meanX = [&] {
        const Triangles triangles = Paint();
        float sum = 0.0f;
        int count = 0;
        for (const auto& t : triangles)
            for (const auto& corner : t.corners) sum += corner.x, ++count;
        return count ? sum / static_cast<float>(count) : -1.0f;
    };
    EXPECT_NEAR(meanX(), 400.0f, 1.0f) << "unbound: at bind pose, in the middle";
    GameObject& hand = GameObject::Create("Hand");
    // Only the hand is off centre; the body's own transform stays at x = 0, so a shift to the
    // right must come from the bone.
    hand.transform().SetPosition({2.0f, 0.0f, 10.0f});
    body.SetBones({Ref<Transform>(hand.transform())});
    EXPECT_GT(meanX(), 450.0f) << "bound: where the hand is, to the right";
}

TEST_F(ScenePaint, TheScenesLightAmbientAndSkyTintAreUsed) {
    // Without ambient light, the light alone decides the painted colour, and a face turned from it
    // can be checked for exact black.
    RenderSettings::SetAmbientLight(Color::Black());
    GameObject& sun = GameObject::Create("Sun");
    sun.transform().SetRotation(Quaternion::LookRotation({0.0f, 0.0f, 1.0f}));  // shining along +z
    sun.AddComponent<Light>().color = Color::Red();
    auto sky = std::make_shared<Material>("Sky", Color::White());
    sky->AddColorProperty(RenderSettings::SkyTintProperty, Color::Green());
    // The tint differs from the sky material's own white, so the green expected below can come
    // only from the tint property.
    RenderSettings::SetSkybox(sky);

    const app::SceneRenderer::Lighting lighting = app::SceneRenderer::SceneLighting();
    EXPECT_EQ(lighting.color, Color::Red());
    EXPECT_EQ(lighting.direction, Vector3::Forward());
    EXPECT_EQ(lighting.ambient, Color::Black());
    EXPECT_EQ(lighting.sky, Color::Green());

    // The face toward the camera meets a light that shines along the view, and only its red.
    Solid({0.0f, 0.0f, 10.0f}, Vector3::One(), Color::White());
    // A white surface reflects whatever the light holds, so a pure red light leaves green and blue
    // at 0.
    for (const auto& t : Paint()) {
        EXPECT_GT(t.rgba[0], 100);
        EXPECT_EQ(t.rgba[1] + t.rgba[2], 0);
    }
    // Turned away from a light that shines toward the camera, and without ambient: black.
    sun.transform().SetRotation(Quaternion::LookRotation({0.0f, 0.0f, -1.0f}));
    // The alpha channel is left out of the sum, since a black face may still be opaque.
    for (const auto& t : Paint()) EXPECT_EQ(t.rgba[0] + t.rgba[1] + t.rgba[2], 0);
}

} // namespace

// A screenshot that cannot be written whole is reported, not taken for saved.
bool SameBits(const Triangles& a, const Triangles& b) {
    // The sizes must match first, because the loop indexes both lists by the length of the first.
    if (a.size() != b.size()) return false;
    // Floats are compared as bytes, so even 0.0 and -0.0 count as different; an almost equal
    // result does not pass.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::memcmp(&a[i].corners, &b[i].corners, sizeof a[i].corners) != 0 || a[i].rgba != b[i].rgba ||
            std::memcmp(&a[i].depth, &b[i].depth, sizeof a[i].depth) != 0)
            return false;
    return true;
}

// A mesh's faces are kept from one paint to the next; after each change of its pose, its shape or
// its colour it paints to the bit as a twin met for the first time, with the same parent and
// local pose.
TEST_F(ScenePaint, AKeptMeshPaintsAsANewOneAfterEveryChange) {
    // The holder is there so that changes of the parent alone, with the mesh's local pose
    // untouched, are tried as well.
    GameObject& holder = GameObject::Create("Holder");
    holder.transform().SetPosition({1.0f, 0.5f, 12.0f});
    MeshRenderer& kept = Solid(Vector3::Zero(), {6.0f, 2.0f, 3.0f}, Color::Red());
    kept.transform().SetParent(&holder.transform(), false);
    kept.transform().SetLocalEulerAngles({10.0f, 35.0f, 0.0f});
    // The changes add up: by the time the size changes, the holder is already moved, turned and
    // scaled. The first entry changes nothing and checks a plain repaint.
    const struct {
        const char* what;
        std::function<void()> make;
    } changes[] = {
        {"nothing", [] {}},
        {"its parent moved", [&] { holder.transform().Translate({-2.0f, 0.3f, 4.0f}); }},
        {"its parent turned", [&] { holder.transform().Rotate({0.0f, 50.0f, 0.0f}); }},
        {"its parent scaled", [&] { holder.transform().SetLocalScale({1.5f, 1.0f, 0.5f}); }},
        {"it moved", [&] { kept.transform().SetLocalPosition({0.5f, 0.0f, -1.0f}); }},
        {"its size", [&] { kept.size = {9.0f, 1.0f, 2.0f}; }},
        {"its centre", [&] { kept.center = {0.0f, 1.0f, 0.0f}; }},
        {"its kind", [&] { kept.mesh = MeshRenderer::Mesh::Capsule; }},
        {"its colour", [&] { kept.sharedMaterial()->SetColor(Color::Blue()); }},
    };
    for (const auto& change : changes) {
        // Painted for its effect only: the mesh has been met in its old state before the change is
        // made.
        static_cast<void>(Paint());
        change.make();
        const Triangles again = Paint();
        ASSERT_FALSE(again.empty()) << change.what;
        // The twin gets a material of its own with the same colour, so it shares no object with
        // the kept mesh except the parent.
        MeshRenderer& twin = Solid(Vector3::Zero(), kept.size, kept.sharedMaterial()->color(), kept.mesh);
        twin.center = kept.center;
        twin.transform().SetParent(&holder.transform(), false);
        twin.transform().SetLocalPosition(kept.transform().localPosition());
        twin.transform().SetLocalRotation(kept.transform().localRotation());
        // Only one of the two may be painted at a time; with both on, the list would hold the
        // triangles twice.
        kept.SetEnabled(false);
        EXPECT_TRUE(SameBits(again, Paint())) << change.what;
        // The kept mesh goes back on and the twin goes away, so the next round again starts with
        // the kept mesh alone.
        kept.SetEnabled(true);
        Engine::Current().Destroy(twin.gameObject());
        engine.Frame();
    }
}

// Whole meshes out of view are left out before they are cut; one that reaches into the view
// across any of its edges, or across the far plane, is still painted (across the near plane:
// the floor running under the camera).
TEST_F(ScenePaint, AMeshReachingIntoTheViewAcrossAnEdgeIsPainted) {
    const float distance = 15.0f;  // from the camera, at z = 10
    const float halfHeight = camera->ViewHeightAt(distance) / 2.0f;
    // The picture's shape of 4:3 gives the width: a half height of 6 would make a half width of 8.
    const float halfWidth = halfHeight * 800.0f / 600.0f;
    // The far plane's distance is counted from the camera, which stands at z = -5, so this is its
    // place in the world.
    const float farZ = -5.0f + camera->farClipPlane;
    // A box of 2 units whose middle lies 0.9 past the edge reaches 0.1 into the view.
    const struct {
        const char* edge;
        Vector3 at, out;  // reaching in; a little further, all out
    } cases[] = {
        {"left", {-halfWidth - 0.9f, 0.0f, 10.0f}, {-halfWidth - 3.0f, 0.0f, 10.0f}},
        {"right", {halfWidth + 0.9f, 0.0f, 10.0f}, {halfWidth + 3.0f, 0.0f, 10.0f}},
        {"top", {0.0f, halfHeight + 0.9f, 10.0f}, {0.0f, halfHeight + 3.0f, 10.0f}},
        {"bottom", {0.0f, -halfHeight - 0.9f, 10.0f}, {0.0f, -halfHeight - 3.0f, 10.0f}},
        {"far", {0.0f, 0.0f, farZ + 0.9f}, {0.0f, 0.0f, farZ + 3.0f}},
    };
    for (const auto& c : cases) {
        MeshRenderer& box = Solid(c.at, {2.0f, 2.0f, 2.0f}, Color::Red());
        EXPECT_FALSE(Paint().empty()) << c.edge;
        // The same box is moved rather than a new one made, so leaving it out is also checked on a
        // mesh that was just painted.
        box.transform().SetPosition(c.out);
        EXPECT_TRUE(Paint().empty()) << c.edge << ", moved out";
        Engine::Current().Destroy(box.gameObject());
        engine.Frame();
    }
}

TEST(Screenshot, AFailedWriteIsReported) {
    // 4 by 4 pixels of 4 bytes each, 64 bytes in all.
    const std::vector<std::uint8_t> picture(4 * 4 * 4, 200);
    // The device files are those of Linux: /dev/full opens but refuses the data, the missing
    // folder fails at opening, and /dev/null takes everything.
    const std::pair<const char*, bool> cases[] = {
        {"/dev/full", false}, {"/no/such/folder/shot.png", false}, {"/dev/null", true}};
    for (auto [file, saved] : cases) {
        std::string error;
        EXPECT_EQ(app::Screenshot::WritePng(file, 4, 4, picture, &error), saved) << file;
        // The error text is filled exactly when the write fails; a success leaves it empty.
        EXPECT_EQ(error.empty(), saved) << file << ": " << error;
    }
}
