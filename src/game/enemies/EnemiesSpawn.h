#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "enemies/EnemySpawnInfomation.h"

namespace engine {
class Transform;
}
class AIPathToFollow;
class AiBase;

// The game scene's one crowd spawner. While the run plays and spawning is allowed it creates one
// enemy at a time, at most every `intervalBeetweenSpawns` seconds, on an open spawn path near the
// reference point, until the counted enemies reach the limit. The limit starts from the run state
// and grows every `timeToIncreaseSpawnLimit` seconds of spawning; the grown value is written back
// so that later scenes of the process start from it. It also keeps the list of living enemies.
class EnemiesSpawn : public engine::Component {
public:
    bool doInstance = true;  // scene data; nothing reads it
    engine::Ref<engine::Transform> spawnReferenceTransform;
    std::int32_t currentEnemiesSpawnLimit = 5;  // replaced at the first frame
    std::int32_t maxEnemiesSpawn = 30;          // ceiling whatever the limit
    float timeToAllowNewSpawn = 10.0f;          // a spawn path's closing time
    float intervalBeetweenSpawns = 0.25f;
    float timeToIncreaseSpawnLimit = 30.0f;
    std::int32_t increaseFactor = 1;
    float spawnRange = 60.0f;
    std::vector<engine::Template> enemies;
    std::vector<engine::Ref<AiBase>> currentEnemiesList;
    std::vector<EnemySpawnInfomation> enemiesSpawnInformation;  // parallel to `enemies`
    std::vector<engine::Ref<AIPathToFollow>> spawnPoints;
    engine::Ref<engine::Transform> enemyParent;
    float currentDistanceToPlayer = 0.0f;  // scene data; nothing reads it
    std::int32_t currentEnemiesSpawnCount = 0;
    engine::Template bossMinion;
    std::vector<engine::Ref<AIPathToFollow>> bossMinionsSpawnPoints;
    float currentIncreaseTime = 0.0f;
    float currentIntervalTime = 0.0f;
    bool allowSpawn = true;

    // The registered spawner; empty once its scene is gone.
    static EnemiesSpawn* Instance() { return instance.Get(); }

    std::int32_t CurrentEnemiesSpawnCount() const { return currentEnemiesSpawnCount; }
    void SetCurrentEnemiesSpawnCount(std::int32_t value) { currentEnemiesSpawnCount = value; }
    const std::vector<engine::Ref<AiBase>>& CurrentEnemiesList() const { return currentEnemiesList; }
    std::vector<engine::Ref<AiBase>>& CurrentEnemiesList() { return currentEnemiesList; }
    void SetCurrentEnemiesList(std::vector<engine::Ref<AiBase>> value) { currentEnemiesList = std::move(value); }
    bool AllowSpawn() const { return allowSpawn; }
    void SetAllowSpawn(bool value) { allowSpawn = value; }
    float SpawnRange() const { return spawnRange; }
    void SetSpawnRange(float value) { spawnRange = value; }
    float TimeToAllowNewSpawn() const { return timeToAllowNewSpawn; }
    void SetTimeToAllowNewSpawn(float value) { timeToAllowNewSpawn = value; }

    // Kills every listed enemy, none of them with points, and empties the list.
    void KillAllEnemies(bool givePoints);
    // One boss minion on each minion path, whatever the limit, the paths' state or AllowSpawn.
    void SpawnMinions();
    // Scene event: loads the scene of that build index through the HUD's loader.
    void LoadLevel(int index);
    // Developer action: collects the scene's paths, the enemy parent, the crowd templates by
    // resource path and the scene's enemies.
    void FillParameters();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

protected:
    void WireOperations(engine::Wiring& wiring) override;

private:
    // The template index to create: the current quest's kind while the quest arrow has no
    // target, otherwise a random one.
    int ChooseEnemyIndex() const;
    // Creates `recipe` on `path` and books it on the path and in the spawner.
    void SpawnOn(const engine::Template& recipe, AIPathToFollow& path);
    engine::Transform* ReferencePoint() const;

    static inline engine::Ref<EnemiesSpawn> instance;
};
