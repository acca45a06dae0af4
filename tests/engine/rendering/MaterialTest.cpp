/*
 * Tests the data side of rendering: materials, the lists renderers hold, parts attached to bones,
 * and lighting per scene. Nothing is drawn; each test sets values and reads them back. Two themes
 * recur. Shared state must not leak, so a renderer copies its materials before handing them out
 * for change, and a new scene does not inherit lighting. Lookups that find nothing give a defined
 * fallback, such as a clear colour, a null pointer or the bind pose.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/RenderSettings.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

using namespace engine;

namespace {

TEST(Material, WritesOnlyTheColoursItOffers) {
    Material look("Vandal", Color::Red());
    look.AddColorProperty("_ShirtColor", Color::Blue());
    // Without a third constructor argument, the main colour goes under MainColorProperty; the sky
    // material below names its own property instead.
    EXPECT_EQ(look.mainColorProperty(), Material::MainColorProperty);
    EXPECT_EQ(look.GetColor(Material::MainColorProperty), Color::Red());

    look.SetColor("_ShirtColor", Color::Green());
    look.SetColor("_PantsColor", Color::Yellow());  // not offered: nothing changes
    EXPECT_EQ(look.GetColor("_ShirtColor"), Color::Green());
    EXPECT_FALSE(look.HasColor("_PantsColor"));
    // Reading a colour that is not offered gives Clear and does not add it.
    EXPECT_EQ(look.GetColor("_PantsColor"), Color::Clear());
    // With no property name, the main colour is written, which is also what color() reads.
    look.SetColor(Color::White());
    EXPECT_EQ(look.color(), Color::White());

    Material sky("Sky", Color::Blue(), "_SkyTint");
    EXPECT_TRUE(sky.HasColor("_SkyTint"));
    EXPECT_FALSE(sky.HasColor(Material::MainColorProperty));
}

TEST(Renderer, TheListIsSharedUntilAskedForThenEveryEntryIsItsOwn) {
    Engine engine;
    const auto first = std::make_shared<Material>("First", Color::Red());
    const auto second = std::make_shared<Material>("Second", Color::Green());
    MeshRenderer& a = GameObject::Create("A").AddComponent<MeshRenderer>();
    MeshRenderer& b = GameObject::Create("B").AddComponent<MeshRenderer>();
    // Both renderers now point at the same two materials, so a write through either shared pointer
    // would show on both.
    a.SetMaterials({first, second});
    b.SetMaterials({first, second});
    EXPECT_EQ(a.sharedMaterial(), first.get()) << "the shared getters copy nothing";

    // Asking for a material to change is what triggers the copying: the renderer swaps its entries
    // for copies and returns the first.
    Material* own = a.material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, first.get());
    EXPECT_NE(a.sharedMaterials()[1].get(), second.get()) << "asking for the first copies every entry";
    own->SetColor(Color::Blue());
    EXPECT_EQ(first->color(), Color::Red());
    EXPECT_EQ(b.sharedMaterial()->color(), Color::Red());
    EXPECT_EQ(a.material(), own) << "an entry it owns is not copied again";

    // A shared material written back into the list is copied at the next ask; the owned second
    // entry stays as it is.
    Renderer::MaterialList list = a.materials();
    // Kept to show later that this copy survives. The renderer already owns both entries, so
    // materials() returns them as they are.
    Material* ownSecond = list[1].get();
    list[0] = first;
    a.SetMaterials(list);
    // SetMaterials stores the pointer it is given; the copy is put off until material() is called.
    EXPECT_EQ(a.sharedMaterial(), first.get());
    a.material()->SetColor(Color::Yellow());
    EXPECT_EQ(first->color(), Color::Red());
    // Ownership is tracked for each entry, so copying the first again leaves the second pointer
    // unchanged.
    EXPECT_EQ(a.sharedMaterials()[1].get(), ownSecond);

    MeshRenderer& bare = GameObject::Create("Bare").AddComponent<MeshRenderer>();
    // An empty list gives null, so callers have to check the result before using it.
    EXPECT_EQ(bare.material(), nullptr);
    bare.SetMaterial(second);
    EXPECT_EQ(bare.sharedMaterials().size(), 1u);
}

TEST(SkinnedMeshRenderer, PartsFollowTheirBonesOrStayAtBindPose) {
    Engine engine;
    GameObject& body = GameObject::Create("Body");
    body.transform().SetPosition({10, 0, 0});
    SkinnedMeshRenderer& mesh = body.AddComponent<SkinnedMeshRenderer>();
    // Names, bind poses and the bones passed to SetBones are matched by index.
    mesh.boneNames = {"Hips", "Hand"};
    // Where each bone sat, in the body's frame, when the parts were laid out. A part's offset from
    // this pose is what its bone carries along.
    mesh.bindPoses = {{{0, 1, 0}, Quaternion::Identity()}, {{1, 1, 0}, Quaternion::Identity()}};
    // Each part holds a mesh, a size, a centre in the body's frame and the index of its bone.
    mesh.parts = {{MeshRenderer::Mesh::Box, Vector3::One(), {0, 1, 0}, 0},
                  {MeshRenderer::Mesh::Box, Vector3::One(), {1.5f, 1, 0}, 1},
                  {MeshRenderer::Mesh::Box, Vector3::One(), {0, 0, 0}, 7}};  // a bone the list lacks

    Transform& hips = GameObject::Create("Hips").transform();
    hips.SetPosition({0, 3, 0});
    Transform& hand = GameObject::Create("Hand").transform();
    hand.SetPosition({5, 0, 0});
    hand.SetRotation(Quaternion::Euler(0, 90, 0));

    // Unbound: everything at bind pose in the body's frame.
    EXPECT_EQ(mesh.PartPoint(mesh.parts[1], mesh.parts[1].center), (Vector3{11.5f, 1, 0}));

    mesh.SetBones({Ref<Transform>(hips), Ref<Transform>(hand)});
    // The part's centre coincides with the hips' bind position, so the offset is zero and it lands
    // on the bone itself. The body's own place at x = 10 no longer counts.
    EXPECT_EQ(mesh.PartPoint(mesh.parts[0], mesh.parts[0].center), (Vector3{0, 3, 0}));
    // Half a unit out along the hand's x at bind; the hand turned a quarter, so now along -z.
    EXPECT_EQ(mesh.PartPoint(mesh.parts[1], mesh.parts[1].center), (Vector3{5, 0, -0.5f}));
    // The bind rotation is the identity, so the part takes the hand's rotation unchanged.
    EXPECT_EQ(mesh.PartRotation(mesh.parts[1]), hand.rotation());
    EXPECT_EQ(mesh.BoneOf(mesh.parts[2]), nullptr);
    // With no bone to follow, the part falls back to the body's frame, whose origin is at x = 10.
    EXPECT_EQ(mesh.PartPoint(mesh.parts[2], Vector3::Zero()), (Vector3{10, 0, 0}));

    // An empty entry leaves its part at bind pose; an array of another length, every part.
    mesh.SetBones({Ref<Transform>(hips), Ref<Transform>()});
    // The fallback is decided for each part: the hand's part returns to the body while the hips'
    // part still follows its bone.
    EXPECT_EQ(mesh.PartPoint(mesh.parts[1], mesh.parts[1].center), (Vector3{11.5f, 1, 0}));
    EXPECT_EQ(mesh.PartPoint(mesh.parts[0], mesh.parts[0].center), (Vector3{0, 3, 0}));
    // One bone for two names: even the hips' part, whose entry is filled, goes back to (0, 1, 0)
    // in the body's frame, which is (10, 1, 0).
    mesh.SetBones({Ref<Transform>(hips)});
    EXPECT_EQ(mesh.PartPoint(mesh.parts[0], mesh.parts[0].center), (Vector3{10, 1, 0}));
    // A list that is too long is turned down as well, though its first two entries would fit.
    mesh.SetBones({Ref<Transform>(hips), Ref<Transform>(hand), Ref<Transform>(hand)});
    EXPECT_EQ(mesh.BoneOf(mesh.parts[0]), nullptr);
}

TEST(RenderSettings, EachSceneStartsWithItsOwnLighting) {
    // The scenes build nothing, so any lighting read below comes from the defaults or from this
    // test.
    SceneRegistry::Register(71, "Lit", [] {});
    SceneRegistry::Register(72, "Plain", [] {});
    Engine engine;
    engine.LoadScene(71);
    // A frame runs after each LoadScene, before the settings are read.
    engine.Frame();
    EXPECT_EQ(RenderSettings::ambientLight(), Scene::DefaultAmbientLight);
    EXPECT_EQ(RenderSettings::skybox(), nullptr);
    RenderSettings::SetAmbientLight(Color::Red());
    RenderSettings::SetSkybox(std::make_shared<Material>("Sky"));
    EXPECT_EQ(RenderSettings::ambientLight(), Color::Red());
    engine.LoadScene(72);
    engine.Frame();
    // The red light and the sky belonged to the scene before, so the new one shows the default
    // light and no skybox.
    EXPECT_EQ(RenderSettings::ambientLight(), Scene::DefaultAmbientLight);
    EXPECT_EQ(RenderSettings::skybox(), nullptr);
}

} // namespace
