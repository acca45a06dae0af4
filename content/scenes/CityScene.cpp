/*
 * Assembles the city in code: ground, blocks and walls, then player, crowd, quests, pickups,
 * traffic, light, bats, a costume parcel and the interface. BuildCityScene calls one helper after
 * another, and most of them create their own objects and link them by Refs. The player is the main
 * thing passed between helpers; he may be null, and the scene is then built without the parts that
 * need him. The layout constants place blocks, walls, car loops, signs and bats, while the crowd's
 * routes are written as plain numbers that have to agree with them.
 */
#include "content/scenes/CityScene.h"

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "JsonMultiLanguage/MultiLanguageController.h"
#include "content/scenes/CityQuests.h"
#include "content/scenes/SceneSounds.h"
#include "content/templates/CrowdTemplates.h"
#include "content/templates/PlayerTemplates.h"
#include "content/ui/GameHud.h"
#include "content/ui/MessagePanel.h"
#include "core/GameController.h"
#include "enemies/AIPathToFollow.h"
#include "enemies/AiBase.h"
#include "enemies/BatAI.h"
#include "enemies/EnemiesSpawn.h"
#include "enemies/GenericPathToFollow.h"
#include "engine/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/navigation/LoopingPath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/RenderSettings.h"
#include "engine/ui/SelectionService.h"
#include "player/ChristmanSkinManager.h"
#include "presentation/PostProcessingManager.h"
#include "presentation/QualityAdaption.h"
#include "ui/GameUIManager.h"
#include "world/AmbientLightManager.h"
#include "world/CarPathToFollow.h"
#include "world/CarsSpawnManager.h"
#include "world/RotateBar.h"

