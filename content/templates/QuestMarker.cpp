#include "content/templates/QuestMarker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/rendering/MeshRenderer.h"

namespace content {

engine::GameObject& BuildQuestMarker(engine::GameObject& target, float height) {
    using namespace engine;
    GameObject& marker = GameObject::Create("QuestIndicator", &target.transform());
    marker.transform().SetLocalPosition({0.0f, height, 0.0f});
    MeshRenderer& look = marker.AddComponent<MeshRenderer>();
    look.mesh = MeshRenderer::Mesh::Sphere;
    look.size = {0.3f, 0.3f, 0.3f};
    look.color = {1.00f, 0.85f, 0.10f};
    marker.SetActive(false);
    return marker;
}

} // namespace content
