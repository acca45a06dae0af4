/*
 * Sets up a small playground: the selection service and the game controller, then the ground and
 * the wall, and last the player with its camera and the HUD. Each box gives its collider and its
 * mesh the same size, and the two have to be changed together.
 */
#include "content/scenes/TestYardScene.h"

#include <memory>

#include "content/templates/PlayerTemplates.h"
#include "content/ui/GameHud.h"
#include "core/GameController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/ui/SelectionService.h"

namespace content {

void BuildTestYardScene() {
    using namespace engine;

    GameObject::Create("EventSystem").AddComponent<SelectionService>();
    GameObject::Create("GameController").AddComponent<GameController>();

    GameObject& ground = GameObject::Create("Ground");
    // The box is 1 thick, so a centre at -0.5 puts its top at y 0, the height the player is
    // spawned at.
    ground.transform().SetPosition({0.0f, -0.5f, 0.0f});
    ground.AddComponent<BoxCollider>().size = {80.0f, 1.0f, 80.0f};
    MeshRenderer& groundLook = ground.AddComponent<MeshRenderer>();
    groundLook.size = {80.0f, 1.0f, 80.0f};
    groundLook.SetMaterial(std::make_shared<Material>("Grass", Color{0.35f, 0.45f, 0.30f}));

    GameObject& wall = GameObject::Create("Wall");
    wall.SetTag("Scenery");
    // Half the height of 4 rests it on the ground; its near face is at z 11.5.
    wall.transform().SetPosition({0.0f, 2.0f, 12.0f});
    wall.AddComponent<BoxCollider>().size = {16.0f, 4.0f, 1.0f};
    MeshRenderer& wallLook = wall.AddComponent<MeshRenderer>();
    wallLook.size = {16.0f, 4.0f, 1.0f};
    wallLook.SetMaterial(std::make_shared<Material>("Wall", Color{0.6f, 0.6f, 0.58f}));

    SpawnPlayerWithCamera({0.0f, 0.0f, 0.0f});
    BuildGameHud();
}

} // namespace content
