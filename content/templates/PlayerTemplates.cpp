#include "content/templates/PlayerTemplates.h"

#include "content/props/Blade.h"
#include "content/templates/Layers.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "input/InputActionsController.h"
#include "player/PlayerActions.h"
#include "player/ChristmanSkinManager.h"
#include "player/PlayerAnimationEvents.h"
#include "player/PlayerBehaviour.h"
#include "player/PlayerEvolutions.h"
#include "player/NearEnemyDetector.h"
#include "player/PlayerMovement.h"
#include "player/PlayerSkin.h"
#include "player/PlayerSkinInstantiator.h"
#include "player/PlayerSounds.h"
#include "player/PlayerStateBehaviours.h"
#include "player/ShadowFollowBone.h"
#include "presentation/CameraCollisionManager.h"
#include "presentation/CameraDrunk.h"
#include "presentation/CameraFollowTarget.h"
#include "presentation/CameraRumble.h"

namespace content {

namespace {

using namespace engine;

// The stages' values, in ladder order beside GorvoForms. With Dec and Inc a stage's lower and
// upper thresholds, Dec(i) < Dec(i+1) < Inc(i) < Inc(i+1): a fall-back lands above the lower
// stage's own lower threshold and below its upper one, and an evolution lands above the new
// stage's lower threshold, so neither cascades into the other. Each evolution clip outlasts the
// new form's battle cry and scream.
struct Stage {
    int scoreFactor;
    int damageFactor;
    int valueToIncrease;
    int valueToDecrease;
    float pitch;
    const char* evolutionClip;  // none for the first form, which is never evolved into
};
constexpr std::array<Stage, 4> Stages = {{
    {10, 10, 5, -1, 1.0f, nullptr},
    {15, 8, 12, 0, 1.1f, "EvolutionInvertedJacket"},
    {20, 6, 20, 6, 0.9f, "EvolutionPig"},
    {30, 4, 30, 14, 0.8f, "EvolutionArmorPig"},
}};
static_assert(Stages.size() == GorvoForms.size());
constexpr Color WeaponColor = {0.15f, 0.12f, 0.10f};
constexpr Color HatColor = {0.85f, 0.08f, 0.10f};
constexpr Color CaneColor = {0.95f, 0.30f, 0.30f};
constexpr Color BeardColor = {0.97f, 0.97f, 0.97f};
constexpr Color SkinColor = {0.10f, 0.55f, 0.55f};
constexpr Color ShadowColor = {0.0f, 0.0f, 0.0f, 0.35f};

std::shared_ptr<const AudioClip> Clip(const char* name) {
    return Resources::LoadAudioClip(std::string("Sounds/Player/") + name);
}

constexpr Vector3 BodySize = {1.0f, 2.0f, 1.0f};
constexpr Vector3 BodyCenter = {0.0f, 1.0f, 0.0f};

// The first form's skeleton: each bone's parent (an index before it, -1 for the rig's root) and
// its position there. The order is the bone list of the body and of the skins.
struct RigBone {
    const char* name;
    int parent;
    Vector3 at;
};
constexpr std::array<RigBone, 7> RigBones = {{
    {"Hips", -1, {0.0f, 1.0f, 0.0f}},
    {"Spine", 0, {0.0f, 0.45f, 0.0f}},
    {"Head", 1, {0.0f, 0.5f, 0.0f}},
    {"LeftHand", 1, {-0.6f, -0.1f, 0.0f}},
    {"RightHand", 1, {0.6f, -0.1f, 0.0f}},
    {"LeftFoot", 0, {-0.25f, -0.95f, 0.0f}},
    {"RightFoot", 0, {0.25f, -0.95f, 0.0f}},
}};
constexpr const char* RigName = "Rig";

// Where a bone stands in the model's frame at rest.
Vector3 RestPosition(std::size_t bone) {
    Vector3 at = Vector3::Zero();
    for (int i = static_cast<int>(bone); i >= 0; i = RigBones[static_cast<std::size_t>(i)].parent)
        at += RigBones[static_cast<std::size_t>(i)].at;
    return at;
}

// The rig's bone names and rest poses on a mesh that sits at the model's origin.
void SetRigBones(SkinnedMeshRenderer& mesh) {
    for (std::size_t i = 0; i < RigBones.size(); ++i) {
        mesh.boneNames.emplace_back(RigBones[i].name);
        mesh.bindPoses.push_back({RestPosition(i), Quaternion::Identity()});
    }
}

// The rig under the first form's model; its bones in the order of RigBones.
std::vector<Ref<Transform>> BuildRig(GameObject& model) {
    Transform& rig = GameObject::Create(RigName, &model.transform()).transform();
    std::vector<Ref<Transform>> bones;
    std::vector<Transform*> made;
    for (const RigBone& bone : RigBones) {
        Transform* parent = bone.parent < 0 ? &rig : made[static_cast<std::size_t>(bone.parent)];
        Transform& pose = GameObject::Create(bone.name, parent).transform();
        pose.SetLocalPosition(bone.at);
        made.push_back(&pose);
        bones.emplace_back(pose);
    }
    return bones;
}

GameObject& Piece(GameObject& model, const char* name, MeshRenderer::Mesh mesh, Vector3 at, Vector3 size, Color color) {
    GameObject& piece = GameObject::Create(name, &model.transform());
    piece.transform().SetLocalPosition(at);
    MeshRenderer& look = piece.AddComponent<MeshRenderer>();
    look.mesh = mesh;
    look.size = size;
    look.SetMaterial(std::make_shared<Material>(name, color));
    return piece;
}

// The costume's pieces on the first form's model, hidden until the costume is picked up.
void BuildCostume(GameObject& model) {
    Piece(model, CostumeHatName, MeshRenderer::Mesh::Sphere, {0.0f, 2.05f, 0.0f}, {0.7f, 0.5f, 0.7f}, HatColor).SetActive(false);
    Piece(model, CostumeWeaponName, MeshRenderer::Mesh::Box, {0.45f, 1.1f, 0.7f}, {0.14f, 0.14f, 1.2f}, CaneColor).SetActive(false);
    Piece(model, CostumeBeardName, MeshRenderer::Mesh::Sphere, {0.0f, 1.7f, 0.38f}, {0.55f, 0.4f, 0.3f}, BeardColor).SetActive(false);
}

// Flat shadows under the hips and the feet, children of the player at the ground's height.
void BuildShadows(GameObject& player, const std::vector<Ref<Transform>>& bones) {
    ShadowFollowBone& follow = player.AddComponent<ShadowFollowBone>();
    const struct {
        const char* name;
        std::size_t bone;
        Vector3 size;
    } shadows[] = {{"HipsShadow", 0, {1.2f, 0.0f, 1.2f}}, {"LeftFootShadow", 5, {0.4f, 0.0f, 0.55f}},
                   {"RightFootShadow", 6, {0.4f, 0.0f, 0.55f}}};
    for (const auto& s : shadows) {
        GameObject& shadow = GameObject::Create(s.name, &player.transform());
        shadow.transform().SetLocalPosition({RestPosition(s.bone).x, 0.03f, RestPosition(s.bone).z});
        MeshRenderer& look = shadow.AddComponent<MeshRenderer>();
        look.mesh = MeshRenderer::Mesh::Plane;
        look.size = s.size;
        look.SetMaterial(std::make_shared<Material>("Shadow", ShadowColor));
        follow.shadowsAndBones.push_back({Ref<Transform>(shadow.transform()), bones[s.bone]});
    }
}

// "Skins/Test": bands on the hands and feet and a scarf, bound to the rig's bones.
GameObject& BuildTestSkin() {
    GameObject& skin = GameObject::Create("TestSkin");
    SkinnedMeshRenderer& mesh = skin.AddComponent<SkinnedMeshRenderer>();
    SetRigBones(mesh);
    mesh.parts.push_back({MeshRenderer::Mesh::Box, {1.05f, 0.18f, 1.05f}, RestPosition(1) + Vector3{0.0f, 0.1f, 0.0f}, 1});
    for (int bone : {3, 4})
        mesh.parts.push_back({MeshRenderer::Mesh::Box, {0.28f, 0.22f, 0.28f}, RestPosition(static_cast<std::size_t>(bone)), bone});
    for (int bone : {5, 6})
        mesh.parts.push_back({MeshRenderer::Mesh::Box, {0.36f, 0.2f, 0.5f}, RestPosition(static_cast<std::size_t>(bone)), bone});
    mesh.SetMaterial(std::make_shared<Material>("TestSkin", SkinColor));
    skin.AddComponent<PlayerSkin>().skinnedMesh.emplace_back(mesh);
    return skin;
}

// A form's model: its state machine, its clip-event receiver and its weapon, noted in its stage.
Animator& BuildForm(GameObject& player, const char* name, const char* controller, Color color,
                    EvolutionParameters& stage, bool skinned) {
    GameObject& model = GameObject::Create(name, &player.transform());
    model.SetTag("Player");
    model.SetLayer(PlayerLayer);
    Animator& animator = model.AddComponent<Animator>();
    animator.SetController(AnimatorController::Load(controller));
    model.AddComponent<PlayerAnimationEvents>();
    const auto look = std::make_shared<Material>(name, color);
    if (skinned) {
        // Bound to the rig by the hips; the skin's meshes use the same bone list.
        SkinnedMeshRenderer& body = model.AddComponent<SkinnedMeshRenderer>();
        SetRigBones(body);
        body.parts.push_back({MeshRenderer::Mesh::Capsule, BodySize, BodyCenter, 0});
        body.SetMaterial(look);
    } else {
        MeshRenderer& body = model.AddComponent<MeshRenderer>();
        body.mesh = MeshRenderer::Mesh::Capsule;
        body.size = BodySize;
        body.center = BodyCenter;
        body.SetMaterial(look);
    }

    GameObject& weapon = GameObject::Create("Weapon", &model.transform());
    weapon.SetTag("AttackObject");  // the crowd counts a contact only from this tag
    weapon.SetLayer(PlayerLayer);
    weapon.transform().SetLocalPosition({0.45f, 1.1f, 0.7f});
    BoxCollider& blade = weapon.AddComponent<BoxCollider>();
    blade.isTrigger = true;
    blade.size = {0.2f, 0.2f, 1.1f};
    MeshRenderer& baton = weapon.AddComponent<MeshRenderer>();
    baton.size = {0.12f, 0.12f, 1.1f};
    baton.SetMaterial(std::make_shared<Material>("Baton", WeaponColor));

    Blade& swing = model.AddComponent<Blade>();
    swing.edge = Ref<Collider>(blade);
    swing.drawOperation = "SetAttackToValid";
    swing.sheatheOperation = "SetAttackToInvalid";

    stage.Model = Ref<GameObject>(model);
    stage.Weapon = Ref<GameObject>(weapon);
    stage.EvolutionAnimator = Ref<Animator>(animator);
    return animator;
}

GameObject& BuildPlayer() {
    GameObject& player = GameObject::Create("Gorvo");
    player.SetTag("Player");
    player.SetLayer(PlayerLayer);

    CharacterController& body = player.AddComponent<CharacterController>();
    PlayerBehaviour& hub = player.AddComponent<PlayerBehaviour>();
    InputActionsController& rumble = player.AddComponent<InputActionsController>();
    PlayerMovement& movement = player.AddComponent<PlayerMovement>();
    PlayerActions& actions = player.AddComponent<PlayerActions>();
    PlayerSounds& sounds = player.AddComponent<PlayerSounds>();
    movement.characterController = Ref<CharacterController>(body);

    AudioSource& voice = GameObject::Create("Voice", &player.transform()).AddComponent<AudioSource>();
    voice.outputGroup = "SFX";
    AudioSource& effects = GameObject::Create("Effects", &player.transform()).AddComponent<AudioSource>();
    effects.outputGroup = "SFX";

    sounds.voiceAudioSource = Ref<AudioSource>(voice);
    sounds.sfxAudioSource = Ref<AudioSource>(effects);
    sounds.voiceAudioClips = {Clip("Voice1"), Clip("Voice2"), Clip("Voice3")};
    sounds.hitAudioClips = {Clip("Hurt1"), Clip("Hurt2")};
    sounds.dieAudioClips = {Clip("Death")};
    sounds.danceAudioClips = {Clip("Dance")};
    sounds.stepAudioClips = {Clip("Step1"), Clip("Step2")};
    sounds.rollAudioClip = Clip("Roll");
    sounds.jumpAudioClip = Clip("Jump");
    sounds.attackAudioClips = {Clip("Swing1"), Clip("Swing2")};

    // The approach trigger: an attack next to an enemy turns the player to it and slides him in.
    // Its kinematic body lets it meet the enemies' presence triggers; it is left untagged so
    // that enemy weapons do not take it for the player.
    GameObject& approach = GameObject::Create("NearEnemyDetector", &player.transform());
    approach.SetLayer(PlayerLayer);
    SphereCollider& zone = approach.AddComponent<SphereCollider>();
    zone.isTrigger = true;
    zone.radius = 1.5f;
    zone.center = {0.0f, 1.0f, 0.0f};
    approach.AddComponent<Rigidbody>().isKinematic = true;
    approach.AddComponent<NearEnemyDetector>().character = Ref<CharacterController>(body);

    // The ladder: the first form is shown and runs; the others wait hidden, their machines off.
    PlayerEvolutions& ladder = player.AddComponent<PlayerEvolutions>();
    Animator* first = nullptr;
    for (std::size_t i = 0; i < GorvoForms.size(); ++i) {
        const GorvoForm& form = GorvoForms[i];
        const Stage& values = Stages[i];
        EvolutionParameters& stage = ladder.evolutions.emplace_back();
        Animator& animator = BuildForm(player, form.name, form.controller, form.color, stage, i == 0);
        if (!first) {
            first = &animator;
        } else {
            animator.gameObject().SetActive(false);
            animator.SetEnabled(false);
        }
        stage.EvolutionName = static_cast<GorvoEvolutions>(i);
        if (values.evolutionClip) stage.EvolutionClip = Clip(values.evolutionClip);
        stage.ScoreFactor = values.scoreFactor;
        stage.DamageFactor = values.damageFactor;
        stage.ValueToIncreaseEvolution = values.valueToIncrease;
        stage.ValueToDecreaseEvolution = values.valueToDecrease;
        stage.Pitch = values.pitch;
    }
    // The first form's skeleton, the skin bound to it at start, the shadows under it and the
    // costume it can wear.
    GameObject& normal = *ladder.evolutions.front().Model;
    const std::vector<Ref<Transform>> bones = BuildRig(normal);
    PlayerSkinInstantiator& skin = player.AddComponent<PlayerSkinInstantiator>();
    skin.skinParent = Ref<Transform>(normal.transform());
    skin.bones = bones;
    skin.mesh = Ref<SkinnedMeshRenderer>(normal.GetComponent<SkinnedMeshRenderer>());
    skin.rig = Ref<Transform>(normal.transform().Find(RigName));
    BuildShadows(player, bones);
    BuildCostume(normal);

    GameObject& particles = GameObject::Create("EvolutionParticles", &player.transform());
    particles.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    ladder.evolutionParticles = Ref<ParticleSystem>(particles.AddComponent<ParticleSystem>());

    hub.SetInputActionsController(Ref<InputActionsController>(rumble));
    hub.SetPlayerMovement(Ref<PlayerMovement>(movement));
    hub.SetPlayerActions(Ref<PlayerActions>(actions));
    hub.SetPlayerEvolutions(Ref<PlayerEvolutions>(ladder));
    hub.SetPlayerSounds(Ref<PlayerSounds>(sounds));
    hub.SetPlayerAnimator(Ref<Animator>(first));
    hub.SetPlayerAudioSource(Ref<AudioSource>(voice));
    return player;
}

Transform& PoseMarker(GameObject& rig, const char* name, Vector3 position, float pitch) {
    GameObject& marker = GameObject::Create(name, &rig.transform());
    marker.transform().SetLocalPosition(position);
    marker.transform().SetLocalRotation(Quaternion::Euler(pitch, 0.0f, 0.0f));
    return marker.transform();
}

GameObject& BuildCameraRig() {
    GameObject& rig = GameObject::Create("CameraRig");
    rig.AddComponent<CameraFollowTarget>();

    Transform& far = PoseMarker(rig, "FarPose", {0.0f, 4.0f, -7.0f}, 20.0f);
    Transform& near = PoseMarker(rig, "NearPose", {0.0f, 2.2f, -2.5f}, 12.0f);

    GameObject& cameraObject = GameObject::Create("MainCamera", &rig.transform());
    // The pull-in is for scenery: passers-by, flying food and cars leave the camera where it is.
    cameraObject.SetLayer(CameraLayer);
    Physics::IgnoreLayerCollision(CameraLayer, CrowdLayer);
    Physics::IgnoreLayerCollision(CameraLayer, ThrownLayer);
    Physics::IgnoreLayerCollision(CameraLayer, CarLayer);
    cameraObject.transform().SetLocalPosition(far.localPosition());
    cameraObject.transform().SetLocalRotation(far.localRotation());
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.isMain = true;
    SphereCollider& trigger = cameraObject.AddComponent<SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = 0.6f;
    CameraCollisionManager& pullIn = cameraObject.AddComponent<CameraCollisionManager>();
    pullIn.mainCamera = Ref<Camera>(camera);
    pullIn.collider = Ref<Collider>(trigger);
    pullIn.nearTransform = Ref<Transform>(near);
    pullIn.farTransform = Ref<Transform>(far);
    // The shake's rest position is the far pose.
    cameraObject.AddComponent<CameraRumble>().originalPositionMobile = Ref<Transform>(far);
    CameraDrunk& sway = cameraObject.AddComponent<CameraDrunk>();
    sway.cameraFarTransformMobile = Ref<Transform>(far);
    sway.cameraCollisionManager = Ref<CameraCollisionManager>(pullIn);
    return rig;
}

} // namespace

void RegisterPlayerTemplates() {
    RegisterPlayerStateBehaviours();
    Template::Register(PlayerTemplate, BuildPlayer);
    Template::Register(CameraRigTemplate, BuildCameraRig);
    Template::Register(PlayerSkinInstantiator::SkinTemplate, BuildTestSkin);
}

void DressCostumePickup(ChristmanSkinManager& pickup, const GameObject& player) {
    const PlayerEvolutions* ladder = player.GetComponent<PlayerEvolutions>();
    GameObject* normal = ladder && !ladder->evolutions.empty() ? ladder->evolutions.front().Model.Get() : nullptr;
    if (!normal) return;
    auto piece = [&](const char* name) {
        Transform* found = normal->transform().Find(name);
        return found ? Ref<GameObject>(found->gameObject()) : Ref<GameObject>();
    };
    pickup.hat = piece(CostumeHatName);
    pickup.weapon = piece(CostumeWeaponName);
    pickup.christmasObjects = {piece(CostumeBeardName)};
    if (const GameObject* weapon = ladder->evolutions.front().Weapon.Get())
        pickup.oldWeaponRenderer = Ref<MeshRenderer>(weapon->GetComponent<MeshRenderer>());
}

GameObject* SpawnPlayerWithCamera(const Vector3& position) {
    Engine::BuildScope scope;  // both are wired before their creation hooks run
    GameObject* player = Instantiate(Template::Find(PlayerTemplate), position);
    GameObject* rig = Instantiate(Template::Find(CameraRigTemplate), position);
    if (!player || !rig) return nullptr;
    rig->GetComponent<CameraFollowTarget>()->target = Ref<Transform>(player->transform());
    player->GetComponent<PlayerMovement>()->horizontalCameraMovement = Ref<Transform>(rig->transform());
    player->GetComponent<PlayerEvolutions>()->SetCameraRumble(Ref<CameraRumble>(rig->GetComponentInChildren<CameraRumble>()));
    return player;
}

} // namespace content
