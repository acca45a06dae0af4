/*
 * Sets up the coin mini-game on top of the shared mini-game kit, which supplies the floor, player,
 * HUD and cues. The coin places are built before the spawner and the rats' path allocators run
 * their fill calls. The rats are created last and stand still until the kit's start cue gives them
 * leave to walk. The score manager gathers the spawner, the coins' parent and the rats in one list
 * of objects to switch off at the finish.
 */
#include "content/scenes/CoinDefenceScene.h"

#include <array>
#include <string>

#include "content/scenes/MiniGameKit.h"
#include "content/scenes/SceneCue.h"
#include "content/templates/CrowdTemplates.h"
#include "content/templates/Layers.h"
#include "content/templates/PickupTemplates.h"
#include "content/ui/ControlWiring.h"
#include "core/quests/DefendBriberyScoreManager.h"
#include "enemies/AIPathToFollow.h"
#include "enemies/PathToFollowAllocator.h"
#include "enemies/PoliticianRatAI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "world/CoinsSpawn.h"
#include "world/SpawnPointInformation.h"

namespace content {

namespace {

using namespace engine;

// Used for both sides, so the floor runs from -25 to 25; the places (up to 16) and the starts (up
// to 22) must stay inside that.
constexpr float ArenaSize = 50.0f;
// The coin places, every one a rat path whose only point is the place itself; all lie within
// the spawner's reach of any spot of the square.
constexpr std::array<Vector3, 9> Places = {{
    {-16, 0, -16}, {0, 0, -16}, {16, 0, -16}, {-16, 0, 0}, {0, 0, 0}, {16, 0, 0}, {-16, 0, 16}, {0, 0, 16}, {16, 0, 16},
}};
// On the far side from the player, who starts at z -22.
constexpr std::array<Vector3, 3> RatStarts = {{{-20, 0, 20}, {20, 0, 20}, {0, 0, 22}}};
constexpr float RatWalkSpeed = 3.6f;

// Makes one object both a rat path and a coin spawn point, so the spot where a coin appears is
// also the spot a rat can be sent to.
void BuildPlace(int number, Vector3 at, Transform& parent) {
    GameObject& object = GameObject::Create("CoinPath" + std::to_string(number), &parent);
    object.transform().SetPosition(at);
    AIPathToFollow& path = object.AddComponent<AIPathToFollow>();
    // The point is never moved after creation: it stays on its parent, which already stands at the
    // place.
    GameObject& point = GameObject::Create("Path Point", &object.transform());
    path.PathPoints().emplace_back(point.transform());
    SpawnPointInformation& place = object.AddComponent<SpawnPointInformation>();
    place.objectToSpawn = Template::Find(DefendBriberyCoinTemplate);
    place.SetMoneyController();
}

// What the coins take for a rat: a small trigger tagged "Player" off the player's layer. Its
// kinematic body lets it meet the coins' triggers.
void AddCoinTaker(GameObject& rat) {
    GameObject& taker = GameObject::Create("CoinTaker", &rat.transform());
    taker.SetTag("Player");
    taker.SetLayer(CoinTakerLayer);
    taker.transform().SetLocalPosition({0.0f, 0.8f, 0.0f});
    SphereCollider& reach = taker.AddComponent<SphereCollider>();
    reach.isTrigger = true;
    reach.radius = 0.4f;
    taker.AddComponent<Rigidbody>().isKinematic = true;
}

} // namespace

void BuildCoinDefenceScene() {
    MiniGameKit kit = BuildMiniGameKit({{0.0f, 0.0f, -22.0f}, {ArenaSize, ArenaSize}, {0.30f, 0.42f, 0.30f},
                                        "Sounds/MiniGames/CoinDefenceVoiceOver"});
    // The camera and the crowd's bodies pass through the coin takers.
    Physics::IgnoreLayerCollision(CameraLayer, CoinTakerLayer);
    // Set for whole layers, so it covers the takers added to the rats further down.
    Physics::IgnoreLayerCollision(CrowdLayer, CoinTakerLayer);

    GameObject& rules = GameObject::Create("DefendBriberyScoreManager");
    DefendBriberyScoreManager& score = rules.AddComponent<DefendBriberyScoreManager>();
    AttachMiniGameManager(score, kit);
    score.myScoreText = Ref<Text>(CanvasCounter(kit, "MyScore", "MINIGAME_MY_COINS", {0.42f, 0.83f}));
    score.ratsScoreText = Ref<Text>(CanvasCounter(kit, "RatsScore", "MINIGAME_RAT_COINS", {0.68f, 0.83f}));
    score.winCinematic = Ref<GameObject>(kit.winCinematic);
    score.loseCinematic = Ref<GameObject>(kit.loseCinematic);
    score.finishCanvasAnimator = Ref<Animator>(kit.finishCanvas);

    GameObject& places = GameObject::Create("CoinPaths");
    int number = 0;
    // The number goes up before the call, so the names run from CoinPath1 to CoinPath9.
    for (Vector3 at : Places) BuildPlace(++number, at, places.transform());
    GameObject& coins = GameObject::Create("CoinsParent");
    CoinsSpawn& spawner = GameObject::Create("CoinsSpawn").AddComponent<CoinsSpawn>();
    spawner.coinParent = Ref<Transform>(coins.transform());
    spawner.timeToSpawnCoin = 1.5f;
    spawner.coinSpawnLimit = 4;
    // The longest distance needed is from a corner of the square, such as (25, 25), to the
    // opposite place at (-16, -16): about 58, which 70 covers.
    spawner.rangeToSpawn = 70.0f;
    spawner.FillSpawnPoints();
    // This assignment replaces the whole list, so it has to come before the loop below, which
    // appends the rats.
    score.objectsToDeactivateOnFinish = {Ref<GameObject>(spawner.gameObject()), Ref<GameObject>(coins)};

    const Template rat = Template::Find(PoliticianRatTemplate);
    number = 0;
    for (Vector3 at : RatStarts) {
        GameObject* object = Instantiate(rat, at);
        if (!object) continue;
        // Counted only after a successful Instantiate, so the names have no gaps when a rat could
        // not be made.
        object->SetName("PoliticianRat (" + std::to_string(++number) + ")");
        PoliticianRatAI& ai = *object->GetComponent<PoliticianRatAI>();
        ai.attributes.WalkSpeed = RatWalkSpeed;
        ai.attributes.CanAttack = false;
        ai.attributes.CanFollowPath = false;  // until the start
        ai.attributes.TimeToFollowPath = 0.5f;
        // Right up to the coin, not a step short of it.
        if (NavAgent* agent = ai.navAgent.Get()) agent->stoppingDistance = 0.1f;
        AddCoinTaker(*object);
        object->AddComponent<PathToFollowAllocator>().FillParameters();
        // The operation is found by its name in text, so renaming it means changing this string
        // too. It undoes the CanFollowPath = false above.
        WireEvent(kit.startCue->onCue, Ref<Component>(static_cast<Component&>(ai)), "SetFollowPathPermission", true);
        score.objectsToDeactivateOnFinish.emplace_back(*object);
    }
}

} // namespace content