namespace content {

namespace {

using namespace engine;

// A grid of blocks with streets between them and one street's width of road round the edge.
constexpr int BlocksPerSide = 5;
constexpr float BlockSize = 16.0f;
constexpr float BlockHeight = 8.0f;
constexpr float StreetWidth = 10.0f;
// 26 units from one block's centre to the next, which puts the centres at 0, +-26 and +-52 and the
// streets' middles at +-13, +-39 and +-65. The crowd's routes use these numbers directly, so a
// change of size here must be carried over to them by hand.
constexpr float BlockPitch = BlockSize + StreetWidth;
// Five blocks and six streets take 5 * 16 + 6 * 10 = 140 units, half of it on each side of the
// origin.
constexpr float HalfExtent = (BlocksPerSide * BlockSize + (BlocksPerSide + 1) * StreetWidth) / 2.0f;  // 70
constexpr float WallHeight = 6.0f;

// Building fronts, picked by block so the streets read apart at a glance.
constexpr Color BlockColors[] = {
    {0.76f, 0.42f, 0.32f}, {0.85f, 0.78f, 0.60f}, {0.45f, 0.55f, 0.70f}, {0.62f, 0.66f, 0.52f}, {0.80f, 0.62f, 0.45f},
};
constexpr Color WallColor = {0.58f, 0.58f, 0.56f};
constexpr Color AsphaltColor = {0.24f, 0.25f, 0.27f};

// A box that is solid and visible at the same size. The position is the box's centre, so something
// standing on the ground needs half its height as y. The name also names the material and need not
// be unique.
void Scenery(const std::string& name, Vector3 centre, Vector3 size, Color color, const char* tag = "Scenery") {
    GameObject& object = GameObject::Create(name);
    object.SetTag(tag);
    object.transform().SetPosition(centre);
    object.AddComponent<BoxCollider>().size = size;
    MeshRenderer& look = object.AddComponent<MeshRenderer>();
    look.size = size;
    look.SetMaterial(std::make_shared<Material>(name, color));
}

void BuildStreets() {
    GameObject& ground = GameObject::Create("Ground");
    ground.transform().SetPosition({0.0f, -0.5f, 0.0f});
    // The ground is 1 thick and centred at -0.5, so its top lies at 0, the height the routes use.
    // The extra 20 carries it 10 units past the streets on each side, under the walls and beyond.
    ground.AddComponent<BoxCollider>().size = {2.0f * HalfExtent + 20.0f, 1.0f, 2.0f * HalfExtent + 20.0f};
    MeshRenderer& asphalt = ground.AddComponent<MeshRenderer>();
    // Taken from the collider added just above, so that the visible ground and the solid one
    // cannot differ.
    asphalt.size = ground.GetComponent<BoxCollider>()->size;
    asphalt.SetMaterial(std::make_shared<Material>("Asphalt", AsphaltColor));

    // The first centre is -4 * 26 / 2 = -52 and the last 52, so the grid lies evenly about the
    // origin.
    const float first = -(BlocksPerSide - 1) * BlockPitch / 2.0f;
    // The colour index grows by 1 along a row and by 2 from row to row, modulo 5, so blocks facing
    // each other across a street never match: row 1, column 4 gives 6 % 5 = 1, and row 2 above it
    // 3. The names join two bare numbers and are unique only up to ten blocks a side; beyond that,
    // 1 and 11 would read like 11 and 1.
    for (int row = 0; row < BlocksPerSide; ++row)
        for (int column = 0; column < BlocksPerSide; ++column)
            Scenery("Block" + std::to_string(row) + std::to_string(column),
                    {first + column * BlockPitch, BlockHeight / 2.0f, first + row * BlockPitch},
                    {BlockSize, BlockHeight, BlockSize}, BlockColors[(row * 2 + column) % std::size(BlockColors)]);

    // The walls are 1 thick, so their inner faces stand exactly at the edge, 70. Their length of
    // 142 reaches to 71, the outer face of the walls they meet, which closes the corners.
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
struct CrowdPath {
    // World position of the path object itself; it need not be one of the route's points.
    Vector3 origin;
    std::vector<Vector3> route;
    Vector3 escape;
};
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
// Given to every path that BuildPath makes, the vandal's and the destination one included.
constexpr int PathCapacity = 3;

// A vandal path down the player's street: its route ends at the player himself.
const CrowdPath VandalPath = {{-52, 0, -13}, {{-39, 0, -13}, {-26, 0, -13}}, {-65, 0, -13}};
// A path whose route ends at one of the shared destinations, all further along its street.
const CrowdPath DestinationPath = {{0, 0, 39}, {{-13, 0, 39}, {13, 0, 39}}, {-65, 0, 39}};
const std::vector<Vector3> Destinations = {{26, 0, 39}, {39, 0, 39}, {52, 0, 39}};

// Makes one path object with its route points as children, in walking order. All positions are
// world positions, whatever the parent. The escape point hangs under the shared parent instead, so
// it is not among the path's children.
AIPathToFollow& BuildPath(const std::string& name, const CrowdPath& data, Transform& parent) {
    GameObject& object = GameObject::Create(name, &parent);
    // The path is placed before its points exist, since moving it later would carry its children
    // along.
    object.transform().SetPosition(data.origin);
    AIPathToFollow& path = object.AddComponent<AIPathToFollow>();
    path.capacity = PathCapacity;
    for (Vector3 at : data.route) {
        GameObject& point = GameObject::Create("Path Point", &object.transform());
        point.transform().SetPosition(at);
        path.PathPoints().emplace_back(point.transform());
    }
    GameObject& escape = GameObject::Create(name + "Escape", &parent);
    escape.transform().SetPosition(data.escape);
    path.SetEscapeTransform(escape.transform());
    return path;
}

// Fills the spawner with templates and paths. The reference is the player's transform; a null one
// leaves the spawner with an empty Ref.
void BuildCrowd(Transform* reference) {
    GameObject& parent = GameObject::Create("EnemiesParent");
    GameObject& paths = GameObject::Create("SpawnPaths");
    EnemiesSpawn& spawner = GameObject::Create("EnemiesSpawn").AddComponent<EnemiesSpawn>();
    spawner.spawnReferenceTransform = reference ? Ref<Transform>(*reference) : Ref<Transform>();
    spawner.enemyParent = Ref<Transform>(parent.transform());

    for (const char* path : CrowdTemplates) {
        const Template recipe = Template::Find(path);
        spawner.enemies.push_back(recipe);
        // The type is the template's index: after the first push the size is 1, which gives type
        // 0. The order of CrowdTemplates must therefore match the order of the ObjectType values.
        spawner.enemiesSpawnInformation.emplace_back(recipe, static_cast<::ObjectType>(spawner.enemies.size() - 1));
    }

    // The paths are named SpawnPath0 to SpawnPath14 in table order; the two special paths follow
    // under names of their own.
    int number = 0;
    for (const CrowdPath& data : CrowdPaths())
        spawner.spawnPoints.emplace_back(BuildPath("SpawnPath" + std::to_string(number++), data, paths.transform()));

    AIPathToFollow& vandal = BuildPath(VandalPathName, VandalPath, paths.transform());
    vandal.isVandal = true;
    spawner.spawnPoints.emplace_back(vandal);

    // The destinations are a separate object that the path below refers to, so they are built
    // first.
    GenericPathToFollow& destinations = GameObject::Create("Destinations", &paths.transform()).AddComponent<GenericPathToFollow>();
    for (Vector3 at : Destinations) {
        GameObject& point = GameObject::Create("Path Point", &destinations.transform());
        point.transform().SetPosition(at);
        destinations.GenericPaths().emplace_back(point.transform());
    }
    AIPathToFollow& toDestination = BuildPath(DestinationPathName, DestinationPath, paths.transform());
    toDestination.genericPathToFollow = Ref<GenericPathToFollow>(destinations);
    spawner.spawnPoints.emplace_back(toDestination);
}

// Traffic: closed loops that never come near one another, so that no two cars can see each
// other across loops (two that did would halt for good). Each loop runs round one block of a
// checkerboard, 2.5 units inside the street's middle, and one runs round the edge road's outer
// lane; cars keep to the right of the crowd's walking lines in the streets' middles.
constexpr float LoopHalfSize = BlockSize / 2.0f + 2.5f;  // 10.5
// The lane lies 2.5 units outside the edge road's walking line at 65. The outermost block loops
// reach 52 + 10.5 = 62.5, which leaves 5 units to the ring; loops round diagonal neighbours are
// also 5 apart, since 26 - 2 * 10.5 = 5.
constexpr float RingHalfSize = HalfExtent - 2.5f;        // 67.5

// Builds one square loop about a centre, with half the side as its size. The path's points are
// made by the CarPathToFollow on the same object and then gathered into its list.
LoopingPath& BuildLoop(const std::string& name, Vector3 centre, float half, Transform& parent) {
    GameObject& object = GameObject::Create(name, &parent);
    object.transform().SetPosition({centre.x - half, 0.0f, centre.z - half});
    LoopingPath& path = object.AddComponent<LoopingPath>();
    CarPathToFollow& tool = object.AddComponent<CarPathToFollow>();
    // The order sets the way round: north (+z) along the west side, then east, south and back
    // west. Reversing it would put the cars on the other side of the walking lines as they see
    // them.
    const Vector3 corners[] = {{-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}};
    for (Vector3 corner : corners) {
        tool.CreatePathPoint();
        // The point just made is found as the last child, so nothing else may be added to this
        // object between the two calls.
        object.transform().GetChild(object.transform().childCount() - 1)->SetPosition(centre + corner);
    }
    // Comes after the loop, when all four corners exist and are in place.
    tool.FillList();
    return path;
}

void BuildTraffic() {
    GameObject& paths = GameObject::Create("TrafficPaths");
    const float first = -(BlocksPerSide - 1) * BlockPitch / 2.0f;
    int number = 0;
    // An even sum of row and column picks 13 of the 25 blocks, the four corner blocks and the
    // middle one among them. With the ring that makes 14 loops.
    for (int row = 0; row < BlocksPerSide; ++row)
        for (int column = 0; column < BlocksPerSide; ++column)
            if ((row + column) % 2 == 0)
                BuildLoop("CarPath" + std::to_string(number++), {first + column * BlockPitch, 0.0f, first + row * BlockPitch},
                          LoopHalfSize, paths.transform());
    BuildLoop("CarPathRing", Vector3::Zero(), RingHalfSize, paths.transform());

    GameObject& cars = GameObject::Create("Cars");
    CarsSpawnManager& spawner = GameObject::Create("CarsSpawnManager").AddComponent<CarsSpawnManager>();
    spawner.carsParent = Ref<Transform>(cars.transform());
    // Nothing here hands the loops to the spawner, so this call stays behind the building of the
    // last one.
    spawner.FillList();
}

// The day: the sun, the sky and four stages, starting toward the afternoon.
void BuildDayLight() {
    GameObject& sun = GameObject::Create("Sun");
    // The light shines steeply down and leans toward +x and +z.
    sun.transform().SetRotation(Quaternion::LookRotation({0.35f, -1.0f, 0.55f}));
    Light& light = sun.AddComponent<Light>();
    light.color = {1.0f, 0.97f, 0.90f};
    auto sky = std::make_shared<Material>("Sky", Color{0.56f, 0.74f, 0.92f});
    // The tint starts equal to the material's own colour, which is also the last colour of the
    // Noon stage below.
    sky->AddColorProperty(RenderSettings::SkyTintProperty, {0.56f, 0.74f, 0.92f});
    RenderSettings::SetSkybox(sky);

    AmbientLightManager& day = GameObject::Create("AmbientLightManager").AddComponent<AmbientLightManager>();
    day.realtimeLight = Ref<Light>(light);
    day.dayStages = {
        {"Morning", {1.0f, 0.85f, 0.70f}, {0.45f, 0.42f, 0.40f}, {0.75f, 0.70f, 0.65f}},
        {"Noon", {1.0f, 1.0f, 0.95f}, {0.46f, 0.46f, 0.46f}, {0.56f, 0.74f, 0.92f}},
        {"Afternoon", {1.0f, 0.80f, 0.55f}, {0.42f, 0.38f, 0.34f}, {0.85f, 0.62f, 0.45f}},
        {"Night", {0.35f, 0.40f, 0.60f}, {0.22f, 0.24f, 0.32f}, {0.12f, 0.14f, 0.25f}},
    };
}

// Signs on the faces of the middle row's blocks that turn slowly.
void BuildTurningSigns() {
    constexpr Color SignColor = {0.95f, 0.90f, 0.35f};
    const float first = -(BlocksPerSide - 1) * BlockPitch / 2.0f;
    // Every second column gets a sign, at x = -52, 0 and 52, named by columns 0, 2 and 4.
    for (int column = 0; column < BlocksPerSide; column += 2) {
        GameObject& sign = GameObject::Create("TurningSign" + std::to_string(column));
        // The middle row is centred on z = 0, so its south faces are at -8. The sign is 0.2 deep
        // and centred at -8.3, which leaves a gap of 0.2 to the face. It has no collider and stops
        // nothing.
        sign.transform().SetPosition({first + column * BlockPitch, BlockHeight - 2.0f, -BlockSize / 2.0f - 0.3f});
        MeshRenderer& look = sign.AddComponent<MeshRenderer>();
        look.size = {5.0f, 0.6f, 0.2f};
        look.SetMaterial(std::make_shared<Material>("Sign", SignColor));
        sign.AddComponent<RotateBar>().speed = 30.0f;
    }
}

// Two bats over the edge road, each looping its chain of waypoints. A stalactite hangs just
// past one waypoint of the first chain, where the bat's ray along that waypoint's position
// meets it, so the bat skips the next waypoint there; another hangs out of every ray's way.
constexpr float BatHeight = 7.0f;
constexpr Color BatColor = {0.12f, 0.10f, 0.14f};
constexpr Color StalactiteColor = {0.55f, 0.52f, 0.48f};

// The waypoints become children of one chain object, in flight order, and the bat gets that object
// as its target. The list must not be empty, because the bat's start is taken from its first
// entry.
void BuildBat(const std::string& name, const std::vector<Vector3>& waypoints) {
    GameObject& chain = GameObject::Create(name + "Waypoints");
    for (Vector3 at : waypoints) GameObject::Create("Waypoint", &chain.transform()).transform().SetPosition(at);

    GameObject& bat = GameObject::Create(name);
    // The bat starts 3 units west of its first waypoint and not on it.
    bat.transform().SetPosition(waypoints.front() - Vector3{3.0f, 0.0f, 0.0f});
    bat.AddComponent<SphereCollider>().radius = 0.3f;
    // Without this the body would fall, as physics would pull it down from its height.
    bat.AddComponent<Rigidbody>().useGravity = false;
    MeshRenderer& body = bat.AddComponent<MeshRenderer>();
    body.mesh = MeshRenderer::Mesh::Sphere;
    body.size = {0.45f, 0.35f, 0.55f};
    body.SetMaterial(std::make_shared<Material>("Bat", BatColor));
    GameObject& wings = GameObject::Create("Wings", &bat.transform());
    MeshRenderer& span = wings.AddComponent<MeshRenderer>();
    span.size = {1.4f, 0.05f, 0.35f};
    span.SetMaterial(std::make_shared<Material>("Bat", BatColor));
    BatAI& flight = bat.AddComponent<BatAI>();
    flight.target = Ref<GameObject>(chain);
    flight.hasEnd = true;
}

void BuildBats() {
    const float road = HalfExtent - StreetWidth / 2.0f;  // the edge road's middle, 65
    const Vector3 skipAt{10.0f, BatHeight, road};
    BuildBat("Bat1", {{-50.0f, BatHeight, road}, {-20.0f, BatHeight, road}, skipAt, {40.0f, BatHeight, road}});
    BuildBat("Bat2", {{road, BatHeight, -40.0f}, {road, BatHeight, -10.0f}, {road, BatHeight, 20.0f}, {road, BatHeight, 50.0f}});
    // The ray's direction is the waypoint's position taken as a vector from the origin, so the
    // stalactite is pushed 3 units further along that same vector: from (10, 7, 65) to about
    // (10.5, 7.3, 67.9). Moving the waypoint moves the stalactite with it. The tag replaces the
    // default one.
    Scenery("Stalactite", skipAt + skipAt.Normalized() * 3.0f, {5.0f, 1.5f, 1.0f}, StalactiteColor, "Stalactite");
    Scenery("Stalactite", {-road, BatHeight + 1.0f, -road}, {0.6f, 1.5f, 0.6f}, StalactiteColor, "Stalactite");
}

// The costume pickup, a parcel up the player's street.
void BuildCostumePickup(const GameObject* player) {
    constexpr Color ParcelColor = {0.85f, 0.10f, 0.12f};
    GameObject& parcel = GameObject::Create("ChristmasCostume");
    parcel.transform().SetPosition({CitySpawnPoint.x, 0.0f, CitySpawnPoint.z + 20.0f});
    BoxCollider& touch = parcel.AddComponent<BoxCollider>();
    touch.isTrigger = true;
    // The trigger stands on the ground and is 0.2 wider than the parcel on each side, so the
    // player sets it off just before he reaches the box.
    touch.size = {1.2f, 1.2f, 1.2f};
    touch.center = {0.0f, 0.6f, 0.0f};
    MeshRenderer& look = parcel.AddComponent<MeshRenderer>();
    look.size = {0.8f, 0.8f, 0.8f};
    look.center = {0.0f, 0.4f, 0.0f};
    look.SetMaterial(std::make_shared<Material>("Parcel", ParcelColor));
    ChristmanSkinManager& costume = parcel.AddComponent<ChristmanSkinManager>();
    costume.pickUpClip = Resources::LoadAudioClip("Sounds/Player/Costume");
    // Without a player the parcel is still placed, but the costume is not set up for anyone.
    if (player) DressCostumePickup(costume, *player);
}

// The normal and the high look, the normal one shown; and the quality level's adaptation.
void BuildImageQuality() {
    GameObject& switcher = GameObject::Create("PostProcessing");
    PostProcessingManager& looks = switcher.AddComponent<PostProcessingManager>();
    looks.normalPP = Ref<GameObject>(GameObject::Create("NormalPP", &switcher.transform()));
    GameObject& high = GameObject::Create("HighPP", &switcher.transform());
    // Switched off before the switcher gets its Ref, so the scene starts with one look active.
    high.SetActive(false);
    looks.highPP = Ref<GameObject>(high);

    GameObject::Create("QualityAdaption").AddComponent<QualityAdaption>();
}

} // namespace

// The order matters where one step uses another's result: the player comes before the crowd, the
// quests and the parcel, and the interface before the message panel and the voiced lines.
void BuildCityScene() {
    GameObject::Create("EventSystem").AddComponent<SelectionService>();
    const MultiLanguageController& localization =
        GameObject::Create("MultiLanguageController").AddComponent<MultiLanguageController>();
    GameObject::Create("GameController").AddComponent<GameController>();

    BuildStreets();
    // May be null. The crowd then has no reference, the quests are left out, and everything else
    // is still built.
    GameObject* player = SpawnPlayerWithCamera(CitySpawnPoint);
    BuildCrowd(player ? &player->transform() : nullptr);
    if (player) BuildCityQuests(*player);
    BuildCityPickups();
    BuildTraffic();
    BuildDayLight();
    BuildTurningSigns();
    BuildBats();
    BuildCostumePickup(player);
    BuildImageQuality();

    GameUIManager& hud = BuildGameHud();
    // The panel is built under the interface's transform, so the interface has to exist first.
    BuildMessagePanel(hud.transform());

    BuildClipPlayer();
    BuildCityMusic();
    // The lines need the interface's subtitle text and the language that is current at this
    // moment, so both must exist by now.
    BuildVoicedLines(HudSubtitleText(hud), localization.CurrentLanguage());
}

} // namespace content
