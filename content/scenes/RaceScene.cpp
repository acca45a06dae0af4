/*
 * Builds the race around a finish trigger that carries the manager, then enters the player and the
 * rats as its racers. The rats are placed with path following off, and the kit's start cue
 * switches it on through a wired call. Whatever has to vanish at the end, the finish object and
 * the rats, is listed with the manager while the scene is built.
 */
#include "content/scenes/RaceScene.h"

#include <array>
#include <memory>
#include <string>

#include "content/scenes/MiniGameKit.h"
#include "content/scenes/SceneCue.h"
#include "content/templates/CrowdTemplates.h"
#include "content/ui/ControlWiring.h"
#include "core/quests/CatchBriberyManager.h"
#include "enemies/AIPathToFollow.h"
#include "enemies/PoliticianRatAI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"

namespace content {

namespace {

using namespace engine;

// The track runs north along z; everything stays well inside the 120 units beyond which an
// enemy dies.
constexpr float TrackWidth = 30.0f;
constexpr float TrackLength = 110.0f;
// The floor is centred on the origin, so it spans z from -55 to 55 and the start lies 10 units
// inside the south wall.
constexpr float StartZ = -45.0f;
constexpr float FinishZ = 45.0f;
// Lies 7 units beyond the finish and 3 short of the wall, so a rat heading for it passes right
// through the trigger, which covers z from 44.25 to 45.75.
constexpr float TurnZ = 52.0f;  // past the finish the rats turn back toward their lane's middle

struct Rat {
    float lane;       // x
    float walkSpeed;  // the player runs at 5
};
// All four are slower than the player: over the 90 units to the finish the fastest rat needs about
// 19.6 seconds at 4.6, the player 18 at 5.
constexpr std::array<Rat, 4> Rats = {{{-8.0f, 4.1f}, {-4.0f, 4.6f}, {4.0f, 4.4f}, {8.0f, 3.8f}}};

AIPathToFollow& BuildLane(const std::string& name, float x) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetPosition({x, 0.0f, StartZ + 3.0f});
    AIPathToFollow& path = object.AddComponent<AIPathToFollow>();
    for (float z : {0.0f, TurnZ}) {
        GameObject& point = GameObject::Create("Path Point", &object.transform());
        // Uses SetPosition rather than SetLocalPosition although the point is a child of the lane,
        // so the lane's own x is not added twice.
        point.transform().SetPosition({x, 0.0f, z});
        path.PathPoints().emplace_back(point.transform());
    }
    return path;
}

CatchBriberyManager& BuildFinish() {
    GameObject& finish = GameObject::Create("Finish");
    finish.transform().SetPosition({0.0f, 0.0f, FinishZ});
    BoxCollider& line = finish.AddComponent<BoxCollider>();
    line.isTrigger = true;
    line.size = {TrackWidth, 4.0f, 1.5f};
    // Raised by half the height, so the trigger stands on the ground from y 0 to 4.
    line.center = {0.0f, 2.0f, 0.0f};
    MeshRenderer& paint = finish.AddComponent<MeshRenderer>();
    paint.size = {TrackWidth, 0.05f, 1.5f};
    paint.SetMaterial(std::make_shared<Material>("FinishLine", Color{0.95f, 0.95f, 0.95f}));
    return finish.AddComponent<CatchBriberyManager>();
}

} // namespace

void BuildRaceScene() {
    MiniGameKit kit = BuildMiniGameKit({{0.0f, 0.0f, StartZ}, {TrackWidth, TrackLength}, {0.42f, 0.36f, 0.30f},
                                        "Sounds/MiniGames/RaceVoiceOver"});
    CatchBriberyManager& race = BuildFinish();
    AttachMiniGameManager(race, kit);
    race.positionInRaceText = Ref<Text>(CanvasCounter(kit, "PositionInRace", "MINIGAME_PLACE", {0.5f, 0.83f}));
    race.winCinematic = Ref<GameObject>(kit.winCinematic);
    race.loseCinematic = Ref<GameObject>(kit.loseCinematic);
    race.finishCanvasAnimator = Ref<Animator>(kit.finishCanvas);
    race.objectsToDeactivateOnFinish.emplace_back(race.gameObject());
    if (kit.player) {
        race.player = Ref<Transform>(kit.player->transform());
        race.racePlayers.push_back({race.player, 0.0f});
    }

    const Template rat = Template::Find(PoliticianRatTemplate);
    int number = 0;
    for (const Rat& data : Rats) {
        const std::string suffix = " (" + std::to_string(++number) + ")";
        GameObject* object = Instantiate(rat, Vector3{data.lane, 0.0f, StartZ});
        // The number has already advanced here, so a rat that could not be made leaves a gap and
        // the others keep the suffix of their lane.
        if (!object) continue;
        object->SetName("PoliticianRat" + suffix);
        PoliticianRatAI& ai = *object->GetComponent<PoliticianRatAI>();
        ai.attributes.WalkSpeed = data.walkSpeed;
        ai.attributes.CanAttack = false;
        ai.attributes.CanFollowPath = false;  // until the start
        ai.attributes.PathToFollow = Ref<AIPathToFollow>(BuildLane("RatLane" + suffix, data.lane));
        // The call is bound by its name, so renaming SetFollowPathPermission has to be matched
        // here.
        WireEvent(kit.startCue->onCue, Ref<Component>(static_cast<Component&>(ai)), "SetFollowPathPermission", true);
        race.racePlayers.push_back({Ref<Transform>(object->transform()), 0.0f});
        race.objectsToDeactivateOnFinish.emplace_back(*object);
    }
}

} // namespace content
