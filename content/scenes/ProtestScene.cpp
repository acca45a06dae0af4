/*
 * Builds the protest mini-game in steps that depend on one another: the shared kit, the manager
 * that takes its canvas and counter from the kit, then a crowd spawner fed with ten marches that
 * cross the square. The spawner and the parent object of its marchers go into the manager's list
 * of things to deactivate on finish.
 */
#include "content/scenes/ProtestScene.h"

#include <string>
#include <vector>

#include "content/scenes/CrowdPaths.h"
#include "content/scenes/MiniGameKit.h"
#include "core/quests/StopTheProtestManager.h"
#include "enemies/AIPathToFollow.h"
#include "enemies/EnemiesSpawn.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace content {

namespace {

using namespace engine;

constexpr float SquareSize = 60.0f;

// Applies to each path on its own; the spawner's limit of 3 further down is set separately.
constexpr int MarchCapacity = 5;

// The marches: each starts at the edge of the square and crosses it; its marchers flee to where
// it ends when nearly beaten.
const std::vector<CrowdPath>& Marches() {
    // Built on the first call and kept, so the returned reference stays valid. The flight point of
    // each march repeats its last path point, and no coordinate goes past 26, which leaves 4 units
    // to the walls at 30, half of SquareSize.
    static const std::vector<CrowdPath> marches = {
        {{-26, 0, -20}, {{-10, 0, -10}, {10, 0, 0}, {26, 0, 10}}, {26, 0, 10}},
        {{26, 0, -20}, {{10, 0, -10}, {-10, 0, 0}, {-26, 0, 10}}, {-26, 0, 10}},
        {{-26, 0, 20}, {{-10, 0, 10}, {10, 0, 0}, {26, 0, -10}}, {26, 0, -10}},
        {{26, 0, 20}, {{10, 0, 10}, {-10, 0, 0}, {-26, 0, -10}}, {-26, 0, -10}},
        {{-20, 0, 26}, {{-10, 0, 10}, {0, 0, -10}, {10, 0, -26}}, {10, 0, -26}},
        {{20, 0, 26}, {{10, 0, 10}, {0, 0, -10}, {-10, 0, -26}}, {-10, 0, -26}},
        {{0, 0, 26}, {{0, 0, 10}, {0, 0, -10}, {0, 0, -26}}, {0, 0, -26}},
        {{-26, 0, 0}, {{-10, 0, 0}, {10, 0, 0}, {26, 0, 0}}, {26, 0, 0}},
        {{26, 0, 0}, {{10, 0, 0}, {-10, 0, 0}, {-26, 0, 0}}, {-26, 0, 0}},
        {{0, 0, -26}, {{0, 0, -10}, {0, 0, 10}, {0, 0, 26}}, {0, 0, 26}},
    };
    return marches;
}

} // namespace

void BuildProtestScene() {
    MiniGameKit kit = BuildMiniGameKit({{0.0f, 0.0f, -8.0f}, {SquareSize, SquareSize}, {0.45f, 0.45f, 0.48f},
                                        "Sounds/MiniGames/ProtestVoiceOver"});
    GameObject& rules = GameObject::Create("StopTheProtestManager");
    StopTheProtestManager& protest = rules.AddComponent<StopTheProtestManager>();
    AttachMiniGameManager(protest, kit);
    protest.enemiesLeftText = Ref<Text>(CanvasCounter(kit, "EnemiesLeft", "MINIGAME_PROTESTERS_LEFT", {0.5f, 0.83f}));

    GameObject& marchers = GameObject::Create("EnemiesParent");
    GameObject& paths = GameObject::Create("SpawnPaths");
    EnemiesSpawn& spawner = GameObject::Create("EnemiesSpawn").AddComponent<EnemiesSpawn>();
    // Without the player templates `kit.player` is null, so the spawner gets an empty reference
    // and the null pointer is not followed.
    spawner.spawnReferenceTransform = kit.player ? Ref<Transform>(kit.player->transform()) : Ref<Transform>();
    spawner.enemyParent = Ref<Transform>(marchers.transform());
    // A march reopens soon after each marcher it sends.
    spawner.timeToAllowNewSpawn = 3.0f;
    // Few enough at once that a player beating them one by one stands a chance.
    spawner.maxEnemiesSpawn = 3;
    // Numbers the paths from 0, so the ten marches become ProtestPath0 to ProtestPath9.
    int number = 0;
    for (const CrowdPath& data : Marches())
        spawner.spawnPoints.emplace_back(
            BuildCrowdPath("ProtestPath" + std::to_string(number++), data, MarchCapacity, paths.transform()));
    AddCrowdTemplates(spawner);
    protest.objectsToDeactivateOnFinish = {Ref<GameObject>(spawner.gameObject()), Ref<GameObject>(marchers)};
}

} // namespace content
