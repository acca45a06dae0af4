/*
 * Builds characters from their templates in a live engine and checks which components and
 * materials they end up with. Reading a body before the first engine frame gives the look the
 * template supplies; reading it after a frame gives the look the character was dressed in, and the
 * tests compare the two. The last test stands apart from the fixture: it drives a bare marker and
 * a camera through counted frames to pin down when the marker turns.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/ContentRegistry.h"
#include "core/GlobalVariables.h"
#include "enemies/AiBase.h"
#include "enemies/LadyAI.h"
#include "enemies/LookAtPlayer.h"
#include "enemies/OldManAI.h"
#include "enemies/SpawnEnemy.h"
#include "enemies/SpawnVandal.h"
#include "engine/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

using namespace engine;

namespace {

class CrowdLooks : public ::testing::Test {
protected:
    Engine engine;
    void SetUp() override {
        content::RegisterContent();
        GlobalVariables::RestarVariables();
        // A fixed seed makes the random outfits repeat from run to run, so the count of distinct
        // ones cannot vary by chance.
        Random::InitState(21);
    }
    static SkinnedMeshRenderer* Body(GameObject* enemy) { return enemy->GetComponent<SkinnedMeshRenderer>(); }
};

TEST_F(CrowdLooks, EachKindCarriesItsLookComponent) {
    // The flags are checked both ways: a Vandal must have SpawnVandal and must also lack
    // SpawnEnemy, OldManAI and LadyAI.
    const struct {
        const char* path;
        bool enemy, vandal, oldMan, lady;
    } cases[] = {
        {"Characters/Vandal", false, true, false, false}, {"Characters/OldMan", false, false, true, false},
        {"Characters/Lady", true, false, false, true},    {"Characters/ElMouse", true, false, false, false},
        {"Characters/TruckDriver", true, false, false, false},
    };
    for (const auto& c : cases) {
        // No frame is run in this test, so the checks see the character just as instantiation
        // leaves it.
        GameObject* made = Instantiate(Template::Find(c.path), Vector3::Zero());
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetComponent<SpawnEnemy>() != nullptr, c.enemy) << c.path;
        EXPECT_EQ(made->GetComponent<SpawnVandal>() != nullptr, c.vandal) << c.path;
        EXPECT_EQ(made->GetComponent<OldManAI>() != nullptr, c.oldMan) << c.path;
        EXPECT_EQ(made->GetComponent<LadyAI>() != nullptr, c.lady) << c.path;
        ASSERT_NE(Body(made), nullptr) << c.path;
        EXPECT_FALSE(Body(made)->sharedMaterials().empty()) << c.path;
        const AiBase* ai = made->GetComponent<AiBase>();
        ASSERT_TRUE(ai->ui.QuestIndicator);
        EXPECT_NE(ai->ui.QuestIndicator->GetComponent<::LookAtPlayer>(), nullptr) << c.path;
    }
}

TEST_F(CrowdLooks, TwoEnemiesOfOneTemplateGetIndependentMaterials) {
    for (const char* path : {"Characters/Man", "Characters/Vandal", "Characters/OldMan"}) {
        GameObject* template_ = Instantiate(Template::Find(path), {50, 0, 0});
        // Read before any frame, while this is still the template's material; the colour is copied
        // out because the pointer alone would not reveal a later change.
        const Material* palette = Body(template_)->sharedMaterial();
        const Color paletteColor = palette->color();
        GameObject* a = Instantiate(Template::Find(path), Vector3::Zero());
        GameObject* b = Instantiate(Template::Find(path), {3, 0, 0});
        engine.Frame();

        Material* own = Body(a)->material();
        ASSERT_NE(own, nullptr);
        own->SetColor(Color::Red());
        EXPECT_NE(Body(b)->sharedMaterial(), own) << path;
        EXPECT_NE(Body(b)->sharedMaterial()->color(), Color::Red()) << path;
        EXPECT_EQ(palette->color(), paletteColor) << path << ": the template's own is untouched";
        // A fresh instance made after the red was written, again read before a frame: it would
        // come out red if the write had reached the template.
        EXPECT_EQ(Body(Instantiate(Template::Find(path), {9, 0, 0}))->sharedMaterial()->color(), paletteColor) << path;
    }
}

TEST_F(CrowdLooks, VandalsWearRandomShirtsAndTrousersOnTheirOwnMaterial) {
    std::set<std::string> outfits;
    const Material* first = nullptr;
    for (int i = 0; i < 12; ++i) {
        GameObject* vandal = Instantiate(Template::Find("Characters/Vandal"), {static_cast<float>(3 * i), 0, 0});
        engine.Frame();
        const Material* look = Body(vandal)->sharedMaterial();
        ASSERT_TRUE(look->HasColor(SpawnVandal::ShirtColor));
        ASSERT_TRUE(look->HasColor(SpawnVandal::PantsColor));
        // Later vandals are compared with the first one's material only. All twelve stay alive, so
        // an address cannot be reused by a later copy.
        if (!first) first = look;
        EXPECT_TRUE(i == 0 || look != first) << "every vandal dresses in a copy of its own";
        const Color shirt = look->GetColor(SpawnVandal::ShirtColor), pants = look->GetColor(SpawnVandal::PantsColor);
        // The key joins red and blue of both garments, so outfits differing only in green count as
        // one.
        outfits.insert(std::to_string(shirt.r) + std::to_string(shirt.b) + std::to_string(pants.r) + std::to_string(pants.b));
    }
    EXPECT_GT(outfits.size(), 2u);
}

TEST_F(CrowdLooks, AnEmptyLookListLeavesTheMaterial) {
    GameObject* man = Instantiate(Template::Find("Characters/Man"), Vector3::Zero());
    const Material* before = Body(man)->sharedMaterial();
    // Emptied before the first frame, so that frame finds no look to pick. The pointers are
    // compared, so even an identical copy would fail.
    man->GetComponent<SpawnEnemy>()->materials.clear();
    engine.Frame();
    EXPECT_EQ(Body(man)->sharedMaterial(), before);
}

TEST(LookAtPlayer, FacesTheCameraFromItsSecondFrameAndStandsDuringACinematic) {
    Engine engine;
    // Clears a cinematic flag that an earlier test may have left set, since globals outlive the
    // engine.
    GlobalVariables::RestarVariables();
    GameObject& eye = GameObject::Create("Camera");
    eye.transform().SetPosition({10, 0, 0});
    eye.AddComponent<Camera>().isMain = true;
    GameObject& marker = GameObject::Create("Marker");
    marker.AddComponent<::LookAtPlayer>();

    engine.Frame();
    EXPECT_EQ(marker.transform().forward(), Vector3::Forward()) << "the first frame only finds the camera";
    engine.Frame();
    // The marker stands at the origin and the camera at (10, 0, 0), so the direction is +X.
    EXPECT_EQ(marker.transform().forward(), Vector3::Right());

    GlobalVariables::IsDoingCinematic = true;
    eye.transform().SetPosition({0, 0, -10});
    engine.RunFrames(3);
    EXPECT_EQ(marker.transform().forward(), Vector3::Right());
    GlobalVariables::IsDoingCinematic = false;
    // One frame is enough here because the camera is already known; from (0, 0, -10) the marker
    // turns to face -Z.
    engine.Frame();
    EXPECT_EQ(marker.transform().forward(), Vector3::Back());

    // A camera removed is replaced by the current main one, again a frame later.
    Destroy(eye);
    GameObject& next = GameObject::Create("NextCamera");
    next.transform().SetPosition({-10, 0, 0});
    next.AddComponent<Camera>().isMain = true;
    // A single frame would not do: finding the new camera takes one before the turn.
    engine.RunFrames(3);
    EXPECT_EQ(marker.transform().forward(), Vector3::Left());
}

} // namespace
