/*
 * Builds the quest marker as a child of its target, so that it moves along with it, and returns it
 * hidden for the caller to keep.
 */
#include "content/templates/QuestMarker.h"

#include <memory>

#include "enemies/LookAtPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"

namespace content {

engine::GameObject& BuildQuestMarker(engine::GameObject& target, float height) {
    using namespace engine;
    GameObject& marker = GameObject::Create("QuestIndicator", &target.transform());
    marker.transform().SetLocalPosition({0.0f, height, 0.0f});
    marker.AddComponent<::LookAtPlayer>();
    MeshRenderer& look = marker.AddComponent<MeshRenderer>();
    look.mesh = MeshRenderer::Mesh::Sphere;
    look.size = {0.3f, 0.3f, 0.3f};
    look.SetMaterial(std::make_shared<Material>("QuestMarker", Color{1.00f, 0.85f, 0.10f}));
    // Hidden once its parts are in place; BuildPickup stores the returned object as
    // questIndicator, through which it can be switched on.
    marker.SetActive(false);
    return marker;
}

} // namespace content
