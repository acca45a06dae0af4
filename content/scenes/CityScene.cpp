#include "content/scenes/CityScene.h"

#include <iterator>
#include <string>
#include <vector>

#include "JsonMultiLanguage/MultiLanguageController.h"
#include "content/scenes/CityQuests.h"
#include "content/scenes/CrowdPaths.h"
#include "content/scenes/ImageQuality.h"
#include "content/scenes/Scenery.h"
#include "content/scenes/SceneSounds.h"
#include "content/templates/PlayerTemplates.h"
#include "content/ui/GameHud.h"
#include "content/ui/MessagePanel.h"
#include "core/GameController.h"
#include "enemies/AIPathToFollow.h"
#include "enemies/AiBase.h"
#include "enemies/EnemiesSpawn.h"
#include "enemies/GenericPathToFollow.h"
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

// The crowd's spawn paths. Streets run along x or z = +-13 and +-39 between the blocks and
// +-65 round the edge; every route keeps to them (the crowd walks straight lines), and its
// escape point lies at the end of one of its streets.
const std::vector<CrowdPath>& CrowdPaths() {
    static const std::vector<CrowdPath> paths = {
        {{-26, 0, -13}, {{-39, 0, -13}, {-26, 0, -13}, {-13, 0, -13}, {0, 0, -13}}, {-65, 0, -13}},
        {{-13, 0, -26}, {{-13, 0, -39}, {-13, 0, -26}, {-13, 0, 0}, {-13, 0, 13}}, {-13, 0, -65}},
        {{0, 0, -13}, {{13, 0, -13}, {26, 0, -13}, {39, 0, -13}}, {65, 0, -13}},
        {{-13, 0, 0}, {{-13, 0, 13}, {-13, 0, 26}, {-13, 0, 39}}, {-13, 0, 65}},
        {{-26, 0, 13}, {{-39, 0, 13}, {-39, 0, -13}, {-13, 0, -13}, {-13, 0, 13}}, {-65, 0, 13}},
        {{-39, 0, -26}, {{-39, 0, -39}, {-39, 0, -26}, {-39, 0, 0}}, {-39, 0, -65}},
        {{-26, 0, -39}, {{-39, 0, -39}, {-13, 0, -39}, {13, 0, -39}}, {-65, 0, -39}},
        {{13, 0, 0}, {{13, 0, -13}, {13, 0, 13}, {13, 0, 39}}, {13, 0, 65}},
        {{0, 0, 13}, {{-13, 0, 13}, {13, 0, 13}, {39, 0, 13}}, {65, 0, 13}},
        {{-65, 0, -26}, {{-65, 0, -39}, {-65, 0, -13}, {-65, 0, 13}}, {-65, 0, -65}},
        {{-26, 0, -65}, {{-39, 0, -65}, {-13, 0, -65}, {13, 0, -65}}, {-65, 0, -65}},
        {{26, 0, 13}, {{13, 0, 13}, {39, 0, 13}, {39, 0, -13}, {13, 0, -13}}, {65, 0, 13}},
        {{-39, 0, 39}, {{-65, 0, 39}, {-39, 0, 39}, {-13, 0, 39}, {13, 0, 39}}, {-65, 0, 39}},
        {{39, 0, -26}, {{39, 0, -39}, {39, 0, -13}, {39, 0, 13}}, {39, 0, -65}},
        {{26, 0, -39}, {{13, 0, -39}, {39, 0, -39}, {65, 0, -39}}, {65, 0, -39}},
    };
    return paths;
}
constexpr int PathCapacity = 3;

// A vandal path down the player's street: its route ends at the player himself.
const CrowdPath VandalPath = {{-52, 0, -13}, {{-39, 0, -13}, {-26, 0, -13}}, {-65, 0, -13}};
// A path whose route ends at one of the shared destinations, all further along its street.
const CrowdPath DestinationPath = {{0, 0, 39}, {{-13, 0, 39}, {13, 0, 39}}, {-65, 0, 39}};
const std::vector<Vector3> Destinations = {{26, 0, 39}, {39, 0, 39}, {52, 0, 39}};

void BuildCrowd(Transform* reference) {
    GameObject& parent = GameObject::Create("EnemiesParent");
    GameObject& paths = GameObject::Create("SpawnPaths");
    EnemiesSpawn& spawner = GameObject::Create("EnemiesSpawn").AddComponent<EnemiesSpawn>();
    spawner.spawnReferenceTransform = reference ? Ref<Transform>(*reference) : Ref<Transform>();
    spawner.enemyParent = Ref<Transform>(parent.transform());

    AddCrowdTemplates(spawner);

    int number = 0;
    for (const CrowdPath& data : CrowdPaths())
        spawner.spawnPoints.emplace_back(BuildCrowdPath("SpawnPath" + std::to_string(number++), data, PathCapacity, paths.transform()));

    AIPathToFollow& vandal = BuildCrowdPath(VandalPathName, VandalPath, PathCapacity, paths.transform());
    vandal.isVandal = true;
    spawner.spawnPoints.emplace_back(vandal);

    GenericPathToFollow& destinations = GameObject::Create("Destinations", &paths.transform()).AddComponent<GenericPathToFollow>();
    for (Vector3 at : Destinations) {
        GameObject& point = GameObject::Create("Path Point", &destinations.transform());
        point.transform().SetPosition(at);
        destinations.GenericPaths().emplace_back(point.transform());
    }
    AIPathToFollow& toDestination = BuildCrowdPath(DestinationPathName, DestinationPath, PathCapacity, paths.transform());
    toDestination.genericPathToFollow = Ref<GenericPathToFollow>(destinations);
    spawner.spawnPoints.emplace_back(toDestination);
}

} // namespace

void BuildCityScene() {
    GameObject::Create("EventSystem").AddComponent<SelectionService>();
    const MultiLanguageController& localization =
        GameObject::Create("MultiLanguageController").AddComponent<MultiLanguageController>();
    GameObject::Create("GameController").AddComponent<GameController>();

    BuildStreets();
    GameObject* player = SpawnPlayerWithCamera(CitySpawnPoint);
    BuildCrowd(player ? &player->transform() : nullptr);
    if (player) BuildCityQuests(*player);
    BuildCityPickups();
    BuildImageQuality();

    GameUIManager& hud = BuildGameHud();
    BuildMessagePanel(hud.transform());

    BuildClipPlayer();
    BuildCityMusic();
    BuildVoicedLines(HudSubtitleText(hud), localization.CurrentLanguage());
}

} // namespace content
