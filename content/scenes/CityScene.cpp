#include "content/scenes/CityScene.h"

#include <iterator>
#include <string>

#include "JsonMultiLanguage/MultiLanguageController.h"
#include "content/templates/PlayerTemplates.h"
#include "content/ui/GameHud.h"
#include "content/ui/MessagePanel.h"
#include "core/GameController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/ui/SelectionService.h"
#include "ui/GameUIManager.h"

namespace content {

namespace {

using namespace engine;

// A grid of blocks with streets between them and one street's width of road round the edge.
constexpr int BlocksPerSide = 5;
constexpr float BlockSize = 16.0f;
constexpr float BlockHeight = 8.0f;
constexpr float StreetWidth = 10.0f;
constexpr float BlockPitch = BlockSize + StreetWidth;
constexpr float HalfExtent = (BlocksPerSide * BlockSize + (BlocksPerSide + 1) * StreetWidth) / 2.0f;  // 70
constexpr float WallHeight = 6.0f;

// Building fronts, picked by block so the streets read apart at a glance.
constexpr Color BlockColors[] = {
    {0.76f, 0.42f, 0.32f}, {0.85f, 0.78f, 0.60f}, {0.45f, 0.55f, 0.70f}, {0.62f, 0.66f, 0.52f}, {0.80f, 0.62f, 0.45f},
};
constexpr Color WallColor = {0.58f, 0.58f, 0.56f};
constexpr Color AsphaltColor = {0.24f, 0.25f, 0.27f};

void Scenery(const std::string& name, Vector3 centre, Vector3 size, Color color) {
    GameObject& object = GameObject::Create(name);
    object.SetTag("Scenery");
    object.transform().SetPosition(centre);
    object.AddComponent<BoxCollider>().size = size;
    MeshRenderer& look = object.AddComponent<MeshRenderer>();
    look.size = size;
    look.color = color;
}

void BuildStreets() {
    GameObject& ground = GameObject::Create("Ground");
    ground.transform().SetPosition({0.0f, -0.5f, 0.0f});
    ground.AddComponent<BoxCollider>().size = {2.0f * HalfExtent + 20.0f, 1.0f, 2.0f * HalfExtent + 20.0f};
    MeshRenderer& asphalt = ground.AddComponent<MeshRenderer>();
    asphalt.size = ground.GetComponent<BoxCollider>()->size;
    asphalt.color = AsphaltColor;

    const float first = -(BlocksPerSide - 1) * BlockPitch / 2.0f;
    for (int row = 0; row < BlocksPerSide; ++row)
        for (int column = 0; column < BlocksPerSide; ++column)
            Scenery("Block" + std::to_string(row) + std::to_string(column),
                    {first + column * BlockPitch, BlockHeight / 2.0f, first + row * BlockPitch},
                    {BlockSize, BlockHeight, BlockSize}, BlockColors[(row * 2 + column) % std::size(BlockColors)]);

    const float wallAt = HalfExtent + 0.5f;
    const float length = 2.0f * HalfExtent + 2.0f;
    Scenery("WallNorth", {0.0f, WallHeight / 2.0f, wallAt}, {length, WallHeight, 1.0f}, WallColor);
    Scenery("WallSouth", {0.0f, WallHeight / 2.0f, -wallAt}, {length, WallHeight, 1.0f}, WallColor);
    Scenery("WallEast", {wallAt, WallHeight / 2.0f, 0.0f}, {1.0f, WallHeight, length}, WallColor);
    Scenery("WallWest", {-wallAt, WallHeight / 2.0f, 0.0f}, {1.0f, WallHeight, length}, WallColor);
}

} // namespace

void BuildCityScene() {
    GameObject::Create("EventSystem").AddComponent<SelectionService>();
    GameObject::Create("MultiLanguageController").AddComponent<MultiLanguageController>();
    GameObject::Create("GameController").AddComponent<GameController>();

    BuildStreets();
    SpawnPlayerWithCamera(CitySpawnPoint);

    GameUIManager& hud = BuildGameHud();
    BuildMessagePanel(hud.transform());
}

} // namespace content
