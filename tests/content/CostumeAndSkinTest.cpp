/*
 * Builds the real player and a costume pickup on a bare ground, without the city, and checks the
 * costume, the skin's binding to the skeleton and the shadows that follow bones. SetUp spawns the
 * player before the pickup is dressed, because dressing connects the pickup to parts of that
 * player. The tests then move the player or single bones and read the results from the scene
 * objects.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/ContentRegistry.h"
#include "content/templates/Layers.h"
#include "content/templates/PlayerTemplates.h"
#include "core/GlobalVariables.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "player/ChristmanSkinManager.h"
#include "player/PlayerBehaviour.h"
#include "player/PlayerEvolutions.h"
#include "player/PlayerSkin.h"
#include "player/PlayerSkinInstantiator.h"
#include "player/PlayerSounds.h"
#include "player/ShadowFollowBone.h"

using namespace engine;

namespace {

// The real player on a ground, with the costume pickup beside him.
class DressedPlayer : public ::testing::Test {
protected:
    // The engine is built before the objects are created in it. The pointers below only borrow
    // them, and parcel and costume must not be used once the pickup has been taken.
    Engine engine;
    GameObject* player = nullptr;
    GameObject* normal = nullptr;
    GameObject* parcel = nullptr;
    ChristmanSkinManager* costume = nullptr;

    void SetUp() override {
        // Content is registered before anything is spawned or loaded from it. The static variables
        // are reset because an earlier test in the same process may have changed them.
        content::RegisterContent();
        GlobalVariables::RestarVariables();
        GameObject& ground = GameObject::Create("Ground");
        // A box 1 high centred at -0.5 has its top at y = 0, which is where the player is placed.
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>().size = {100, 1, 100};
        player = content::SpawnPlayerWithCamera({0, 0, 0});
        ASSERT_NE(player, nullptr);
        normal = player->GetComponent<PlayerEvolutions>()->evolutions.front().Model.Get();
        ASSERT_NE(normal, nullptr);

        parcel = &GameObject::Create("Parcel");
        // With a width of 1.2 the trigger reaches from x = 9.4 to 10.6, well away from the player
        // at 0, so the costume is not taken during SetUp.
        parcel->transform().SetPosition({10, 0, 0});
        BoxCollider& touch = parcel->AddComponent<BoxCollider>();
        touch.isTrigger = true;
        touch.size = {1.2f, 1.2f, 1.2f};
        costume = &parcel->AddComponent<ChristmanSkinManager>();
        costume->pickUpClip = Resources::LoadAudioClip("Sounds/Player/Costume");
        content::DressCostumePickup(*costume, *player);
        engine.RunFrames(3);
    }
    // Searches the first evolution's model and also finds pieces that are switched off, as the hat
    // is at first. Null means that there is no such child.
    GameObject* Piece(const char* name) const {
        Transform* found = normal->transform().Find(name);
        return found ? &found->gameObject() : nullptr;
    }
    MeshRenderer* OldWeapon() const {
        return player->GetComponent<PlayerEvolutions>()->evolutions.front().Weapon->GetComponent<MeshRenderer>();
    }
    // Empty slots are skipped, as SetupBones can leave some. When no bone matches, the failure is
    // recorded and the player's own transform is returned, since a reference must refer to
    // something and ASSERT macros can't be used in a function that returns a value.
    Transform& Bone(const char* name) const {
        PlayerSkinInstantiator* skin = player->GetComponent<PlayerSkinInstantiator>();
        for (const auto& bone : skin->bones)
            if (bone && bone->gameObject().name() == name) return *bone;
        ADD_FAILURE() << "no bone " << name;
        return player->transform();
    }
};

TEST_F(DressedPlayer, OnlyThePlayerTakesTheCostumeOnceAndThePickupGoes) {
    ASSERT_TRUE(costume->hat && costume->weapon && costume->oldWeaponRenderer);
    EXPECT_FALSE(Piece(content::CostumeHatName)->activeSelf());

    // The stranger has a CharacterController and stands right on the pickup, but is not the
    // player. This shows that touching the trigger with a controller is not enough to take the
    // costume.
    GameObject& stranger = GameObject::Create("Stranger");
    stranger.SetLayer(content::CrowdLayer);
    stranger.AddComponent<CharacterController>();
    stranger.transform().SetPosition({10, 0, 0});
    // Sounds are compared with this starting count, so anything played during SetUp doesn't
    // matter.
    const std::uint64_t sounds = AudioSource::PlayCount();
    engine.RunFrames(5);
    EXPECT_FALSE(Piece(content::CostumeHatName)->activeSelf());
    EXPECT_TRUE(OldWeapon()->enabled());
    EXPECT_EQ(AudioSource::PlayCount(), sounds);
    // Removed, with a frame to finish, so that the stranger is gone before the player arrives at
    // the same spot.
    Destroy(stranger);
    engine.Frame();

    // Taking the costume destroys the parcel. The Ref then reads as false, whereas the raw pointer
    // would dangle.
    const Ref<GameObject> pickup(*parcel);
    ASSERT_NE(costume->pickUpClip, nullptr);
    const std::string clip = costume->pickUpClip->name;  // the pickup goes with its fields
    // One move takes the player from x = 0 to 10, the middle of the trigger, and the frames after
    // it let the contact be noticed.
    player->GetComponent<CharacterController>()->Move({10, 0, 0});
    engine.RunFrames(5);
    EXPECT_TRUE(Piece(content::CostumeHatName)->activeSelf());
    EXPECT_TRUE(Piece(content::CostumeWeaponName)->activeSelf());
    EXPECT_TRUE(Piece(content::CostumeBeardName)->activeSelf());
    EXPECT_FALSE(OldWeapon()->enabled());
    EXPECT_EQ(AudioSource::PlayCount(), sounds + 1);
    const AudioClip* played = PlayerBehaviour::Instance()->PlayerSounds()->sfxAudioSource->LastPlayedClip();
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->name, clip);
    EXPECT_FALSE(pickup);

    player->GetComponent<CharacterController>()->Move({-10, 0, 0});
    engine.RunFrames(5);
    EXPECT_TRUE(Piece(content::CostumeHatName)->activeSelf()) << "the costume stays";
}

TEST_F(DressedPlayer, TheSkinIsBoundToTheBonesAtStart) {
    const PlayerSkinInstantiator* instantiator = player->GetComponent<PlayerSkinInstantiator>();
    ASSERT_TRUE(instantiator->currentSkin);
    EXPECT_EQ(instantiator->currentSkin->transform().parent(), &normal->transform());
    const SkinnedMeshRenderer* mesh = instantiator->currentSkin->gameObject().GetComponent<SkinnedMeshRenderer>();
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->bones().size(), mesh->boneNames.size());
    // The two lists run in parallel: slot i must hold the bone named in slot i, because the parts
    // refer to bones by index.
    for (std::size_t i = 0; i < mesh->boneNames.size(); ++i) {
        ASSERT_TRUE(mesh->bones()[i]);
        EXPECT_EQ(mesh->bones()[i]->gameObject().name(), mesh->boneNames[i]);
    }
    // A part on the left hand goes where the hand goes.
    const SkinnedMeshRenderer::Part* band = nullptr;
    // A part stores the index of its bone, so the name is looked up through boneNames.
    for (const auto& part : mesh->parts)
        if (mesh->boneNames[static_cast<std::size_t>(part.bone)] == "LeftHand") band = &part;
    ASSERT_NE(band, nullptr);
    Transform& hand = Bone("LeftHand");
    const Vector3 before = mesh->PartPoint(*band, band->center);
    EXPECT_EQ(before, hand.position());
    // The hand is raised locally but the part is compared in world space, so the equal shift of
    // 0.5 relies on the hand's parents neither turning nor scaling it. No frame is stepped, so
    // PartPoint has to read the bone's current position.
    hand.SetLocalPosition(hand.localPosition() + Vector3{0, 0.5f, 0});
    EXPECT_EQ(mesh->PartPoint(*band, band->center), (before + Vector3{0, 0.5f, 0}));
}

// The middle name matches no bone of the player. Hips must go to slot 0 and Head to slot 2, with
// slot 1 empty; if the unmatched name were dropped, Head would slide into slot 1 and parts that
// use index 2 would lose their bone.
TEST_F(DressedPlayer, SetupBonesKeepsEachBoneInItsSlot) {
    PlayerSkinInstantiator* instantiator = player->GetComponent<PlayerSkinInstantiator>();
    SkinnedMeshRenderer& reference = GameObject::Create("Reference").AddComponent<SkinnedMeshRenderer>();
    reference.boneNames = {"Hips", "Tail", "Head"};
    instantiator->mesh = Ref<SkinnedMeshRenderer>(reference);
    // Opened just before the call, to catch the line that SetupBones logs for each name, including
    // the unmatched one.
    LogCapture log;
    instantiator->SetupBones();
    ASSERT_EQ(instantiator->bones.size(), 3u);
    // Bone() searches this same rebuilt list, so the comparison also shows that the slot holds the
    // first bone of that name.
    EXPECT_EQ(instantiator->bones[0].Get(), &Bone("Hips"));
    EXPECT_FALSE(instantiator->bones[1]) << "an unmatched bone leaves its slot empty";
    ASSERT_TRUE(instantiator->bones[2]);
    EXPECT_EQ(instantiator->bones[2].Get(), &Bone("Head"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Hips --------------- 0"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Tail --------------- 1"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Head --------------- 2"));
}

TEST_F(DressedPlayer, ShadowsFollowTheirBonesAcrossButNotUp) {
    const ShadowFollowBone* shadows = player->GetComponent<ShadowFollowBone>();
    ASSERT_NE(shadows, nullptr);
    ASSERT_FALSE(shadows->shadowsAndBones.empty());
    const ShadowAndBone& hips = shadows->shadowsAndBones.front();
    const float height = hips.Shadow->position().y;
    // The bone moves along all three axes, so a follower that copied the height as well would be
    // off by 1 in y. The shadow's height must stay exactly the same, while x and z may differ by
    // float rounding.
    hips.Bone->SetLocalPosition(hips.Bone->localPosition() + Vector3{0.5f, 1.0f, -0.25f});
    engine.RunFrames(3);
    EXPECT_EQ(hips.Shadow->position().y, height);
    EXPECT_FLOAT_EQ(hips.Shadow->position().x, hips.Bone->position().x);
    EXPECT_FLOAT_EQ(hips.Shadow->position().z, hips.Bone->position().z);
}

} // namespace
