/*
 * Builds the pickups from a table: each row of Kinds gives a kind its value, sound and look, and
 * BuildPickup turns one row into a root with a trigger and an animator, a visible child body and a
 * quest marker. The root's MoneyController is then given references to these parts.
 * RegisterPickupTemplates hands Template one building callback per path. Kinds, PickupTemplates
 * and the ObjectType values are matched by index alone, so all three must keep the same order.
 */
#include "content/templates/PickupTemplates.h"

#include <memory>
#include <string>

#include "content/templates/Layers.h"
#include "content/templates/QuestMarker.h"
#include "engine/Resources.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "world/MoneyController.h"

namespace content {

namespace {

using namespace engine;

// One kind's value (heal amount and score base), sound and look.
struct Kind {
    int value;
    // File name under Sounds/Pickups/, completed in BuildPickup; kinds may share one, as most of
    // the food does with "Bite".
    const char* clip;
    MeshRenderer::Mesh mesh;
    Vector3 size;
    Color color;
};
// In the order of PickupTemplates. Coins stand on edge, food lies as it would on a plate.
const std::array<Kind, 12> Kinds = {{
    {10, "Coin", MeshRenderer::Mesh::Sphere, {0.5f, 0.5f, 0.12f}, {0.95f, 0.80f, 0.15f}},      // MoneyCoin
    {25, "BigCoin", MeshRenderer::Mesh::Sphere, {0.8f, 0.8f, 0.16f}, {1.00f, 0.65f, 0.05f}},   // BigMoneyCoin
    {5, "Drink", MeshRenderer::Mesh::Capsule, {0.3f, 0.6f, 0.3f}, {0.75f, 0.50f, 0.10f}},      // BeerCoin
    {20, "Bite", MeshRenderer::Mesh::Sphere, {0.6f, 0.35f, 0.6f}, {0.60f, 0.35f, 0.15f}},      // BurgerCoin
    {10, "Bite", MeshRenderer::Mesh::Sphere, {0.5f, 0.2f, 0.5f}, {0.95f, 0.55f, 0.70f}},       // DonutCoin
    {15, "Bite", MeshRenderer::Mesh::Capsule, {0.22f, 0.7f, 0.22f}, {0.85f, 0.40f, 0.20f}},    // HotDogCoin
    {10, "Bite", MeshRenderer::Mesh::Sphere, {0.4f, 0.55f, 0.4f}, {0.95f, 0.92f, 0.85f}},      // IceCreamCoin
    {15, "Bite", MeshRenderer::Mesh::Sphere, {0.45f, 0.65f, 0.45f}, {0.90f, 0.75f, 0.20f}},    // PineappleCoin
    {10, "Bite", MeshRenderer::Mesh::Capsule, {0.2f, 0.6f, 0.2f}, {1.00f, 0.90f, 0.25f}},      // BananaCoin
    {10, "Bite", MeshRenderer::Mesh::Sphere, {0.35f, 0.45f, 0.35f}, {0.85f, 0.10f, 0.10f}},    // SweetPepperCoin
    {20, "Page", MeshRenderer::Mesh::Box, {0.45f, 0.12f, 0.6f}, {0.20f, 0.30f, 0.65f}},        // BookCoin
    {5, "Puff", MeshRenderer::Mesh::Sphere, {0.45f, 0.45f, 0.45f}, {0.30f, 0.70f, 0.25f}},     // WeedCoin
}};

// Trigger, body and marker are all placed from this height, so changing it moves them together.
constexpr float FloatHeight = 0.8f;  // of the body above the place
// Smaller than FloatHeight, so the trigger spans 0.1 to 1.5 above the root's origin and stays
// clear of the ground there.
constexpr float TakeRadius = 0.7f;

// The index picks both the row and the path and is not checked here, so it must be below 12.
GameObject& BuildPickup(std::size_t index) {
    const Kind& kind = Kinds[index];
    const std::string path = PickupTemplates[index];
    // Keeps what follows the last slash: "Pickups/BeerCoin" gives "BeerCoin".
    GameObject& root = GameObject::Create(path.substr(path.rfind('/') + 1));
    root.SetLayer(PlayerTriggerLayer);
    // The rule holds for a pair of layers, not for one object, so setting it again for each pickup
    // adds nothing.
    Physics::IgnoreLayerCollision(PlayerTriggerLayer, CrowdLayer);
    Physics::IgnoreLayerCollision(PlayerTriggerLayer, ThrownLayer);

    SphereCollider& trigger = root.AddComponent<SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = TakeRadius;
    trigger.center = {0.0f, FloatHeight, 0.0f};
    Animator& idle = root.AddComponent<Animator>();
    idle.SetController(AnimatorController::Load("Animators/Pickup"));

    GameObject& body = GameObject::Create("Body", &root.transform());
    body.transform().SetLocalPosition({0.0f, FloatHeight, 0.0f});
    MeshRenderer& look = body.AddComponent<MeshRenderer>();
    look.mesh = kind.mesh;
    look.size = kind.size;
    look.SetMaterial(std::make_shared<Material>(root.name(), kind.color));

    GameObject& marker = BuildQuestMarker(root, FloatHeight + 0.8f);

    MoneyController& pickup = root.AddComponent<MoneyController>();
    // Index 2, for example, gives 8 + 2 = 10, the kind of BeerCoin.
    pickup.objectType = static_cast<::ObjectType>(FirstPickupKind + static_cast<int>(index));
    pickup.value = kind.value;
    pickup.meshRenderer = Ref<MeshRenderer>(look);
    pickup.animator = Ref<Animator>(idle);
    pickup.collider = Ref<Collider>(trigger);
    pickup.audioClip = Resources::LoadAudioClip(std::string("Sounds/Pickups/") + kind.clip);
    pickup.questIndicator = Ref<GameObject>(marker);
    return root;
}

} // namespace

void RegisterPickupTemplates() {
    // The callback copies i because it outlives the loop; a reference would dangle once
    // registration returns.
    for (std::size_t i = 0; i < PickupTemplates.size(); ++i)
        Template::Register(PickupTemplates[i], [i]() -> GameObject& { return BuildPickup(i); });
}

} // namespace content
