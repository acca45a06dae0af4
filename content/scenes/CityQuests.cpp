/*
 * Builds two independent parts of the city: the quest giver with its arrow and entrances, and the
 * pickup spawner with its places. The fixed content stands in two tables, Entrances and Places(),
 * and each row becomes one game object. Components are tied together by Refs set here, from the
 * quest giver to the arrow's indicator and from that to its mesh. The pickups look their templates
 * up by path, so the templates must be registered before BuildCityPickups runs.
 */
#include "content/scenes/CityQuests.h"

#include <memory>
#include <string>
#include <vector>

#include "content/templates/Layers.h"
#include "content/templates/PickupTemplates.h"
#include "core/quests/MiniGame.h"
#include "core/quests/QuestDirectionIndicatorManager.h"
#include "core/quests/QuestList.h"
#include "core/quests/QuestManager.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "world/CoinsSpawn.h"
#include "world/SpawnPointInformation.h"

namespace content {

namespace {

using namespace engine;

// A missing or malformed list is reported and gives no quests.
std::shared_ptr<QuestList> LoadQuestList(const char* path) {
    // The loaded list is moved into shared ownership. On failure the caller gets an empty list and
    // not a null pointer, so the scene is still built.
    if (auto list = QuestList::Load(path)) return std::make_shared<QuestList>(std::move(*list));
    Log::Error(std::string(path) + " could not be loaded");
    return std::make_shared<QuestList>();
}

// As a child of the player the arrow moves with him, 2.7 units above his origin. The quest giver
// reaches it only through the Ref set in the last line.
void BuildArrow(QuestManager& quests, GameObject& player) {
    GameObject& arrow = GameObject::Create("QuestArrow", &player.transform());
    arrow.transform().SetLocalPosition({0.0f, 2.7f, 0.0f});
    MeshRenderer& look = arrow.AddComponent<MeshRenderer>();
    look.size = {0.18f, 0.18f, 1.0f};  // a pointer along its forward axis
    // The box is 1 long, so this centre makes it run from -0.2 to 0.8 along the forward axis: most
    // of it lies ahead of the point it turns about.
    look.center = {0.0f, 0.0f, 0.3f};
    look.SetMaterial(std::make_shared<Material>("QuestArrow", Color{1.00f, 0.85f, 0.10f}));
    look.SetEnabled(false);  // hidden until a target offers itself
    QuestDirectionIndicatorManager& indicator = arrow.AddComponent<QuestDirectionIndicatorManager>();
    indicator.arrowMeshRenderer = Ref<MeshRenderer>(look);
    quests.questDirectionIndicatorManager = Ref<QuestDirectionIndicatorManager>(indicator);
}

// One row of the table below. The object's name also names the pad's material.
struct Entrance {
    const char* object;
    const char* nameES;
    const char* nameEN;
    int sceneToLoad;
    Vector3 position;
    Color color;
};
// The mini-games' build indices; their scenes are still to come.
const Entrance Entrances[] = {
    {"RaceEntrance", "La carrera", "The race", 2, {-65.0f, 0.0f, 0.0f}, {0.20f, 0.80f, 0.95f}},
    {"CoinDefenceEntrance", "Defiende las monedas", "Defend the coins", 3, {65.0f, 0.0f, 0.0f}, {0.95f, 0.80f, 0.15f}},
    {"ProtestEntrance", "Para la protesta", "Stop the protest", 4, {0.0f, 0.0f, 65.0f}, {0.90f, 0.30f, 0.25f}},
    {"InterrogationEntrance", "El interrogatorio", "The interrogation", 5, {0.0f, 0.0f, -65.0f}, {0.55f, 0.35f, 0.85f}},
    {"PigBossEntrance", "El jefe cerdo", "The pig boss", 6, {39.0f, 0.0f, 39.0f}, {0.98f, 0.45f, 0.70f}},
};

void BuildEntrance(const Entrance& data) {
    GameObject& object = GameObject::Create(data.object);
    object.SetLayer(PlayerTriggerLayer);
    // The crowd must not set off an entrance. The setting belongs to the pair of layers, so
    // repeating it for each entrance changes nothing.
    Physics::IgnoreLayerCollision(PlayerTriggerLayer, CrowdLayer);
    object.transform().SetPosition(data.position);
    BoxCollider& zone = object.AddComponent<BoxCollider>();
    zone.isTrigger = true;
    zone.size = {4.0f, 3.0f, 4.0f};
    // Half the height, so the zone stands on the ground from 0 to 3; the pad's centre below
    // follows the same rule, from 0 to 0.1.
    zone.center = {0.0f, 1.5f, 0.0f};
    MeshRenderer& pad = object.AddComponent<MeshRenderer>();
    pad.mesh = MeshRenderer::Mesh::Box;
    pad.size = {4.0f, 0.1f, 4.0f};
    pad.center = {0.0f, 0.05f, 0.0f};
    pad.SetMaterial(std::make_shared<Material>(data.object, data.color));
    MiniGame& entrance = object.AddComponent<MiniGame>();
    entrance.name_ES = data.nameES;
    entrance.name_EN = data.nameEN;
    entrance.sceneToLoad = data.sceneToLoad;
    entrance.playerLayer = PlayerLayer;
    object.SetActive(false);  // until a mini-game quest gives it
}

// The pickup places, on the streets (x or z = +-13, +-39, +-65). The first place of every kind
// lies near the centre: while a quest's kind steers the spawner, it picks that kind's first free
// place, and only within 60 units of the player.
struct Place {
    Vector3 position;
    // Used as an index without a check, so it must stay below the number of templates.
    int kind;  // index into PickupTemplates
};
// The first twelve rows give kinds 0 to 11 one place each, none more than about 29 units from the
// centre; the other twelve repeat some kinds further out. New rows belong after the first twelve.
const std::vector<Place>& Places() {
    static const std::vector<Place> places = {
        {{-13, 0, 0}, 0},   {{13, 0, 0}, 1},    {{0, 0, -13}, 2},   {{0, 0, 13}, 3},
        {{-13, 0, -26}, 4}, {{13, 0, 26}, 5},   {{-26, 0, 13}, 6},  {{26, 0, -13}, 7},
        {{-26, 0, -13}, 8}, {{26, 0, 13}, 9},   {{-13, 0, 26}, 10}, {{13, 0, -26}, 11},
        {{-39, 0, 0}, 5},   {{39, 0, 0}, 6},    {{0, 0, -39}, 7},   {{0, 0, 39}, 8},
        {{-39, 0, -52}, 0}, {{39, 0, 52}, 1},   {{-52, 0, 39}, 3},  {{52, 0, -39}, 4},
        {{-65, 0, 26}, 9},  {{65, 0, -26}, 11}, {{-26, 0, -65}, 0}, {{26, 0, 65}, 3},
    };
    return places;
}

} // namespace

void BuildCityQuests(GameObject& player) {
    QuestManager& quests = GameObject::Create("QuestManager").AddComponent<QuestManager>();
    quests.questListES = LoadQuestList("QuestListES");
    quests.questListEN = LoadQuestList("QuestListEN");
    // The quest giver starts with the English quests, sharing that list rather than loading it
    // again.
    quests.questList = quests.questListEN;
    quests.rangeToGiveQuest = {8.0f, 15.0f};
    BuildArrow(quests, player);
    for (const Entrance& data : Entrances) BuildEntrance(data);
}

void BuildCityPickups() {
    GameObject& parent = GameObject::Create("CoinsParent");
    GameObject& places = GameObject::Create("PickupPlaces");
    CoinsSpawn& spawner = GameObject::Create("CoinsSpawn").AddComponent<CoinsSpawn>();
    spawner.coinParent = Ref<Transform>(parent.transform());
    int number = 0;
    for (const Place& data : Places()) {
        GameObject& object = GameObject::Create("PickupPlace" + std::to_string(number++), &places.transform());
        object.transform().SetPosition(data.position);
        SpawnPointInformation& place = object.AddComponent<SpawnPointInformation>();
        // The place gets its template before the next line runs, because that line reads the kind
        // from it.
        place.objectToSpawn = Template::Find(PickupTemplates[static_cast<std::size_t>(data.kind)]);
        place.SetMoneyController();  // the developer action records the template's kind
        // The spawner receives the places in table order, which the choice of a kind's first free
        // place depends on.
        spawner.spawnPoints.emplace_back(place);
    }
}

} // namespace content
