#include "enemies/EnemiesSpawn.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/GlobalVariables.h"
#include "core/LoadingScreenBarSystem.h"
#include "core/SceneSingleton.h"
#include "core/quests/QuestManager.h"
#include "engine/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "enemies/AIPathToFollow.h"
#include "enemies/AiBase.h"
#include "player/PlayerBehaviour.h"
#include "ui/GameUIManager.h"

namespace {
// The crowd's templates in the order of their kinds (ObjectType 0 to 7).
constexpr std::array<const char*, 8> CrowdTemplatePaths = {
    "Characters/ElMouse", "Characters/Lady",   "Characters/Man",    "Characters/Vandal",
    "Characters/OldMan",  "Characters/Nero01", "Characters/Nero02", "Characters/TruckDriver",
};
}  // namespace

void EnemiesSpawn::OnCreate() {
    // A second spawner leaves the registered live one in charge.
    RegisterSceneSingleton(instance, *this);
}

void EnemiesSpawn::OnFirstFrame() { currentEnemiesSpawnLimit = GlobalVariables::CurrentEnemySpawnLimit; }

void EnemiesSpawn::OnFrame() {
    if (!GlobalVariables::GameIsPlaying || !allowSpawn) return;
    const float dt = engine::Time::DeltaTime();
    currentIncreaseTime += dt;
    currentIntervalTime += dt;

    if (currentEnemiesSpawnCount < currentEnemiesSpawnLimit && currentIntervalTime > intervalBeetweenSpawns &&
        currentEnemiesSpawnCount < maxEnemiesSpawn && !spawnPoints.empty() && !enemies.empty()) {
        AIPathToFollow* path = spawnPoints[static_cast<std::size_t>(
                                               engine::Random::Range(0, static_cast<int>(spawnPoints.size())))]
                                   .Get();
        const engine::Transform* reference = ReferencePoint();
        // A failed draw keeps the interval time, so the next frame draws again.
        if (path && reference && path->AbleToSpawn() &&
            engine::Vector3::Distance(path->transform().position(), reference->position()) < spawnRange) {
            currentIntervalTime = 0.0f;
            SpawnOn(enemies[static_cast<std::size_t>(ChooseEnemyIndex())], *path);
        }
    }

    // The limit grows even while the count stands at it or at the ceiling.
    if (currentIncreaseTime > timeToIncreaseSpawnLimit) {
        currentEnemiesSpawnLimit += increaseFactor;
        GlobalVariables::CurrentEnemySpawnLimit = currentEnemiesSpawnLimit;
        currentIncreaseTime = 0.0f;
    }
}

engine::Transform* EnemiesSpawn::ReferencePoint() const {
    if (engine::Transform* reference = spawnReferenceTransform.Get()) return reference;
    // A scene without its own reference point spawns around the player.
    if (PlayerBehaviour* player = PlayerBehaviour::Instance()) return &player->transform();
    return nullptr;
}

int EnemiesSpawn::ChooseEnemyIndex() const {
    const int drawn = engine::Random::Range(0, static_cast<int>(enemies.size()));
    // Between quests the last quest's kind still steers the choice while the arrow is hidden.
    const QuestManager* quests = QuestManager::Instance();
    const Quest* quest = quests ? quests->CurrentQuest() : nullptr;
    if (!quest || quests->CalculateQuestDirectionIndicatorStatus()) return drawn;
    // A kind past the templates' end cannot be created: the draw stands.
    const std::size_t count = std::min(enemiesSpawnInformation.size(), enemies.size());
    for (std::size_t i = 0; i < count; ++i)
        if (enemiesSpawnInformation[i].EnemyObjectType == quest->ObjectType) return static_cast<int>(i);
    return drawn;
}

void EnemiesSpawn::SpawnOn(const engine::Template& recipe, AIPathToFollow& path) {
    engine::GameObject* enemy =
        engine::Instantiate(recipe, path.transform().position(), engine::Quaternion::Identity(), enemyParent.Get());
    if (!enemy) return;
    if (AiBase* ai = enemy->GetComponentInChildren<AiBase>()) {
        currentEnemiesList.emplace_back(*ai);
        ai->Attributes().PathToFollow = path;
    }
    path.SetCurrentEnemiesIntoPath(path.CurrentEnemiesIntoPath() + 1);
    path.SetAbleToSpawn(false);
    ++currentEnemiesSpawnCount;
}

void EnemiesSpawn::KillAllEnemies(bool /*givePoints*/) {
    // Nobody is paid: the boss fight's end clears the street, it does not score it.
    while (!currentEnemiesList.empty()) {
        const engine::Ref<AiBase> entry = currentEnemiesList.front();
        if (AiBase* ai = entry.Get(); ai && !ai->Attributes().IsDead) ai->Dead(false);
        // Gone, already dead, or a death that keeps its entry (the boss): drop it here.
        if (!currentEnemiesList.empty() && currentEnemiesList.front() == entry)
            currentEnemiesList.erase(currentEnemiesList.begin());
    }
}

void EnemiesSpawn::SpawnMinions() {
    for (const engine::Ref<AIPathToFollow>& ref : bossMinionsSpawnPoints)
        if (AIPathToFollow* path = ref.Get()) SpawnOn(bossMinion, *path);
}

void EnemiesSpawn::LoadLevel(int index) {
    GameUIManager* hud = GameUIManager::Instance();
    if (!hud) return;
    if (LoadingScreenBarSystem* loader = hud->LoadingManager()) loader->loadingScreen(index);
}

void EnemiesSpawn::FillParameters() {
    engine::Engine& engine = engine::Engine::Current();
    spawnPoints.clear();
    for (AIPathToFollow* path : engine.FindAll<AIPathToFollow>()) spawnPoints.emplace_back(*path);
    engine::GameObject* parent = engine::GameObject::Find("EnemiesParent");
    enemyParent.Reset(parent ? &parent->transform() : nullptr);
    enemies.clear();
    enemiesSpawnInformation.clear();
    for (std::size_t i = 0; i < CrowdTemplatePaths.size(); ++i) {
        engine::Template recipe = engine::Template::Find(CrowdTemplatePaths[i]);
        enemies.push_back(recipe);
        // The templates are listed in the order of their kinds, so the kind is the index:
        // reading it off a built copy would run that copy's creation hooks.
        enemiesSpawnInformation.emplace_back(recipe, static_cast<::ObjectType>(i));
    }
    currentEnemiesList.clear();
    for (AiBase* ai : engine.FindAll<AiBase>()) currentEnemiesList.emplace_back(*ai);
}

void EnemiesSpawn::WireOperations(engine::Wiring& wiring) {
    engine::Component::WireOperations(wiring);
    wiring.Add("KillAllEnemies", this, &EnemiesSpawn::KillAllEnemies);
    wiring.Add("SpawnMinions", this, &EnemiesSpawn::SpawnMinions);
    wiring.Add("LoadLevel", this, &EnemiesSpawn::LoadLevel);
    wiring.Add("FillParameters", this, &EnemiesSpawn::FillParameters);
}
